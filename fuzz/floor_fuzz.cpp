// The floor file: read, then walked, looked at and mapped. The hero starts on a
// cell chosen from the input's length and wanders by a fixed pattern of turns
// and steps; events, stairs and encounters stop the walk.
#include "fuzz_support.h"

#include "dungeon/floor_map.h"
#include "shared/hero.h"
#include "shared/scene_change.h"

namespace {

bool stillWalking() {
    switch (game.scene) {
        case kSceneDungeon:
        case kSceneCamp:
        case kSceneFullMap: return true;
        default: return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using kit::Key;
    fuzzing::freshGame(data, size);
    fuzzing::writeDataFile("dungeon_map/floor1.csv", fuzzing::asString(data, size));
    heroPosition =
        HeroPosition{1, static_cast<int>(size % 16), static_cast<int>(size / 16 % 16), static_cast<int>(size % 4)};
    if (!loadFloor()) return 0;
    // No random encounter interrupts the walk.
    dungeonState.encounterCountdown = 1 << 30;
    game.scene = kSceneDungeon;
    game.activeScene = kSceneDungeon;
    game.sceneEntered = true;
    static const fuzzing::KeyCycle walk = {{Key::Up}, {Key::Up},   {Key::Right}, {Key::Up},    {Key::Left}, {Key::Up},
                                           {Key::Up}, {Key::Down}, {Key::Up},    {Key::Right}, {Key::Up},   {Key::Up}};
    fuzzing::runScenes(120, stillWalking, walk);
    return 0;
}
