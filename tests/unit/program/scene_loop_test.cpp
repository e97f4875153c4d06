// Start-up, the scene switch at the end of a frame, and scenes 16, 17 and 18.
#include "program/game_loop.h"
#include "shared/input.h"
#include "shared/scene_change.h"
#include "program/scene_table.h"
#include "shared/sound.h"
#include "../shared/shared_test_support.h"
#include "kit/probe.h"

#include <gtest/gtest.h>

namespace {

namespace rec = kit::probe;
using frametest::crlfLines;

// Each test starts from support::freshGame on two folders of its own. game.scene is the scene
// asked for, and game.activeScene is the one still drawn until switchSceneIfRequested brings the
// two together. A test that jumps into a scene therefore sets both, and raises sceneEntered as a
// switch would.
class SceneLoop : public ::testing::Test {
protected:
    void SetUp() override { support::freshGame(data.path(), saves.path()); }

    // A data folder with one line in every table.
    void writeTinyData() {
        // This line is read into levelTable[0], with 20 as maxHp. The item and action lines below
        // are found under the number in their first field instead.
        data.write("common_data/level_table.csv", crlfLines({"30,20,5,8,6,1"}));
        data.write("common_data/music_data.csv", crlfLines({"1,title,title.ogg,0"}));
        data.write("common_data/sound_data.csv", crlfLines({"3,decide,decide.wav", "11,home,home.wav"}));
        data.write("common_data/item.csv", crlfLines({"1,短剣,1,0,3,0,0,0,0,50,1,軽い剣"}));
        data.write("common_data/tresure.csv", crlfLines({"1,鍵,城の鍵"}));
        data.write("common_data/enemy_data.csv",
                   crlfLines({"1,スライム,1,5,5,0,0,2,3,4,2,0,0,0,1,0,0,0,100,0,0,0,0,0,slime.png,1,0,0"}));
        data.write("common_data/action.csv", crlfLines({"1,たたく,1,0,0,2,1,0,4,5,1,1,のこうげき,,,素手"}));
    }

