// The start of every test that runs the game: the probe back end on the
// folders the test names, and every piece of the game's state where a fresh
// start finds it; then frames of the loop's own one-frame function.
#pragma once

#include "program/game_loop.h"
#include "program/state_reset.h"
#include "kit/probe.h"

#include <cstdint>
#include <string>
#include <vector>

namespace support {

inline void freshGame(const std::string& dataDir, const std::string& saveDir) {
    kit::probe::begin(dataDir, saveDir);
    resetAllState();
}

// One frame of the loop with `keys` held, `ms` after the last one. False when
// a scene ended the game.
inline bool frame(const std::vector<kit::Key>& keys = {}, std::int32_t ms = 17) {
    kit::probe::advanceClock(ms);
    kit::probe::holdKeys(keys);
    return runOneFrame();
}

}  // namespace support
