// Scene 15's prompt at the stairs and the castle exit.
#include "dungeon_test_support.h"

#include "shared/scene_change.h"
#include "program/scene_table.h"

using namespace dungeontest;

namespace {

// Each test starts on floor 1 in the dungeon scene, one step west of a stairs-up cell and facing
// it. A test then either walks onto the stairs or uses standIn to drop straight into the cell
// scene at a chosen phase.
class CellScene : public ::testing::Test {
protected:
    TempFolder data;
    void SetUp() override {
        freshGame(data.path());
        openFloor(2, 8, 1);
        // Cells are indexed row first: [8][3] is x 3, y 8, the cell ahead of the hero at (2, 8).
        floorMap.cellKind[8][3] = kCellStairsUp;
        standIn(kSceneDungeon);
        dungeonState.encounterCountdown = 100;
    }
    // Walks onto the stairs and lets the question come up.
    void walkOntoTheStairs() {
        // play also switches scenes at the end of a frame, so one frame covers the step and the
        // change to the cell scene. A failed ASSERT in this helper ends the helper, not the
        // calling test.
        play(1, kPadUp);
        ASSERT_EQ(game.scene, kSceneCell);
        play(2);
        ASSERT_EQ(game.yesNoPrompt, 1);
        waitForLock([] { return updateScene(kSceneCell); });
    }
};

TEST_F(CellScene, AsksAtTheStairsWithYesUnderTheCursor) {
    walkOntoTheStairs();
    EXPECT_EQ(game.messageLines[0], "上る階段がある。上りますか？");
    EXPECT_EQ(game.cursor, 0);
}

TEST_F(CellScene, TheQuestionOfEachPhase) {
    struct Case {
        int phase;
        const char* question;
    };
    const Case cases[] = {
        {1, "城の出口だ。戻りますか？"}, {2, "上る階段がある。上りますか？"}, {3, "下る階段がある。下りますか？"}};
    for (const Case& c : cases) {
        standIn(kSceneCell, c.phase);
        // standIn clears this flag, so it must be set afterwards for the scene to run its entry
        // work.
        game.sceneEntered = true;
        play(2);
        EXPECT_EQ(game.messageLines[0], c.question);
        EXPECT_EQ(game.yesNoPrompt, 1);
    }
}

TEST_F(CellScene, NoKeepsTheHeroAndDoesNotAskAgainUntilHeStepsOffAndOn) {
    walkOntoTheStairs();
    play(1, kPadDown);
    EXPECT_EQ(game.cursor, 1);
    waitForLock([] { return updateScene(kSceneCell); });
    play(1, kPadDecision);
    EXPECT_EQ(game.scene, kSceneDungeon);
    EXPECT_EQ(dungeonState.cellHandled, 1);
    EXPECT_EQ(soundsPlayed().back(), kSoundCancel);

    // Standing still and turning do not bring the question back.
    play(20);
    // Down turns him from facing 1 to 3 on the spot, and a turn leaves cellHandled at 1.
    play(1, kPadDown);
    play(20);
    EXPECT_EQ(game.scene, kSceneDungeon);
    EXPECT_EQ(heroPosition.posX, 3);
    EXPECT_EQ(heroPosition.facing, 3);

    // One step away and one back do.
    play(1, kPadUp);
    EXPECT_EQ(heroPosition.posX, 2);
    play(20);
    play(1, kPadDown);
    play(20);
    play(1, kPadUp);
    EXPECT_EQ(heroPosition.posX, 3);
    EXPECT_EQ(game.scene, kSceneCell);
}

TEST_F(CellScene, CancelAnswersNo) {
    walkOntoTheStairs();
    play(1, kPadCancel);
    EXPECT_EQ(game.scene, kSceneDungeon);
    EXPECT_EQ(game.cursor, 1);
    EXPECT_EQ(heroPosition.floor, 1);
}

TEST_F(CellScene, TheCursorWrapsBetweenTheTwoAnswers) {
    walkOntoTheStairs();
    play(1, kPadUp);
    EXPECT_EQ(game.cursor, 1);
    // A cursor move locks input for a while; without the wait the next press would be lost.
    waitForLock([] { return updateScene(kSceneCell); });
    play(1, kPadUp);
    EXPECT_EQ(game.cursor, 0);
    waitForLock([] { return updateScene(kSceneCell); });
    play(1, kPadDown);
    EXPECT_EQ(game.cursor, 1);
    waitForLock([] { return updateScene(kSceneCell); });
    play(1, kPadDown);
    EXPECT_EQ(game.cursor, 0);
}

TEST_F(CellScene, YesChangesFloorThroughThePassScene) {
    struct Case {
        int phase;
        int floor;
        int scene;
    };
    for (const Case& c : {Case{2, 3, kScenePass}, Case{3, 1, kScenePass}, Case{1, 2, kSceneHideout}}) {
        SCOPED_TRACE(c.phase);
        // The case before may have changed both the floor and cellHandled. From floor 2, up gives
        // 3, down gives 1, and the castle exit keeps 2.
        heroPosition.floor = 2;
        dungeonState.cellHandled = 0;
        standIn(kSceneCell, c.phase);
        game.sceneEntered = true;
        play(2);
        waitForLock([] { return updateScene(kSceneCell); });
        play(1, kPadDecision);
        EXPECT_EQ(game.scene, c.scene);
        EXPECT_EQ(heroPosition.floor, c.floor);
        EXPECT_EQ(soundsPlayed().back(), kSoundDecision);
        // Arriving on the other end of the stairs does not ask again.
        if (c.scene == kScenePass) {
            // play runs no update for the pass scene, so the flag is already set by the time that
            // scene takes over.
            EXPECT_EQ(dungeonState.cellHandled, 1);
        }
    }
}

TEST_F(CellScene, ThePressThatLedHereDoesNotAnswer) {
    floorMap.cellKind[8][3] = kCellOpen;
    floorMap.cellKind[8][2] = kCellStairsDown;
    dungeonState.cellHandled = 0;
    // The first frame leaves the dungeon scene, and the button stays held for two frames of the
    // cell scene while the question comes up.
    play(3, kPadDecision);
    EXPECT_EQ(game.scene, kSceneCell);
    EXPECT_EQ(game.yesNoPrompt, 1);
}

}  // namespace

namespace {

TEST_F(CellScene, AnEventsQuestionIsAnsweredThroughTheSamePrompt) {
    // Stairs win over an event in the same cell, so the stairs have to go first.
    floorMap.cellKind[8][3] = kCellOpen;
    floorMap.cellEvent[8][3] = 2;
    data.write("shinario/event_1_2.txt", crlf({"msg 問い", "yesnochk", "msg はいだ", "else", "msg いいえだ", "end"}));
    play(1, kPadUp);
    ASSERT_EQ(game.scene, kSceneCell);
    play(3);
    ASSERT_EQ(game.yesNoPrompt, 1);
    EXPECT_EQ(game.messageLines[0], "問い");
    waitForLock([] { return updateScene(kSceneCell); });
    // Cancel counts as No, so the script goes on at its else branch.
    play(1, kPadCancel);
    play(20);
    EXPECT_EQ(game.scene, kSceneDungeon);
    EXPECT_EQ(game.messageLines[0], "いいえだ");
    EXPECT_EQ(dungeonState.cellHandled, 1);
}

}  // namespace
