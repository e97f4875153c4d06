// Scene 20's phase machine: entry, commands and lists with their cursor bounds,
// the turn order, the hero's sleep, escapes and the way back.
#include "battle/battle_state.h"
#include "battle_test_support.h"
#include "shared/input.h"
#include "shared/sound.h"

#include <gtest/gtest.h>

namespace {

using battletest::messageLines;
using battletest::playedEffects;
using battletest::utf8;
namespace rec = kit::probe;

constexpr int kSpellBase = 40;  // battle spells are rows 40..51

// Each test starts with a level 1 hero facing the monster of row 5, with the scene chosen but its
// entry not yet run. The first update() runs that entry, which clears boosts, sleep, the magic
// seal and the cursor and sets the turn to 1. Values of those that a test wants to keep must
// therefore be set after it.
class BattleFlow : public ::testing::Test {
protected:
    void SetUp() override {
        battletest::freshGame(::testing::TempDir());
        hero.name = "アレン";
        hero.level = 1;
        hero.hp = hero.maxHp = 50;
        hero.mp = hero.maxMp = 20;
        hero.ap = hero.baseAp = 100;

        // Row 1 is the attack command, row 2 the escape and row 3 the monster's idle turn. Only
        // the fields that the tests read back through messages, hit points or MP are filled in.
        ActionDef& attack = actionDefs[1];
        attack.formula = 1;
        attack.effect = 1;
        attack.effectTarget = 1;
        attack.useText = "の攻撃！";
        attack.failText = "にはきかない！";
        actionDefs[2].useText = "は逃げ出した！";
        ActionDef& nothing = actionDefs[3];
        nothing.useText = "はようすをみている。";
        for (int i = 0; i < 12; ++i) {
            ActionDef& spell = actionDefs[kSpellBase + i];
            spell.name = "じゅもん" + std::to_string(i + 1);
            spell.usableIn = 2;
            // Kind 2 is paid in MP: one cast takes the hero from 20 to 15, and with 4 left it is
            // refused.
            spell.costKind = 2;
            spell.cost = 5;
            spell.effect = 2;
            spell.effectTarget = 3;
            spell.useText = "は唱えた！";
            spell.successText = "は強くなった！";
        }

        enemyDefs[5].name = "スライム";
        enemyDefs[5].level = 1;
        enemyDefs[5].hp = enemyDefs[5].maxHp = 40;
        enemyDefs[5].picture = "slime.png";
        // The same row in all four places makes the monster's turn end alike whichever entry is
        // picked: row 3 has no effect, so the hero's hit points stay as the test left them.
        enemyDefs[5].actions = {3, 3, 3, 3};
        // Row 5 has to be filled before this call, since the fight is set up from it. Later
        // changes to the opponent go to currentEnemy.
        prepareBattle(5);
        dungeonState.battleBgm = 7;
        game.scene = game.activeScene = kSceneBattle;
        game.scenePhase = kPhaseCommand;
        // Requests the entry: the next update() runs it and clears the flag.
        game.sceneEntered = true;
    }

