// The end of a battle: rewards, level-ups, found items with the discard
// prompt, and the defeat that reads the last save back.
#include "battle/battle_state.h"
#include "battle_test_support.h"
#include "shared/input.h"
#include "shared/save_file.h"
#include "shared/sound.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using battletest::messageLines;
using battletest::playedEffects;
using battletest::utf8;
namespace rec = kit::probe;

class BattleEnd : public ::testing::Test {
protected:
    void SetUp() override {
        battletest::freshGame(saveDir);
        hero.name = "アレン";
        hero.level = 1;
        hero.hp = hero.maxHp = 30;
        hero.baseAp = 10;
        hero.exp = 100;
        hero.gold = 50;
        // Level 1 ends at 500, level 2 at 1000, level 3 at 5000.
        levelTable[0] = {500, 30, 5, 10, 6, 0};
        levelTable[1] = {1000, 6, 3, 2, 1, 21};
        levelTable[2] = {5000, 7, 4, 3, 2, 22};
        actionDefs[21].name = "ファイア";
        actionDefs[22].name = "ブリザド";
        for (int item = 1; item <= 11; ++item) itemDefs[item].name = "道具" + std::to_string(item);

        currentEnemy.name = "スライム";
        currentEnemy.expReward = 1234;
        currentEnemy.goldReward = 567;
        currentEnemy.dropItem = 11;
        currentEnemy.dropChance = 100;
        game.scene = game.activeScene = kSceneBattle;
        game.sceneEntered = false;
        game.scenePhase = kPhaseVictory;
        battleState.phaseDone = false;
    }

    void update() { updateScene(kSceneBattle); }
    void press(PadBits buttons) {
        battletest::press([] { updateScene(kSceneBattle); }, buttons);
    }

    // A folder of its own: the tests of a run go side by side, and one that
    // cleared a shared folder would take another's save away mid-test.
    TempFolder saves;
    const std::string saveDir = saves.path();
};

TEST_F(BattleEnd, RewardsLevelsAndTheDiscardPrompt) {
    for (int i = 0; i < 10; ++i) hero.items[i] = static_cast<std::uint8_t>(i + 1);
    update();
    EXPECT_EQ(game.bgmNumber, kMusicVictory);
    EXPECT_EQ(messageLines(), utf8((std::vector<std::string>{"スライムを倒した！", "1234の経験値と567ゴールドを",
                                                             "手に入れた！", "", "", ""})));
    EXPECT_EQ(hero.exp, 1334u);
    EXPECT_EQ(hero.gold, 617u);

    rec::queueRandom({999});  // the drop roll: 1000 is within 10 x 100
    press(kPadDecision);
    EXPECT_EQ(game.scenePhase, kPhaseLevelUp);
    EXPECT_EQ(game.bgmNumber, kMusicLevelUp);
    EXPECT_EQ(hero.level, 3);
    EXPECT_EQ(hero.maxHp, 43);
    EXPECT_EQ(hero.hp, 30);
    EXPECT_EQ(hero.ap, 15);  // the new base reaches the derived attack
    EXPECT_EQ(hero.spells[0], 21);
    EXPECT_EQ(hero.spells[1], 22);
    EXPECT_EQ(
        messageLines(),
        utf8((std::vector<std::string>{"アレンはレベルが上がった！", "ブリザドの魔法を覚えた！", "", "", "", ""})));

    press(kPadDecision);
    EXPECT_EQ(game.scenePhase, kPhaseInventoryFull);
    EXPECT_EQ(messageLines(),
              utf8((std::vector<std::string>{
                  "スライムは", "道具11を持っていた！", "しかし、これ以上持つことができない。",
                  "手持ちのアイテムを何か捨てますか？", "(決定：選んだものを捨てる", " キャンセル：あきらめる)"})));

    press(kPadDown);
    press(kPadDown);
    press(kPadDecision);  // the third item goes
    EXPECT_EQ(game.scenePhase, kPhaseItemDiscarded);
    EXPECT_EQ(messageLines(),
              utf8((std::vector<std::string>{"アレンは", "道具3を捨て", "道具11を手に入れた！", "", "", ""})));
    const std::array<std::uint8_t, 10> moved{1, 2, 4, 5, 6, 7, 8, 9, 10, 11};
    EXPECT_EQ(hero.items, moved);

    press(kPadDecision);
    EXPECT_EQ(game.scene, kSceneDungeon);
}

TEST_F(BattleEnd, GivingTheFoundItemUp) {
    hero.items.fill(4);
    const auto before = hero.items;
    game.scenePhase = kPhaseInventoryFull;
    update();
    press(kPadCancel);
    EXPECT_EQ(game.scenePhase, kPhaseItemGivenUp);
    EXPECT_EQ(playedEffects().back(), kSoundCancel);
    EXPECT_EQ(messageLines(), utf8((std::vector<std::string>{"アレンは", "道具11をあきらめた。", "", "", "", ""})));
    EXPECT_EQ(hero.items, before);
    eventScript.eventLinePos = 2;
    press(kPadDecision);
    EXPECT_EQ(game.scene, kSceneCell);  // back to the script that started the fight
}

