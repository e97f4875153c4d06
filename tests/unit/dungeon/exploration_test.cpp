// Scene 13: steps, turns, walls, doors, the cell check and the countdown.
#include "dungeon_test_support.h"

#include "shared/scene_change.h"
#include "program/scene_table.h"

using namespace dungeontest;

namespace {

// The fixture puts the hero at (2, 8) facing east with open cells ahead up to the wall at x 15.
// cellHandled starts at 1 so that the starting cell asks nothing, and the countdown of 100 leaves
// room for steps and doors without an encounter.
class Exploration : public ::testing::Test {
protected:
    TempFolder data;
    void SetUp() override {
        freshGame(data.path());
        openFloor(2, 8, 1);  // facing east along row 8
        standIn(kSceneDungeon);
        dungeonState.encounterCountdown = 100;
        dungeonState.cellHandled = 1;
    }
    // One frame of scene 13 with the buttons held.
    void step(PadBits buttons) {
        // Unlike play, frame does not call switchScene. A new value in game.scene after a step is
        // therefore what the update itself requested.
        frame([] { return updateScene(kSceneDungeon); }, buttons);
    }
};

// The lock lasts 160 ms and a frame 17 ms, so ten frames (170 ms) outlast it and the next step
// falls on the eleventh. Steps on frames 0, 11 and 22 take the countdown from 100 to 97.
TEST_F(Exploration, HoldingUpStepsAgainOnceTheLockHasRunOut) {
    std::vector<int> stepFrames;
    for (int i = 0; i < 25; ++i) {
        const int before = heroPosition.posX;
        step(kPadUp);
        if (heroPosition.posX != before) stepFrames.push_back(i);
    }
    EXPECT_EQ(stepFrames, (std::vector<int>{0, 11, 22}));
    EXPECT_EQ(dungeonState.encounterCountdown, 97);
}

// Up is handled ahead of the turns: x goes from 2 to 3 while the facing stays 1.
TEST_F(Exploration, UpAndLeftTogetherOnlyStep) {
    step(kPadUp | kPadLeft);
    EXPECT_EQ(heroPosition.posX, 3);
    EXPECT_EQ(heroPosition.facing, 1);
}

TEST_F(Exploration, TurnsCostNoStepAndHideTheEventPicture) {
    struct Turn {
        PadBits button;
        int facing;
    };
    // Facings count clockwise from 0 to 3 with 1 as east, so from 1 a left turn gives 0, a right
    // turn 2 and turning round 3.
    for (const Turn& t : {Turn{kPadDown, 3}, Turn{kPadLeft, 0}, Turn{kPadRight, 2}}) {
        heroPosition.facing = 1;
        dungeonState.eventPictureShown = 1;
        // The turn before may have left the input lock running, which would swallow this button.
        game.inputLockTime = 0;
        step(t.button);
        EXPECT_EQ(heroPosition.facing, t.facing);
        EXPECT_EQ(dungeonState.eventPictureShown, 0);
        EXPECT_EQ(heroPosition.posX, 2);
        EXPECT_EQ(dungeonState.encounterCountdown, 100);
    }
}

TEST_F(Exploration, AWallBumpsAndCountsNothing) {
    // With x 14 the next cell is the outer wall at 15. The countdown of 1 makes a wrongly counted
    // step visible, since it would run out and change the scene.
    heroPosition.posX = 14;
    dungeonState.encounterCountdown = 1;
    for (int i = 0; i < 2; ++i) {
        step(kPadUp);
        waitForLock([] { return updateScene(kSceneDungeon); });
    }
    EXPECT_EQ(heroPosition.posX, 14);
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{kSoundBump, kSoundBump}));
    EXPECT_EQ(dungeonState.encounterCountdown, 1);
    EXPECT_EQ(game.scene, kSceneDungeon);
}

// The hero passes through the door cell at x 3 and lands on x 4 in a single frame. The countdown
// drops by ten, from 100 to 90, and cellHandled is cleared because he stands on a new cell.
TEST_F(Exploration, ADoorCarriesTheHeroTwoCellsForTenSteps) {
    floorMap.cellKind[8][3] = kCellDoor;
    step(kPadUp);
    EXPECT_EQ(heroPosition.posX, 4);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{kSoundDoor});
    EXPECT_EQ(dungeonState.encounterCountdown, 90);
    EXPECT_EQ(dungeonState.cellHandled, 0);
    EXPECT_EQ(game.scene, kSceneDungeon);
}

