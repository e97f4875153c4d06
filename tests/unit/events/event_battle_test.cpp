// A script's battle suspends the script; a won battle comes back to the line
// after it, also when the win comes later than the battle the script started.
#include "event_cell.h"

#include "battle/battle_state.h"
#include "dungeon/encounter_pick.h"

namespace {

// A won battle on its way out, and the entry of scene 15 that follows.
void winBattle(EventCell& cell) {
    game.scene = kSceneBattle;
    leaveBattle();
    ASSERT_EQ(game.scene, kSceneCell) << "a suspended script takes the victory back to scene 15";
    ASSERT_EQ(game.scenePhase, 4);
    cell.enter(kSceneBattle);
}

TEST(EventBattle, ABattleWithoutEscapeResumesTheScriptAfterTheVictory) {
    EventCell cell({"msg 番兵が立ちはだかった！", "wait", "battle 12 7 1", "msg 番兵を退けた", "flgon 30"});
    enemyDefs[12].hp = 30;  // a row that was filled in
    enemyDefs[12].name = "番兵";
    cell.enter();
    cell.frame();
    cell.press();
    cell.frame();
    EXPECT_EQ(game.scene, kSceneBattle);
    EXPECT_EQ(game.scenePhase, 1);
    EXPECT_EQ(currentEnemy.name, "番兵");
    EXPECT_EQ(dungeonState.battleBgm, 7);
    EXPECT_TRUE(battleState.escapeBlocked);
    EXPECT_FALSE(battleState.battleEscaped);
    EXPECT_EQ(eventScript.eventLinePos, 3) << "suspended on the line after the battle";

    winBattle(cell);
    EXPECT_EQ(eventScript.eventLinePos, 3) << "the entry from the battle does not reload the script";
    cell.frame();
    EXPECT_EQ(cell.line(0), "番兵を退けた");
    EXPECT_EQ(hero.flags[30], 1);
    EXPECT_EQ(game.scene, kSceneDungeon);
}

TEST(EventBattle, AfterAnEscapeTheNextWonBattleResumesTheOldScript) {
    EventCell cell({"battle 12 7 0", "msg 逃げたはずの続き"});
    enemyDefs[12].hp = 30;  // a row that was filled in
    cell.enter();
    cell.frame();
    EXPECT_FALSE(battleState.escapeBlocked);

    // The escape goes back to the dungeon and leaves the script as it is.
    game.scene = kSceneDungeon;
    EXPECT_EQ(eventScript.eventLineCount, 2);

    // A random battle later on, won.
    battleState = BattleState{};
    winBattle(cell);
    cell.frame();
    EXPECT_EQ(cell.line(0), "逃げたはずの続き");
    EXPECT_EQ(game.scene, kSceneDungeon);
    EXPECT_EQ(eventScript.eventLinePos, 0);
}

TEST(EventBattle, ABattleOnTheLastLineIsOverwrittenByTheEndOfTheEvent) {
    EventCell cell({"battle 12 7 1"});
    enemyDefs[12].hp = 30;  // a row that was filled in
    cell.enter();
    cell.frame();
    EXPECT_EQ(game.scene, kSceneDungeon);
    EXPECT_EQ(eventScript.eventLinePos, 0) << "no script is left suspended";
}

TEST(EventBattle, ANewEventForgetsTheSuspendedScript) {
    EventCell cell({"battle 12 7 0", "flgon 4"});
    enemyDefs[12].hp = 30;  // a row that was filled in
    cell.enter();
    cell.frame();
    game.scene = kSceneDungeon;  // escaped
    cell.enter();                // the hero walks onto the event again
    EXPECT_EQ(eventScript.eventLinePos, 0);
    cell.frame();
    EXPECT_EQ(game.scene, kSceneBattle) << "the script starts over";
    EXPECT_EQ(hero.flags[4], 0);
}

TEST(EventBattle, TheEndingCommandLeavesTheScriptWhereItIs) {
    EventCell cell({"msg さらば", "ending", "flgon 9"});
    cell.enter();
    cell.frame();
    EXPECT_EQ(game.scene, kSceneEndingText);
    EXPECT_EQ(eventScript.eventLinePos, 1);
    EXPECT_EQ(hero.flags[9], 0);
}

}  // namespace
