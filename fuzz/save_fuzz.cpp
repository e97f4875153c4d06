// A save slot's file: its summary for the slot lists, then the continue from it.
// A record that reads back takes the hero into the dungeon at the stored floor
// and cell, walks, and opens the camp menu's lists, so that every stored
// number (level, equipment, spells, items, important things, position) is
// looked up the way the game looks it up.
#include "fuzz_support.h"

#include "shared/hero.h"
#include "shared/save_file.h"
#include "shared/scene_change.h"
#include "front/continue_list.h"
#include "program/scene_table.h"

namespace {

// Floor 1: open inside, walls around.
std::string openFloor() {
    std::string bytes = "0,0,0,0,0,0,1,2,3\r\n";
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool edge = x == 0 || y == 0 || x == 15 || y == 15;
            bytes += edge ? "1" : "0";
            bytes += x == 15 ? "\r\n" : ",";
        }
    }
    bytes += "\r\n";
    for (int y = 0; y < 16; ++y) bytes += "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
    return bytes;
}

bool inTheDungeon() {
    switch (game.scene) {
        case kScenePass:
        case kSceneDungeon:
        case kSceneCamp:
        case kSceneFullMap: return true;
        default: return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using kit::Key;
    static const std::string floor = openFloor();
    fuzzing::freshGame(data, size);
    fuzzing::writeDataFile("dungeon_map/floor1.csv", floor);
    fuzzing::writeSaveFile(saveFileName(1), fuzzing::asString(data, size));

    // The continue screen's list, drawn from the summaries.
    game.scene = kSceneContinue;
    game.activeScene = kSceneContinue;
    game.sceneEntered = true;
    updateScene(kSceneContinue);
    continueList::draw();

    resetGameData();
    if (!readSave(1)) return 0;
    lastSaveSlot = 1;
    game.scene = kScenePass;
    game.activeScene = kScenePass;
    game.previousScene = kSceneContinue;
    game.sceneEntered = true;
    // Walk, then the camp menu: its items, spells, important things and map.
    static const fuzzing::KeyCycle camp = {{Key::Up},     {Key::Right},  {Key::Escape}, {Key::Return}, {Key::Down},
                                           {Key::Escape}, {Key::Down},   {Key::Return}, {Key::Escape}, {Key::Down},
                                           {Key::Down},   {Key::Return}, {Key::Down},   {Key::Escape}, {Key::Escape}};
    fuzzing::runScenes(200, inTheDungeon, camp);
    return 0;
}
