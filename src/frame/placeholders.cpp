// Stand-ins until the frame's loop and state dump land; each owner removes its entries.
#include "frame/game_loop.h"
#include "frame/scenes.h"
#include "frame/state_dump.h"

#include <string>

// Answers each call at once without touching the shared game state: the bool functions report
// success, runFrameLoop returns 0 without running an update or a draw, and buildStateDump gives an
// empty JSON object. Callers therefore carry on normally.
bool updateCurrentScene() { return true; }
bool drawCurrentScene() { return true; }
void switchSceneIfRequested() {}
bool configureSystem() { return true; }
bool loadGameData() { return true; }
std::int64_t runFrameLoop(std::int64_t) { return 0; }
std::string buildStateDump() { return "{}"; }
bool writeStateDump(const std::string&) { return true; }

namespace fullMap { bool update() { return true; } bool draw() { return true; } }
namespace returnHome { bool update() { return true; } bool draw() { return true; } }
namespace dungeonPass { bool update() { return true; } bool draw() { return true; } }
