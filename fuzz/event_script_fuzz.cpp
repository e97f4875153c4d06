// An event script on a cell of floor 1, run by scene 15 as the game runs it:
// pages wait for the button, questions are answered yes and no in turn, and a
// battle the script starts is won at once (the scene comes back to the script,
// as after a victory). The walk back to the dungeon, a floor change and the
// ending stop the run.
#include "fuzz_support.h"

#include "dungeon/cell_phases.h"
#include "dungeon/event_script.h"
#include "dungeon/floor_map.h"
#include "shared/hero.h"
#include "shared/scene_change.h"

namespace {

constexpr int kEventX = 4;
constexpr int kEventY = 9;

bool scriptStillRuns() {
    if (game.scene == kSceneBattle) {
        // Won at once: back to the suspended script, as leaving a battle does.
        game.scene = kSceneCell;
        game.activeScene = kSceneCell;
        game.previousScene = kSceneBattle;
        game.scenePhase = kCellPhaseEvent;
        game.sceneEntered = true;
    }
    return game.scene == kSceneCell;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using kit::Key;
    fuzzing::freshGame(data, size);
    fuzzing::writeDataFile("shinario/event_1_3.txt", fuzzing::asString(data, size));
    hero.name = "hero";
    hero.level = 3;
    hero.hp = hero.maxHp = 40;
    hero.items = {1, 2};
    hero.valuables = {1};
    heroPosition = HeroPosition{1, kEventX, kEventY, 0};
    floorMap.cellEvent[kEventY][kEventX] = 3;
    dungeonState.eventCellX = kEventX;
    dungeonState.eventCellY = kEventY;

    game.scene = kSceneCell;
    game.activeScene = kSceneCell;
    game.previousScene = kSceneDungeon;
    game.scenePhase = kCellPhaseEvent;
    game.sceneEntered = true;
    static const fuzzing::KeyCycle answers = {{Key::Return}, {Key::Down},   {Key::Return},
                                              {Key::Return}, {Key::Escape}, {Key::Return}};
    fuzzing::runScenes(1500, scriptStillRuns, answers);
    return 0;
}
