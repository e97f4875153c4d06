// Shared pieces of the fault tests: scratch folders, frames of the real scenes
// on the probe kit, and a child process for faults that must not touch the
// test runner itself (a file size limit, a user who may not write).
#pragma once

#include "../shared/shared_test_support.h"

#include "battle/battle_state.h"
#include "dungeon/event_script.h"
#include "shared/scene_change.h"
#include "program/scene_table.h"
#include "kit/probe.h"

#include <functional>
#include <vector>

namespace robust {

// Puts the game in `scene` (phase `phase`) as if it had just been entered.
inline void enterScene(int scene, int phase = 0, int from = 0) {
    game.scene = scene;
    game.activeScene = scene;
    game.previousScene = from;
    game.scenePhase = phase;
    game.sceneEntered = true;
}

// One frame of the real loop, a tenth of a second after the last, with `keys` held.
inline void frame(const std::vector<kit::Key>& keys = {}) { support::frame(keys, 100); }

// A press once the input lock has opened: a frame with nothing held, then the key.
inline void press(kit::Key key) {
    frame();
    frame();
    frame({key});
}

// Runs `body` in a forked child and returns its exit status (-1 when it did not
// exit normally). `asOtherUser` drops a root child to an unprivileged user, so
// that folder permissions bind it as they bind a player.
int inChild(const std::function<int()>& body, bool asOtherUser);

// Every file name in a folder, sorted.
std::vector<std::string> filesIn(const std::string& folder);

}  // namespace robust
