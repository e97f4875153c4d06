// Scene 19: the floor music stops, the jingle plays, a monster is drawn from
// the weighted list or the common list, and the battle waits for the jingle.
#include "battle/battle_state.h"
#include "battle_test_support.h"
#include "shared/sound.h"

#include <gtest/gtest.h>

namespace {

using battletest::playedEffects;
using battletest::utf8;
namespace rec = kit::probe;

constexpr int kCommonBgm = 30;
constexpr int kWeightedBgm = 31;

// Starts each test on entry to the encounter scene, with different battle music for the two
// monster lists so that the number handed back tells which list was used. Tests fill the lists
// through weighted() and common(), queue rolls where the result depends on them, then pick a
// monster or update the scene.
class Encounter : public ::testing::Test {
protected:
    void SetUp() override {
        battletest::freshGame(::testing::TempDir());
        floorMap.commonBattleBgm = kCommonBgm;
        floorMap.weightedBattleBgm = kWeightedBgm;
        for (int enemy : {3, 4, 7, 9}) enemyDefs[enemy].name = "まもの" + std::to_string(enemy);
        game.scene = game.activeScene = kSceneEncounter;
        game.sceneEntered = true;
    }

    // Replaces the weighted list. The weight goes into the monster's own row in enemyDefs, while
    // the floor holds just the numbers; the count doubles as the next write index, so it starts
    // from 0.
    void weighted(std::initializer_list<std::pair<int, int>> enemiesAndWeights) {
        floorMap.weightedEnemyCount = 0;
        for (const auto& [enemy, weight] : enemiesAndWeights) {
            enemyDefs[enemy].encounterWeight = static_cast<std::int16_t>(weight);
            floorMap.weightedEnemies[floorMap.weightedEnemyCount++] = enemy;
        }
    }
    void common(std::initializer_list<int> enemies) {
        floorMap.commonEnemyCount = 0;
        for (int enemy : enemies) floorMap.commonEnemies[floorMap.commonEnemyCount++] = enemy;
    }
};

TEST_F(Encounter, WeightedDrawThenCommonDraw) {
    struct Case {
        const char* name;
        std::vector<int> rolls;
        int expectedEnemy;
        int expectedBgm;
        std::vector<int> expectedRequests;
    };
    // Weights 10 and 5 split a roll of 0 to 99: 0 to 9 gives monster 7, 10 to 14 gives monster 9,
    // and 15 upwards needs a second roll for the index in the common list. The requests hold the
    // highest value asked for: 99, then 1 for two common monsters.
    const std::vector<Case> tenAndFive = {
        {"roll 0", {0}, 7, kWeightedBgm, {99}},
        {"roll 9", {9}, 7, kWeightedBgm, {99}},
        {"roll 10", {10}, 9, kWeightedBgm, {99}},
        {"roll 14", {14}, 9, kWeightedBgm, {99}},
        {"roll 15, first common", {15, 0}, 3, kCommonBgm, {99, 1}},
        {"roll 99, second common", {99, 1}, 4, kCommonBgm, {99, 1}},
    };
    for (const Case& c : tenAndFive) {
        SCOPED_TRACE(c.name);
        // gtest runs SetUp once for the whole test; running it again gives each case empty lists
        // and an empty request log, which would otherwise pile up.
        SetUp();
        weighted({{7, 10}, {9, 5}});
        common({3, 4});
        rec::queueRandom(c.rolls);
        std::int32_t bgm = 0;
        EXPECT_EQ(pickEncounterEnemy(bgm), c.expectedEnemy);
        EXPECT_EQ(bgm, c.expectedBgm);
        EXPECT_EQ(rec::randomRequests(), c.expectedRequests);
    }

    // Weights of 60 and 60: the second takes the rest, the common list nothing.
    SetUp();
    // The weights add up to 120, but the roll ends at 99, so monster 9 holds 60 to 99: 40 rolls in
    // 100.
    weighted({{7, 60}, {9, 60}});
    common({3});
    std::int32_t bgm = 0;
    rec::queueRandom({59, 60, 99});
    EXPECT_EQ(pickEncounterEnemy(bgm), 7);
    EXPECT_EQ(pickEncounterEnemy(bgm), 9);
    EXPECT_EQ(pickEncounterEnemy(bgm), 9);

    // No weighted list: one roll on the common list.
    SetUp();
    common({3, 4});
    rec::queueRandom({1});
    EXPECT_EQ(pickEncounterEnemy(bgm), 4);
    EXPECT_EQ(bgm, kCommonBgm);
    EXPECT_EQ(rec::randomRequests(), std::vector<int>{1});
}

TEST_F(Encounter, TheBattleStartsOnceTheJingleHasFinished) {
    enemyDefs[7].hp = 33;
    // A weight of 100 covers any roll, so none has to be queued.
    weighted({{7, 100}});
    playBgm(12);
    updateScene(kSceneEncounter);
    EXPECT_EQ(game.bgmHandle, 0);  // the floor music is stopped and gone
    EXPECT_EQ(playedEffects(), std::vector<int>{kSoundEncounter});
    EXPECT_EQ(encounterEnemy, 7);
    EXPECT_EQ(dungeonState.battleBgm, kWeightedBgm);
    EXPECT_EQ(utf8(currentEnemy.name), utf8("まもの7"));
    EXPECT_EQ(currentEnemy.hp, 33);

    rec::setSoundsPlaying(true);
    // 300 frames of 16 ms make 4.8 seconds, in which the scene must stay put while the probe
    // reports sounds as playing.
    for (int frame = 0; frame < 300; ++frame) {
        rec::advanceClock(16);
        updateScene(kSceneEncounter);
    }
    EXPECT_EQ(game.scene, kSceneEncounter);

    // Raised beforehand, so the checks below show that starting the battle lowers both flags.
    battleState.battleEscaped = true;
    battleState.escapeBlocked = true;
    rec::setSoundsPlaying(false);
    updateScene(kSceneEncounter);
    EXPECT_EQ(game.scene, kSceneBattle);
    EXPECT_EQ(game.scenePhase, kPhaseCommand);
    EXPECT_FALSE(battleState.battleEscaped);
    EXPECT_FALSE(battleState.escapeBlocked);
}

TEST_F(Encounter, AFloorWithoutMonstersReportsAndReturns) {
    weighted({{7, 10}});
    rec::queueRandom({50});  // the weighted draw misses; no common list
    updateScene(kSceneEncounter);
    EXPECT_EQ(encounterEnemy, 0);
    ASSERT_EQ(kit::messageBoxLog().size(), 1u);
    EXPECT_EQ(kit::sjisToUtf8(kit::messageBoxLog()[0]), utf8("エンカウント処理に失敗しました。"));
    updateScene(kSceneEncounter);
    EXPECT_EQ(game.scene, kSceneDungeon);
}

TEST_F(Encounter, PrepareBattleCopiesTheWholeRow) {
    enemyDefs[9].attack = 17;
    enemyDefs[9].picture = "wolf.png";
    enemyDefs[9].actions = {1, 2, 3, 4};
    // Sleep left from an earlier fight must not carry over; this test gives row 9 no sleep, so 0
    // has to come from prepareBattle.
    currentEnemy.sleepTurns = 5;
    prepareBattle(9);
    EXPECT_EQ(utf8(currentEnemy.name), utf8("まもの9"));
    EXPECT_EQ(currentEnemy.attack, 17);
    EXPECT_EQ(currentEnemy.picture, "wolf.png");
    EXPECT_EQ(currentEnemy.actions[3], 4);
    EXPECT_EQ(currentEnemy.sleepTurns, 0);
    prepareBattle(900);  // outside the table: the empty row
    EXPECT_TRUE(currentEnemy.name.empty());
}

}  // namespace
