// Scene 13: walking the castle one cell at a time.
#include "dungeon/camp_actions.h"
#include "dungeon/cell_phases.h"
#include "dungeon/floor_map.h"
#include "dungeon/view.h"
#include "shared/game_data.h"
#include "shared/hero.h"
#include "shared/input.h"
#include "shared/scene_change.h"
#include "dungeon/exploration.h"
#include "shared/shared_draw.h"
#include "shared/sound.h"

namespace dungeon {

namespace {

// A fresh countdown is 21 to 30 steps.
constexpr int kCountdownBase = 21;
constexpr int kCountdownSpread = 9;
// Passing a door counts as this many steps.
constexpr int kDoorSteps = 10;

void runEventAt(int x, int y) {
    dungeonState.eventCellX = x;
    dungeonState.eventCellY = y;
    requestScene(kSceneCell);
    game.scenePhase = kCellPhaseEvent;
}

// Stairs, the castle exit or an event on the hero's cell; false when the cell
// asks for nothing.
bool checkHeroCell() {
    const int x = heroPosition.posX;
    const int y = heroPosition.posY;
    switch (cellKindAt(x, y)) {
        case kCellExit:
            requestScene(kSceneCell);
            game.scenePhase = kCellPhaseExit;
            return true;
        case kCellStairsUp:
            requestScene(kSceneCell);
            game.scenePhase = kCellPhaseStairsUp;
            return true;
        case kCellStairsDown:
            requestScene(kSceneCell);
            game.scenePhase = kCellPhaseStairsDown;
            return true;
        default: break;
    }
    if (cellEventAt(x, y) > 0) {
        runEventAt(x, y);
        return true;
    }
    return false;
}

// What walking into the cell at (x, y) does, after the buttons.
enum class Next { CellCheck, EncounterCheck, Done };

Next walkIntoDoor(int doorX, int doorY) {
    // An event on a door runs instead of opening it, handled or not.
    if (cellEventAt(doorX, doorY) > 0) {
        runEventAt(doorX, doorY);
        return Next::Done;
    }
    int x = doorX, y = doorY;
    stepToward(heroPosition.facing, x, y);
    const int beyond = cellKindAt(x, y);
    if (beyond == kCellWall || beyond == kCellDoor) {
        // The door does not open; what stands behind it may still speak.
        const bool eventBeyond = cellEventAt(x, y) > 0;
        if ((beyond == kCellDoor && eventBeyond) ||
            (beyond == kCellWall && eventBeyond && dungeonState.cellHandled == 0)) {
            runEventAt(x, y);
            return Next::Done;
        }
        return Next::EncounterCheck;
    }
    // A door cell is never stood on: the hero comes out on its far side.
    heroPosition.posX = x;
    heroPosition.posY = y;
    playSound(kSoundDoor);
    dungeonState.encounterCountdown -= kDoorSteps;
    dungeonState.cellHandled = 0;
    return Next::CellCheck;
}

Next walk(bool moved, int x, int y) {
    const int kind = cellKindAt(x, y);
    // A wall or door only stops or carries a hero who tries to step into it;
    // one that a script left standing inside a block just stands there.
    if (moved && kind == kCellWall) {
        playSound(kSoundBump);
        return Next::Done;
    }
    if (moved && kind == kCellDoor) return walkIntoDoor(x, y);
    heroPosition.posX = x;
    heroPosition.posY = y;
    if (moved) {
        dungeonState.encounterCountdown -= 1;
        dungeonState.cellHandled = 0;
        return Next::CellCheck;
    }
    return dungeonState.cellHandled == 0 ? Next::CellCheck : Next::EncounterCheck;
}

void turn(int quarterTurns) {
    heroPosition.facing = (heroPosition.facing + quarterTurns) & 3;
    // Turning away hides the picture an event left in the view.
    dungeonState.eventPictureShown = 0;
    lockInput();
}

}  // namespace

bool enter() {
    const int from = game.previousScene;
    if (from == kSceneCamp) {
        // The camp menu opened over the walk: the floor and its music go on.
    } else if (from == kSceneCell || from == kSceneFullMap || from == kSceneBattle) {
        // The battle had its own music.
        if (from == kSceneBattle) playBgm(floorMap.floorBgm);
    } else {
        if (!loadFloor()) return false;
        playBgm(floorMap.floorBgm);
    }
    // Every return, even from the camp menu or a prompt, starts a new countdown.
    dungeonState.encounterCountdown = kCountdownBase + kit::randomInt(kCountdownSpread);
    // Messages and the picture an event or the camp menu left stay on screen.
    if (from != kSceneCamp && from != kSceneCell) {
        clearMessageLines();
        releaseHandle(game.scenePicture);
    }
    // The press that opened this scene must not act again.
    lockInput();
    return true;
}

bool update() {
    int x = heroPosition.posX;
    int y = heroPosition.posY;
    bool moved = false;
    if (pressed(kPadUp)) {
        stepToward(heroPosition.facing, x, y);
        moved = true;
        lockInput();
    }
    if (pressed(kPadDown)) turn(2);
    if (pressed(kPadLeft)) turn(3);
    if (pressed(kPadRight)) turn(1);

    Next next = walk(moved, x, y);
    if (next == Next::CellCheck) next = checkHeroCell() ? Next::Done : Next::EncounterCheck;
    if (next == Next::EncounterCheck && dungeonState.encounterCountdown <= 0) requestScene(kSceneEncounter);

    // The camp menu is tested last and wins over anything asked above; it
    // leaves the lock alone.
    if (pressed(kPadCancel)) {
        playSound(kSoundDecision);
        requestScene(kSceneCamp);
        game.scenePhase = kCampTop;
    }
    return true;
}

void draw() {
    drawDungeonScreenBase();
    drawView();
    drawAutomap();
    // An event's picture stays while the hero stands where the event left him.
    if (dungeonState.cellHandled == 1 && dungeonState.eventPictureShown == 1 && game.scenePicture != 0)
        drawPictureOnViewFloor(game.scenePicture);
}

}  // namespace dungeon