TEST_F(Exploration, TheCountdownRunsOutRightAfterADoor) {
    floorMap.cellKind[8][3] = kCellDoor;
    // Ten steps from 8 go past zero without landing on it, so a check for exactly zero would miss
    // this encounter.
    dungeonState.encounterCountdown = 8;
    step(kPadUp);
    EXPECT_EQ(heroPosition.posX, 4);
    EXPECT_EQ(game.scene, kSceneEncounter);
}

TEST_F(Exploration, ADoorWithABlockBehindItStaysShut) {
    for (int behind : {int(kCellWall), int(kCellDoor)}) {
        SCOPED_TRACE(behind);
        // A fresh kit for each kind empties the list of played sounds, and the hero and scene have
        // to be set up again after it.
        freshGame(data.path());
        openFloor(2, 8, 1);
        standIn(kSceneDungeon);
        dungeonState.encounterCountdown = 100;
        floorMap.cellKind[8][3] = kCellDoor;
        floorMap.cellKind[8][4] = behind;
        step(kPadUp);
        EXPECT_EQ(heroPosition.posX, 2);
        EXPECT_TRUE(soundsPlayed().empty());
        EXPECT_EQ(dungeonState.encounterCountdown, 100);
        EXPECT_EQ(game.scene, kSceneDungeon);
    }
}

