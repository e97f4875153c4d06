// Scenes 16, 17 and 18: the floor map, the return to the hideout and the
// one-frame pass that makes the dungeon scene start afresh.
#include "dungeon/view.h"
#include "shared/game_data.h"
#include "shared/input.h"
#include "shared/scene_change.h"
#include "dungeon/pass_scenes.h"
#include "shared/sound.h"

namespace fullMap {

bool enter() {
    // The press that opened the map must not close it again.
    lockInput();
    return true;
}

bool update() {
    if (pressed(kPadDecision | kPadCancel)) {
        playSound(kSoundDecision);
        requestScene(kSceneDungeon);
    }
    return true;
}

void draw() {
    drawDungeonScreenBase();
    drawFullMap();
}

}  // namespace fullMap

namespace returnHome {

bool enter() {
    playSound(kSoundReturn);
    lockInput();
    return true;
}

bool update() {
    // Once the sound is over (or the kit cannot tell) the hero is home.
    if (!soundPlaying(kSoundReturn)) requestScene(kSceneHideout);
    return true;
}

void draw() {
    drawDungeonScreenBase();
    drawView();
}

}  // namespace returnHome

namespace dungeonPass {

bool enter() {
    lockInput();
    return true;
}

bool update() {
    requestScene(kSceneDungeon);
    return true;
}

}  // namespace dungeonPass
