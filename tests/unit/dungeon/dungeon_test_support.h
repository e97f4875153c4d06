// Shared pieces of the dungeon's tests: a scratch data folder, a fresh
// probe kit with every global at its start, sounds that can be told apart,
// and frames driven by setting the buttons directly.
#pragma once

#include "dungeon/event_script.h"
#include "dungeon/floor_map.h"
#include "shared/game_data.h"
#include "shared/hero.h"
#include "shared/scene_change.h"
#include "program/scene_table.h"
#include "shared/sound.h"
#include "shared/tables.h"
#include "kit/probe.h"
#include "support/fresh_game.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dungeontest {

// Lines joined with CRLF, as the data files are written.
inline std::string crlf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// A row of sixteen cells, every cell `fill` unless given.
inline std::string row(int fill = 0) {
    std::string text = std::to_string(fill);
    for (int x = 1; x < kFloorSize; ++x) text += "," + std::to_string(fill);
    return text;
}

// A floor file: header with the three music numbers, cell rows, an empty line
// and event rows.
inline std::string floorFile(const std::vector<std::string>& cells, const std::vector<std::string>& events = {},
                             int floorBgm = 11, int commonBgm = 12, int weightedBgm = 13) {
    std::vector<std::string> lines{"1,2,3,4,5,6," + std::to_string(floorBgm) + "," + std::to_string(commonBgm) + "," +
                                   std::to_string(weightedBgm)};
    lines.insert(lines.end(), cells.begin(), cells.end());
    lines.push_back("");
    lines.insert(lines.end(), events.begin(), events.end());
    return crlf(lines);
}

// Every sound effect gets a handle of its own, so the sounds played can be
// read back by number.
inline void giveEverySoundAHandle() {
    for (int n = 0; n < kSoundRows; ++n) soundDefs[n].handle = kit::loadSound("sound\\" + std::to_string(n), 3);
}

inline std::vector<int> soundsPlayed() {
    std::vector<int> numbers;
    for (const auto& played : kit::probe::playedSounds()) {
        const std::string prefix = "sound\\";
        if (played.path.rfind(prefix, 0) == 0) numbers.push_back(std::stoi(played.path.substr(prefix.size())));
    }
    return numbers;
}

// The probe kit on the given folders, every shared global at its start.
inline void freshGame(const std::string& dataDir, const std::string& saveDir = "") {
    support::freshGame(dataDir, saveDir.empty() ? dataDir : saveDir);
    giveEverySoundAHandle();
}

// The scene as the frame loop would switch it at the end of a frame.
inline void switchScene() { switchSceneIfRequested(); }

// One frame of a scene's update with the given buttons held; the clock moves
// on by one frame afterwards.
template <typename Update>
bool frame(Update update, PadBits buttons = 0) {
    game.padBits = buttons;
    const bool result = update();
    kit::probe::advanceClock(17);
    return result;
}

// Lets the 160 ms input lock run out with nothing held.
template <typename Update>
void waitForLock(Update update) {
    for (int i = 0; i < 12 && game.inputLockTime != 0; ++i) frame(update);
}

}  // namespace dungeontest

namespace dungeontest {

// The update of the scene the frame loop would run now (the dungeon's own
// scenes; others do nothing here).
inline bool updateDungeonScene() {
    switch (game.scene) {
        case kSceneDungeon:
        case kSceneCamp:
        case kSceneCell: return ::updateScene(game.scene);
        default: return true;
    }
}

// Frames of the scene loop: update, switch, clock; buttons held throughout.
inline void play(int frames, PadBits buttons = 0) {
    for (int i = 0; i < frames; ++i) {
        game.padBits = buttons;
        updateDungeonScene();
        switchScene();
        kit::probe::advanceClock(17);
    }
}

// Puts the scene loop into `scene` as if it had been there for a while.
inline void standIn(int scene, int phase = 0) {
    game.scene = game.activeScene = scene;
    game.scenePhase = phase;
    game.sceneEntered = false;
    game.inputLockTime = 0;
}

// A floor walled all round, open inside; the hero at (x, y) facing `facing`.
inline void openFloor(int x, int y, int facing) {
    for (int cy = 0; cy < kFloorSize; ++cy)
        for (int cx = 0; cx < kFloorSize; ++cx)
            floorMap.cellKind[cy][cx] =
                (cx == 0 || cy == 0 || cx == kFloorSize - 1 || cy == kFloorSize - 1) ? kCellWall : kCellOpen;
    heroPosition.floor = 1;
    heroPosition.posX = x;
    heroPosition.posY = y;
    heroPosition.facing = facing;
}

}  // namespace dungeontest