    TempFolder data;
    TempFolder saves;
};

TEST_F(SceneLoop, LoadingShowsNowLoadingAndStartsOnTheTitle) {
    writeTinyData();
    saves.write("zb_config.ini", "key_decision:64\r\nkey_cancel:128\r\n");
    // Leftovers of an earlier game, each unlike the value expected below, so that the checks prove
    // loadGameData resets them.
    game.scene = 9;
    game.activeScene = 12;
    game.sceneEntered = false;
    game.scenePhase = 3;
    game.messageLines[2] = "古い行";
    ASSERT_TRUE(loadGameData());
    EXPECT_TRUE(rec::drewTextAt("Now Loading...", 0, 0));
    EXPECT_EQ(game.scene, 1);
    EXPECT_EQ(game.activeScene, 1);
    EXPECT_TRUE(game.sceneEntered);
    EXPECT_EQ(game.scenePhase, 0);
    EXPECT_EQ(game.messageLines[2], "");
    EXPECT_EQ(game.decisionButtonMask, 64);
    EXPECT_EQ(game.cancelButtonMask, 128);
    EXPECT_EQ(levelTable[0].maxHp, 20);
    EXPECT_EQ(actionDefs[1].name, "たたく");
    EXPECT_EQ(rec::pathOf(game.framePicture), "image\\waku_base.png");
    EXPECT_EQ(rec::pathOf(game.waitMarker), "image\\wait.png");
    EXPECT_EQ(rec::pathOf(game.kindIcon(4)), "image\\tools.png");
    EXPECT_EQ(rec::pathOf(game.largeFont), "font:24");
    EXPECT_TRUE(kit::messageBoxLog().empty());
}

// The icon goes by the item's kind, the third field of its line. Kind 4 is a tool and gets a
// picture named after its number, so item 60 gives tool\60.png, while item 1 is of kind 1 and
// gives the sword.
TEST_F(SceneLoop, ListIconsFollowTheKindAndEachToolShowsItsOwnPicture) {
    writeTinyData();
    data.write("common_data/item.csv", crlfLines({"1,短剣,1,0,3,0,0,0,0,50,1,軽い剣", "60,薬草,4,0,0,0,0,0,0,15,1,傷薬",
                                                  "61,帰還の羽,4,0,0,0,0,0,0,40,1,アジトへ"}));
    ASSERT_TRUE(loadGameData());
    EXPECT_EQ(rec::pathOf(game.itemIcon(1)), "image\\sword.png");
    EXPECT_EQ(rec::pathOf(game.itemIcon(60)), "image\\tool\\60.png");
    EXPECT_EQ(rec::pathOf(game.itemIcon(0)), "image\\cursor.png") << "an empty slot, as the lists always drew it";
    EXPECT_EQ(game.toolPictures[1], 0) << "only tools look for a picture of their own";
    // A negative handle means the load failed, so the icon falls back to the one shared by the
    // kind. A 0, as in slot 1 above, means nothing was loaded there.
    game.toolPictures[61] = -1;  // what the kit gives for a missing file
    EXPECT_EQ(rec::pathOf(game.itemIcon(61)), "image\\tools.png");
}

TEST_F(SceneLoop, LoadingStopsAtABrokenTableWithItsMessage) {
    writeTinyData();
    // Three fields where writeTinyData gives 28. The other tables stay good, so the single message
    // can only be about this one.
    data.write("common_data/enemy_data.csv", crlfLines({"1,スライム,1"}));
    EXPECT_FALSE(loadGameData());
    EXPECT_EQ(kit::messageBoxLog(), std::vector<std::string>{"敵キャラクター定義初期化に失敗しました。"});
    EXPECT_EQ(game.largeFont, 0) << "no pictures after a failed table";
}

TEST_F(SceneLoop, ASwitchTakesEffectAtTheEndOfTheFrameWithTheEntryFlag) {
    // The first frame runs scene 1 as a new scene, coming from nowhere.
    EXPECT_EQ(game.scene, 1);
    EXPECT_TRUE(game.sceneEntered);
    EXPECT_EQ(game.previousScene, 0);

    // Scene 18 spends its first frame on its entry, and asks for 13 in the next.
    game.scene = game.activeScene = kScenePass;
    game.sceneEntered = true;
    // This whole frame passes without a request. The next one is taken apart into update, draw and
    // switch, to look at the state between the steps.
    runOneFrame();
    EXPECT_FALSE(game.sceneEntered);
    EXPECT_EQ(game.activeScene, kScenePass);

    rec::clearDrawCalls();
    updateCurrentScene();
    EXPECT_EQ(game.scene, kSceneDungeon);
    EXPECT_EQ(game.activeScene, kScenePass) << "the requesting frame still draws the old scene";
    drawCurrentScene();
    EXPECT_TRUE(rec::drawCalls().empty()) << "scene 18 draws nothing";
    switchSceneIfRequested();
    EXPECT_EQ(game.activeScene, kSceneDungeon);
    EXPECT_EQ(game.previousScene, kScenePass);
    EXPECT_TRUE(game.sceneEntered);

    // Asking for the scene that is already active is no switch.
    game.sceneEntered = false;
    game.scene = kSceneDungeon;
    switchSceneIfRequested();
    EXPECT_FALSE(game.sceneEntered);
    EXPECT_EQ(game.previousScene, kScenePass);

    // A draw that sets scene switches at the end of its frame like an update.
    game.scene = kSceneTitleMenu;
    switchSceneIfRequested();
    EXPECT_EQ(game.activeScene, kSceneTitleMenu);
    EXPECT_EQ(game.previousScene, kSceneDungeon);
}

TEST_F(SceneLoop, NumbersOutsideTheTableRunNothing) {
    for (int number : {0, 24, -3}) {
        game.scene = game.activeScene = number;
        EXPECT_TRUE(updateCurrentScene()) << number;
        drawCurrentScene();
    }
    EXPECT_TRUE(rec::drawCalls().empty());
}

TEST_F(SceneLoop, TheAssignmentScenesReadRawPadBits) {
    rec::holdKeys({kit::Key::Return, kit::Key::Up});
    // The assignment scenes must see exactly 64 + 1 = 65: neither the held keys nor the 9000 may
    // add a bit. In scene 18 the same input goes through the normal mapping, where Down and Right
    // can come only from the joypad, since the keys are Return and Up.
    rec::setJoypad(64 | 1, 9000);
    for (int number : {kSceneAssignDecision, kSceneAssignCancel}) {
        game.scene = game.activeScene = number;
        game.sceneEntered = true;
        updateCurrentScene();
        EXPECT_EQ(game.padBits, 65u) << number;
    }
    game.scene = game.activeScene = kScenePass;
    game.sceneEntered = true;
    updateCurrentScene();
    EXPECT_EQ(game.padBits, kPadDecision | kPadUp | kPadDown | kPadRight);
}

TEST_F(SceneLoop, TheFrameLoopRunsTheAskedNumberOfFrames) {
    // The floor map stays up while nothing is pressed.
    game.scene = game.activeScene = kSceneFullMap;
    EXPECT_EQ(runFrameLoop(3), 3);
    EXPECT_EQ(framesRun(), 3);
    EXPECT_EQ(kit::frameCount(), 3) << "one present a frame";
    EXPECT_EQ(game.activeScene, kSceneFullMap);
    EXPECT_FALSE(game.sceneEntered);
}

TEST_F(SceneLoop, TheFloorMapClosesOnDecisionOrCancelOnceUnlocked) {
    soundDefs[3].handle = kit::loadSound("sound\\decide.wav", 3);
    for (PadBits button : {kPadDecision, kPadCancel}) {
        game.scene = game.activeScene = kSceneFullMap;
        game.sceneEntered = true;
        // The key is held from the entry frame on. Entry stores 2000 as the lock time, so at 2160,
        // 160 later, the key is still ignored, and by 2177 the lock may open. The second pass can
        // set the clock back because entry stores the time anew.
        rec::setClock(2000);
        rec::holdKeys({button == kPadDecision ? kit::Key::Return : kit::Key::Escape});
        runOneFrame();
        EXPECT_EQ(game.inputLockTime, 2000);
        rec::setClock(2160);
        runOneFrame();
        EXPECT_EQ(game.scene, kSceneFullMap) << "the press that opened the map is still locked";
        rec::setClock(2177);
        runOneFrame();  // the lock opens at the end of this update
        // The update at 2177 only opens the lock, so the held key is acted on in this next frame.
        runOneFrame();
        EXPECT_EQ(game.activeScene, kSceneDungeon);
    }
    // One sound for each pass. Index 1 belongs to the cancel pass, which plays the decide sound
    // too.
    ASSERT_EQ(rec::playedSounds().size(), 2u);
    EXPECT_EQ(rec::playedSounds()[1].path, "sound\\decide.wav");
}

TEST_F(SceneLoop, TheReturnHomeWaitsForItsSound) {
    soundDefs[11].handle = kit::loadSound("sound\\home.wav", 3);
    game.scene = game.activeScene = kSceneReturnHome;
    game.sceneEntered = true;
    // Sounds count as playing until the probe is told otherwise, whatever the clock says. The
    // scene must therefore leave because the sound has ended, not because 1000 has passed.
    rec::setSoundsPlaying(true);
    rec::holdKeys({kit::Key::Return});
    runOneFrame();
    ASSERT_EQ(rec::playedSounds().size(), 1u);
    EXPECT_EQ(rec::playedSounds()[0].path, "sound\\home.wav");
    rec::advanceClock(1000);
    runOneFrame();
    EXPECT_EQ(game.activeScene, kSceneReturnHome) << "input does not hurry it";
    rec::setSoundsPlaying(false);
    runOneFrame();
    EXPECT_EQ(game.activeScene, kSceneHideout);
    EXPECT_EQ(game.previousScene, kSceneReturnHome);
}

}  // namespace