    void update() { updateScene(kSceneBattle); }
    void press(PadBits buttons) {
        battletest::press([] { updateScene(kSceneBattle); }, buttons);
    }
    // Entry, then an idle frame once the entry's lock has run out.
    void enter() {
        update();
        // 200 is just enough. The update at that clock value still acts on nothing and releases
        // the lock at its end, so the first press after enter() is also the first that counts.
        rec::advanceClock(200);
        update();
    }
};

TEST_F(BattleFlow, EntryPreparesTheFightAndActsOnNothingElse) {
    // Leftovers of an earlier fight, on both sides, that the entry has to wipe. The cursor is put
    // on the last command so that its return to 0 shows as well.
    hero.attackBoost = 20;
    hero.sleepTurns = 3;
    hero.magicSealed = 1;
    currentEnemy.guardBoost = 10;
    currentEnemy.sleepTurns = 2;
    game.cursor = 3;
    game.padBits = kPadDecision;  // the press that started the battle
    update();
    EXPECT_FALSE(game.sceneEntered);
    EXPECT_EQ(game.bgmNumber, 7);
    EXPECT_EQ(messageLines()[0], utf8("スライムがあらわれた！"));
    EXPECT_EQ(rec::pathOf(game.scenePicture), "monster\\slime.png");
    EXPECT_EQ(battleState.battleTurn, 1);
    EXPECT_EQ(game.cursor, 0);
    EXPECT_EQ(hero.attackBoost, 0);
    EXPECT_EQ(hero.sleepTurns, 0);
    EXPECT_EQ(hero.magicSealed, 0);
    EXPECT_EQ(currentEnemy.guardBoost, 0);
    EXPECT_EQ(currentEnemy.sleepTurns, 0);
    // The lock counts from the clock at entry, so the two steps of 100 below reach its end
    // exactly.
    EXPECT_EQ(game.inputLockTime, kit::clockMs());

    // Still held in the next frames: nothing acts until the lock has run out.
    rec::advanceClock(100);
    update();
    EXPECT_EQ(game.scenePhase, kPhaseCommand);
    rec::advanceClock(100);
    update();
    EXPECT_EQ(game.scenePhase, kPhaseCommand);  // the lock was released at the end of this frame
    update();
    EXPECT_EQ(game.scenePhase, kPhaseHeroAction);
}

TEST_F(BattleFlow, ADirectionHeldIntoTheBattleMovesNoCursorUntilReleased) {
    game.padBits = kPadUp;  // held while walking into the battle
    update();
    // 30 frames of 17 come to 510, well past the lock of 200, so the lock alone cannot be what
    // keeps the cursor still.
    for (int frame = 0; frame < 30; ++frame) {  // half a second of holding, lock or not
        rec::advanceClock(17);
        update();
    }
    EXPECT_EQ(game.cursor, 0) << "the walk's Up must not reach the commands";
    game.padBits = kPadUp | kPadDown;  // another direction is a fresh press
    update();
    // Only Down counts, from 0 to 1. Had the held Up been taken too, or instead, the cursor would
    // have stayed at 0 or wrapped to 3.
    EXPECT_EQ(game.cursor, 1);
    game.padBits = 0;
    rec::advanceClock(200);
    // This frame sees no button at all, which ends the hold on Up.
    update();
    press(kPadUp);  // released once, Up moves the cursor again
    EXPECT_EQ(game.cursor, 0);
    press(kPadUp);
    EXPECT_EQ(game.cursor, 3) << "wraps to the last command";
}

TEST_F(BattleFlow, ATurnOfAttackThenTheMonster) {
    // The 40 hit points from SetUp would not outlast a hit of 101, and the monster would never get
    // its turn. 500 leaves 399.
    currentEnemy.hp = 500;
    enter();
    rec::queueRandom({50});  // no critical hit; 100 - 0 + 1 die of one side = 101
    press(kPadDecision);
    EXPECT_EQ(game.scenePhase, kPhaseHeroAction);
    EXPECT_EQ(messageLines()[0], utf8("アレンの攻撃！"));
    EXPECT_EQ(messageLines()[1], utf8("スライムに101のダメージ！"));
    EXPECT_EQ(currentEnemy.hp, 399);

    press(kPadDecision);
    EXPECT_EQ(game.scenePhase, kPhaseMonsterAction);
    EXPECT_EQ(messageLines()[0], utf8("スライムはようすをみている。"));
    // The second line comes from row 3 having no effect; a monster action with one would report
    // its result there.
    EXPECT_EQ(messageLines()[1], utf8("しかし、なにもおこらなかった！"));

    press(kPadDecision);
    EXPECT_EQ(game.scenePhase, kPhaseCommand);
    // The turn number goes up after the monster has acted, not after the hero, so one full
    // exchange takes it from 1 to 2.
    EXPECT_EQ(battleState.battleTurn, 2);
    // The monster's report stays up while the next command is chosen.
    EXPECT_EQ(messageLines()[0], utf8("スライムはようすをみている。"));
}

TEST_F(BattleFlow, TheSleepingHeroWatchesTheMonsterAct) {
    enter();
    // Jumps straight into the monster's turn. With phaseDone false the next update() carries the
    // action out, and the press after it moves on. The sleep is set only now because the entry
    // would have cleared it.
    game.scenePhase = kPhaseMonsterAction;
    battleState.phaseDone = false;
    hero.sleepTurns = 2;
    update();
    rec::queueRandom({1});
    press(kPadDecision);
    EXPECT_EQ(game.scenePhase, kPhaseHeroAsleep);
    EXPECT_EQ(battleState.battleTurn, 2);
    EXPECT_EQ(messageLines()[0], utf8("アレンは眠っている………"));
    // The count drops once for each command the hero misses: 2 to 1 is still asleep and hands the
    // turn back to the monster, 1 to 0 is the waking report.
    EXPECT_EQ(hero.sleepTurns, 1);

    press(kPadDecision);
    EXPECT_EQ(game.scenePhase, kPhaseMonsterAction);
    rec::queueRandom({1});
    press(kPadDecision);
    EXPECT_EQ(battleState.battleTurn, 3);  // two monster turns in a row
    EXPECT_EQ(messageLines()[0], utf8("アレンは目をさました！"));
    EXPECT_EQ(hero.sleepTurns, 0);

    press(kPadDecision);
    EXPECT_EQ(game.scenePhase, kPhaseCommand);  // waking costs no action
}

TEST_F(BattleFlow, CursorBoundsByPhase) {
    // One key press from a given page and line. spells is how many spells the hero knows, which
    // sets the length of the spell list, and empty expectedSounds means that the key must stay
    // silent.
    struct Case {
        const char* name;
        int phase;
        int spells;
        int page;
        int cursor;
        PadBits key;
        int expectedCursor;
        int expectedPage;
        std::vector<int> expectedSounds;
    };
    const std::vector<Case> cases = {
        {"commands wrap upward", kPhaseCommand, 0, 0, 0, kPadUp, 3, 0, {kSoundCursor}},
        {"commands wrap downward", kPhaseCommand, 0, 0, 3, kPadDown, 0, 0, {kSoundCursor}},
        {"below the commands, down comes back", kPhaseCommand, 0, 0, 4, kPadDown, 0, 0, {kSoundCursor}},
        {"below the commands, up comes back", kPhaseCommand, 0, 0, 4, kPadUp, 3, 0, {kSoundCursor}},
        {"one page: right is silent", kPhaseCommand, 0, 0, 1, kPadRight, 1, 0, {}},
        {"items: five lines", kPhaseItemList, 0, 0, 4, kPadDown, 0, 0, {kSoundCursor}},
        {"items: two pages", kPhaseItemList, 0, 1, 2, kPadRight, 2, 0, {kSoundCursor}},
        {"items: left wraps", kPhaseItemList, 0, 0, 2, kPadLeft, 2, 1, {kSoundCursor}},
        {"no spells: up still sounds", kPhaseSpellList, 0, 0, 0, kPadUp, 0, 0, {kSoundCursor}},
        {"three spells", kPhaseSpellList, 3, 0, 0, kPadUp, 2, 0, {kSoundCursor}},
        {"three spells: one page", kPhaseSpellList, 3, 0, 0, kPadRight, 0, 0, {}},
        {"seven spells: page 2 ends on line 1", kPhaseSpellList, 7, 1, 1, kPadDown, 0, 1, {kSoundCursor}},
        {"seven spells: page 2 upward", kPhaseSpellList, 7, 1, 0, kPadUp, 1, 1, {kSoundCursor}},
        {"twelve spells: page 2 goes to line 6", kPhaseSpellList, 12, 1, 4, kPadDown, 5, 1, {kSoundCursor}},
        {"twelve spells: page 2 upward", kPhaseSpellList, 12, 1, 0, kPadUp, 6, 1, {kSoundCursor}},
        {"twelve spells: page 1 ends on line 4", kPhaseSpellList, 12, 0, 4, kPadDown, 0, 0, {kSoundCursor}},
        {"discard prompt: the item list", kPhaseInventoryFull, 0, 0, 0, kPadUp, 4, 0, {kSoundCursor}},
        {"no cursor while a report waits", kPhaseMonsterAction, 0, 0, 2, kPadUp, 2, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework calls SetUp once per test, not per row, so it is repeated here to keep one
        // case's cursor, page and spells out of the next.
        SetUp();
        for (int i = 0; i < c.spells; ++i) hero.spells[i] = static_cast<std::uint8_t>(kSpellBase + i);
        hero.items.fill(1);
        enter();
        // Phase, page and cursor are set after enter(), whose entry would put the cursor back to
        // 0. phaseDone marks the phase's opening work as finished, so the update below handles
        // only the key.
        game.scenePhase = c.phase;
        battleState.phaseDone = true;
        game.listPage = c.page;
        game.cursor = c.cursor;
        rec::begin(MORVAINE_FIXTURES, ::testing::TempDir());  // forget the sounds so far
        battletest::nameSoundsAndMusic();
        game.padBits = c.key;
        update();
        EXPECT_EQ(game.cursor, c.expectedCursor);
        EXPECT_EQ(game.listPage, c.expectedPage);
        EXPECT_EQ(playedEffects(), c.expectedSounds);
    }
}

TEST_F(BattleFlow, TheTwelfthSpellSitsBelowTheDrawnLines) {
    for (int i = 0; i < 12; ++i) hero.spells[i] = static_cast<std::uint8_t>(kSpellBase + i);
    enter();
    game.cursor = 1;
    press(kPadDecision);  // magic
    EXPECT_EQ(game.scenePhase, kPhaseSpellList);
    EXPECT_EQ(game.cursor, 0);
    press(kPadRight);
    press(kPadUp);  // wraps to line 6 of page 2: the twelfth spell
    EXPECT_EQ(game.cursor, 6);
    press(kPadDecision);
    EXPECT_EQ(game.scenePhase, kPhaseHeroAction);
    EXPECT_EQ(battleState.chosenAction, kSpellBase + 11);
    EXPECT_EQ(battleState.usedItemSlot, -1);
    EXPECT_EQ(messageLines()[0], utf8("アレンは唱えた！"));
    EXPECT_EQ(hero.mp, 15);
}

TEST_F(BattleFlow, RefusedChoicesReturnToTheCommands) {
    hero.spells[0] = kSpellBase;
    // Slot 0 holds equipment, slot 1 an item whose row is left without a kind, and the slots after
    // them are empty, one for each refusal further down.
    hero.items = {30, 31};
    itemDefs[30].name = "こんぼう";
    itemDefs[30].kind = 1;
    enter();

    // A sealed hero cannot cast a spell that costs MP.
    hero.magicSealed = 1;
    game.cursor = 1;
    // The first press opens the spell list, the second picks its first spell.
    press(kPadDecision);
    press(kPadDecision);
    EXPECT_EQ(game.scenePhase, kPhaseCommand);
    EXPECT_EQ(messageLines()[0], utf8("しかし、魔法は封じ込まれている！"));
    EXPECT_EQ(playedEffects().back(), kSoundRefuse);

    // Not enough MP.
    hero.magicSealed = 0;
    // One short of the spell's cost of 5.
    hero.mp = 4;
    game.cursor = 1;
    press(kPadDecision);
    press(kPadDecision);
    EXPECT_EQ(messageLines()[0], utf8("MPが足りない。"));

    // Equipment cannot be used in battle.
    game.cursor = 2;
    press(kPadDecision);
    EXPECT_EQ(game.scenePhase, kPhaseItemList);
    press(kPadDecision);
    EXPECT_EQ(game.scenePhase, kPhaseCommand);
    EXPECT_EQ(messageLines()[0], utf8("今はそれを使う事はできない。"));
    EXPECT_EQ(game.cursor, 0);

    // An item of no kind leaves the list open with empty lines.
    game.cursor = 2;
    press(kPadDecision);
    press(kPadDown);
    press(kPadDecision);
    EXPECT_EQ(game.scenePhase, kPhaseItemList);
    EXPECT_EQ(messageLines()[0], utf8(""));

    // An empty slot does nothing; cancel goes back and keeps the cursor.
    press(kPadDown);
    press(kPadDecision);
    EXPECT_EQ(game.scenePhase, kPhaseItemList);
    press(kPadCancel);
    EXPECT_EQ(game.scenePhase, kPhaseCommand);
    EXPECT_EQ(game.cursor, 2);
    EXPECT_EQ(playedEffects().back(), kSoundCancel);
}

TEST_F(BattleFlow, AnItemIsUsedAndMayBeUsedUp) {
    // Three different items, so that the slots show which one was taken out and how the others
    // moved.
    hero.items = {20, 21, 22};
    for (int item : {20, 21, 22}) {
        itemDefs[item].kind = 4;
        itemDefs[item].useAction = 60;
    }
    ActionDef& herb = actionDefs[60];
    herb.effect = 2;
    herb.effectTarget = 1;
    herb.power = 30;
    herb.costKind = 3;
    herb.cost = 100;
    herb.useText = "は薬草を使った！";
    herb.successText = "の傷が治った！";
    hero.hp = 10;
    // Level 0 adds nothing to the power of 30, so 10 becomes exactly 40, which is also below the
    // maximum of 50 and not cut off by it.
    hero.level = 0;  // no dice
    enter();
    game.cursor = 2;
    press(kPadDecision);
    press(kPadDown);
    press(kPadDecision);  // the herb in slot 1
    EXPECT_EQ(battleState.usedItemSlot, 1);
    EXPECT_EQ(messageLines()[1], utf8("アレンの傷が治った！"));
    EXPECT_EQ(hero.hp, 40);
    EXPECT_EQ(hero.items[0], 20);
    EXPECT_EQ(hero.items[1], 22);  // used up, the rest move up
    EXPECT_EQ(hero.items[2], 0);
}

TEST_F(BattleFlow, FleeingAndLeaving) {
    enter();
    game.cursor = 3;
    rec::queueRandom({51});  // turn 1: 51 of 0..100 is caught
    press(kPadDecision);
    EXPECT_EQ(messageLines()[1], utf8("しかし、まわりこまれてしまった！"));
    press(kPadDecision);
    EXPECT_EQ(game.scenePhase, kPhaseMonsterAction);
    // The failed escape costs the hero's action. Only after the monster's turn does the number
    // reach 2, where a higher roll still gets away.
    press(kPadDecision);
    EXPECT_EQ(battleState.battleTurn, 2);
    game.cursor = 3;
    rec::queueRandom({75});  // turn 2: up to 75 gets away
    press(kPadDecision);
    EXPECT_TRUE(battleState.battleEscaped);
    EXPECT_EQ(messageLines()[0], utf8("アレンは逃げ出した！"));
    game.padBits = kPadDecision;
    update();
    EXPECT_EQ(game.scene, kSceneDungeon);  // an escape never returns to a script

    // A win goes back to a suspended script, or else to the dungeon.
    game.scene = kSceneBattle;
    eventScript.eventLinePos = 4;
    leaveBattle();
    EXPECT_EQ(game.scene, kSceneCell);
    EXPECT_EQ(game.scenePhase, 4);
    eventScript.eventLinePos = 0;
    leaveBattle();
    EXPECT_EQ(game.scene, kSceneDungeon);
}

TEST_F(BattleFlow, BlockedEscape) {
    battleState.escapeBlocked = true;
    enter();
    game.cursor = 3;
    // Set after the entry, which would reset it to 1. Later turns make fleeing easier, so a
    // failure on turn 9 comes from the block and not from the odds.
    battleState.battleTurn = 9;
    press(kPadDecision);
    EXPECT_FALSE(battleState.battleEscaped);
    EXPECT_EQ(messageLines()[1], utf8("しかし、まわりこまれてしまった！"));
}

}  // namespace