// Events at a door run without moving the hero, so eventCellX and eventCellY tell the cell scene
// which cell's script is meant. On the door itself, or on a second door behind it, the event runs
// even with cellHandled at 1; on a wall behind the door it runs only while cellHandled is 0.
TEST_F(Exploration, EventsOnAndBehindDoors) {
    struct Case {
        const char* name;
        int behindKind;
        bool eventOnDoor;
        bool eventBehind;
        int cellHandled;
        bool runs;
        int eventX;
    };
    const Case cases[] = {
        {"an event on the door runs whatever was handled", kCellOpen, true, false, 1, true, 3},
        {"an event on a door behind the door", kCellDoor, false, true, 1, true, 4},
        {"an event on a wall behind the door, cell not handled", kCellWall, false, true, 0, true, 4},
        {"an event on a wall behind the door, cell handled", kCellWall, false, true, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshGame(data.path());
        openFloor(2, 8, 1);
        standIn(kSceneDungeon);
        dungeonState.encounterCountdown = 100;
        dungeonState.cellHandled = c.cellHandled;
        floorMap.cellKind[8][3] = kCellDoor;
        floorMap.cellKind[8][4] = c.behindKind;
        if (c.eventOnDoor) floorMap.cellEvent[8][3] = 5;
        if (c.eventBehind) floorMap.cellEvent[8][4] = 6;
        step(kPadUp);
        EXPECT_EQ(heroPosition.posX, 2);  // he stays in front of the door
        if (c.runs) {
            EXPECT_EQ(game.scene, kSceneCell);
            EXPECT_EQ(game.scenePhase, 4);
            EXPECT_EQ(dungeonState.eventCellX, c.eventX);
            EXPECT_EQ(dungeonState.eventCellY, 8);
        } else {
            EXPECT_EQ(game.scene, kSceneDungeon);
        }
    }
}

TEST_F(Exploration, StepsOntoCellsThatAsk) {
    struct Case {
        const char* name;
        int kind;
        int event;
        int phase;
    };
    const Case cases[] = {
        {"castle exit", kCellExit, 0, 1},
        {"stairs up", kCellStairsUp, 0, 2},
        {"stairs down", kCellStairsDown, 0, 3},
        {"an event", kCellOpen, 7, 4},
        {"stairs win over an event", kCellStairsUp, 7, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before ended with the cell scene requested and the input lock possibly running;
        // standIn puts both back.
        standIn(kSceneDungeon);
        openFloor(2, 8, 1);
        dungeonState.cellHandled = 1;
        dungeonState.encounterCountdown = 1;  // the step runs it out, but the cell wins
        floorMap.cellKind[8][3] = c.kind;
        floorMap.cellEvent[8][3] = c.event;
        step(kPadUp);
        EXPECT_EQ(heroPosition.posX, 3);
        // The step itself clears the 1 set above. Without that the new cell would count as handled
        // and ask nothing.
        EXPECT_EQ(dungeonState.cellHandled, 0);
        EXPECT_EQ(game.scene, kSceneCell);
        EXPECT_EQ(game.scenePhase, c.phase);
    }
}

TEST_F(Exploration, AnUnhandledCellAsksEveryFrameAHandledOneNever) {
    floorMap.cellKind[8][2] = kCellStairsDown;
    dungeonState.cellHandled = 1;
    step(0);
    step(kPadLeft);
    EXPECT_EQ(game.scene, kSceneDungeon);
    // No button is needed: the cell check runs on an idle frame too, and only this flag holds it
    // back.
    dungeonState.cellHandled = 0;
    step(0);
    EXPECT_EQ(game.scene, kSceneCell);
    EXPECT_EQ(game.scenePhase, 3);
}

// The hero stands on unhandled stairs, so both the question and the menu are due in this frame,
// and the menu wins. The input lock is left at zero.
TEST_F(Exploration, CancelOpensTheCampMenuOverAnythingAskedBefore) {
    floorMap.cellKind[8][2] = kCellStairsUp;
    dungeonState.cellHandled = 0;
    step(kPadCancel);
    EXPECT_EQ(game.scene, kSceneCamp);
    EXPECT_EQ(game.scenePhase, 1);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{kSoundDecision});
    EXPECT_EQ(game.inputLockTime, 0);
}

TEST_F(Exploration, AHeroLeftInsideAWallStandsStill) {
    // A script may put him there; he is not bumped or pushed every frame.
    floorMap.cellKind[8][2] = kCellDoor;
    step(0);
    EXPECT_EQ(heroPosition.posX, 2);
    EXPECT_TRUE(soundsPlayed().empty());
    floorMap.cellKind[8][2] = kCellWall;
    step(0);
    EXPECT_TRUE(soundsPlayed().empty());
}

class ExplorationEntry : public Exploration {
protected:
    // Sets up the first frame after a scene change and runs it. The message, the picture and a
    // music number of 0 are planted beforehand so that the caller can tell what the entry kept,
    // cleared or started.
    void enterFrom(int previous) {
        game.scene = game.activeScene = kSceneDungeon;
        game.previousScene = previous;
        game.sceneEntered = true;
        game.messageLines[0] = "message";
        game.scenePicture = kit::loadPicture("image\\event\\x.png");
        bgmDefs[11].file = "floor.ogg";
        game.bgmNumber = 0;
        // A fixed draw makes the new encounter countdown predictable; the test below expects 30
        // from it.
        kit::probe::queueRandom({9});
        ASSERT_TRUE(updateScene(kSceneDungeon));
    }
};

// Camp and cell scene keep the floor, messages and picture. The full map keeps the floor but
// clears the texts, a battle also restarts the floor music, and the hideout, pass and encounter
// scenes load the floor again.
TEST_F(ExplorationEntry, EachWayBackKeepsOrClearsWhatItShould) {
    data.write("dungeon_map/floor1.csv", floorFile({row(1)}));
    struct Case {
        int previous;
        bool reloads;
        bool playsFloorMusic;
        bool keepsMessages;
    };
    const Case cases[] = {
        {kSceneCamp, false, false, true},     {kSceneCell, false, false, true},   {kSceneFullMap, false, false, false},
        {kSceneBattle, false, true, false},   {kSceneHideout, true, true, false}, {kScenePass, true, true, false},
        {kSceneEncounter, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.previous);
        // The file holds 1 in this cell, so a 7 that survives the entry shows that the floor was
        // not read again.
        floorMap.cellKind[0][5] = 7;
        // After a battle the floor is not reloaded, so the music number has to be in place
        // already.
        floorMap.floorBgm = 11;
        enterFrom(c.previous);
        EXPECT_FALSE(game.sceneEntered);
        EXPECT_EQ(floorMap.cellKind[0][5], c.reloads ? 1 : 7);
        EXPECT_EQ(game.bgmNumber, c.playsFloorMusic ? 11 : 0);
        EXPECT_EQ(game.messageLines[0], c.keepsMessages ? "message" : "");
        EXPECT_EQ(game.scenePicture != 0, c.keepsMessages);
        EXPECT_EQ(dungeonState.encounterCountdown, 30);
        EXPECT_NE(game.inputLockTime, 0);
        // enterFrom loads a new picture into this field in the next round, so a kept one is
        // released first.
        releaseHandle(game.scenePicture);
    }
}

TEST_F(ExplorationEntry, AFloorThatCannotBeLoadedEndsTheGame) {
    // The data folder holds no file for floor 4, and coming from the pass scene forces a load. The
    // failure reaches the frame loop as false from updateScene.
    heroPosition.floor = 4;
    game.scene = game.activeScene = kSceneDungeon;
    game.previousScene = kScenePass;
    game.sceneEntered = true;
    EXPECT_FALSE(updateScene(kSceneDungeon));
}

}  // namespace