TEST_F(BattleEnd, RewardsAbove32767ArePaidInFull) {
    currentEnemy.expReward = 40000;
    currentEnemy.goldReward = 50000;
    update();
    EXPECT_EQ(messageLines()[1], utf8("40000の経験値と50000ゴールドを"));
    EXPECT_EQ(hero.exp, 40100u);
    EXPECT_EQ(hero.gold, 50050u);
}

TEST_F(BattleEnd, AFoundItemWithRoomAndAPlainVictory) {
    currentEnemy.expReward = 10;
    update();
    EXPECT_EQ(messageLines()[1], utf8("10の経験値と567ゴールドを手に入れた！"));
    rec::queueRandom({999});
    press(kPadDecision);
    EXPECT_EQ(game.scenePhase, kPhaseItemFound);
    EXPECT_EQ(messageLines(), utf8((std::vector<std::string>{"スライムは", "道具11を持っていた！", "アレンは",
                                                             "道具11を手に入れた！", "", ""})));
    EXPECT_EQ(hero.items[0], 11);

    // No level and no item: straight from the victory text back to the dungeon.
    SetUp();
    currentEnemy.expReward = 10;
    currentEnemy.dropChance = 0;
    update();
    press(kPadDecision);
    EXPECT_EQ(game.scene, kSceneDungeon);
    EXPECT_EQ(hero.level, 1);
}

TEST_F(BattleEnd, RewardsStopAtTheirCaps) {
    hero.exp = 99000;
    hero.gold = 999900;
    levelTable[0].expToNext = 999999;
    update();
    EXPECT_EQ(hero.exp, 99999u);
    EXPECT_EQ(hero.gold, 999999u);
}

TEST_F(BattleEnd, DefeatShowsTheGameOverText) {
    eventScript.eventLinePos = 5;
    eventScript.eventLineCount = 9;
    eventScript.branchStack.push_back({2, 1, 0});
    game.scenePhase = kPhaseDefeat;
    update();
    EXPECT_EQ(game.bgmNumber, kMusicGameOver);
    EXPECT_EQ(messageLines(),
              utf8((std::vector<std::string>{"勇者 アレンは力尽きた。", "そして、反逆罪で捕まった後、",
                                             "公開処刑されました。", "", "　　　　 ＧＡＭＥ　ＯＶＥＲ", ""})));
    // No save yet: the title menu, and the suspended script is forgotten.
    press(kPadDecision);
    EXPECT_EQ(game.scene, kSceneTitleMenu);
    EXPECT_EQ(eventScript.eventLinePos, 0);
    EXPECT_EQ(eventScript.eventLineCount, 0);
    EXPECT_TRUE(eventScript.branchStack.empty());
}

TEST_F(BattleEnd, DefeatReadsTheLastSaveBack) {
    // A save stands on a floor that has a map.
    rec::begin(MORVAINE_FIXTURES "/battle/slime_data", saveDir);
    battletest::nameSoundsAndMusic();
    heroPosition = {1, 4, 5, 1};
    hero.hp = 25;
    ASSERT_TRUE(writeSave(2));
    hero.hp = 0;
    heroPosition = {};
    lastSaveSlot = 2;
    game.scenePhase = kPhaseDefeat;
    update();
    press(kPadDecision);
    EXPECT_EQ(game.scene, kScenePass);
    EXPECT_EQ(playedEffects().back(), kSoundCompleted);
    EXPECT_EQ(hero.hp, 25);
    EXPECT_EQ(heroPosition.floor, 1);

    // A save gone or broken since is reported and leads to the title menu:
    // the game-over screen is never a dead end.
    std::filesystem::resize_file(saveDir + "/" + saveFileName(2), 100);
    for (const int slot : {3, 2}) {
        SCOPED_TRACE(slot == 3 ? "save gone" : "save broken");
        rec::begin(MORVAINE_FIXTURES "/battle/slime_data", saveDir);
        battletest::nameSoundsAndMusic();
        game.scene = kSceneBattle;
        game.scenePhase = kPhaseDefeat;
        lastSaveSlot = slot;
        press(kPadDecision);
        EXPECT_EQ(game.scene, kSceneTitleMenu);
        ASSERT_EQ(kit::messageBoxLog().size(), 1u);
        EXPECT_EQ(kit::sjisToUtf8(kit::messageBoxLog()[0]), utf8("革命の手引の読み込みに失敗しました。"));
    }
}

}  // namespace
