// Scenes 16, 17 and 18: the floor map, the return to the hideout and the
// one-frame pass that makes the dungeon scene start afresh.
#include "dungeon/view.h"
#include "frame/game_data.h"
#include "frame/input.h"
#include "frame/scenes.h"
#include "frame/sound.h"

namespace fullMap {

bool update() {
    if (game.sceneEntered) {
        game.sceneEntered = false;
        // The press that opened the map must not close it again.
        lockInput();
    } else if (pressed(kPadDecision | kPadCancel)) {
        playSound(kSoundDecision);
        game.scene = kSceneDungeon;
    }
    releaseInputLock();
    return true;
}

bool draw() {
    if (!drawDungeonScreenBase()) return false;
    drawFullMap();
    return true;
}

}  // namespace fullMap

namespace returnHome {

bool update() {
    if (game.sceneEntered) {
        playSound(kSoundReturn);
        game.sceneEntered = false;
        lockInput();
    } else if (!soundPlaying(kSoundReturn)) {
        // Once the sound is over (or the kit cannot tell) the hero is home.
        game.scene = kSceneHideout;
    }
    releaseInputLock();
    return true;
}

bool draw() { return drawDungeonScreenBase() && drawView(); }

}  // namespace returnHome

namespace dungeonPass {

bool update() {
    if (game.sceneEntered) {
        game.sceneEntered = false;
        lockInput();
    } else {
        game.scene = kSceneDungeon;
    }
    releaseInputLock();
    return true;
}

// Scene 18 draws nothing; the scene table never calls this.
bool draw() { return true; }

}  // namespace dungeonPass
