// An event cell with its script in a fresh data folder, and the frames of
// scene 15 that run it: its entry, its yes/no prompt and its event phase.
#pragma once

#include "battle/battle_state.h"
#include "dungeon/event_script.h"
#include "dungeon/floor_map.h"
#include "shared/game_data.h"
#include "shared/hero.h"
#include "shared/scene_change.h"
#include "program/scene_table.h"
#include "shared/tables.h"
#include "kit/probe.h"
#include "support/fresh_game.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Lines as a data file holds them: Shift-JIS (the literals already are), CRLF.
inline std::string crlfLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// The hero stands on event 3 of floor 1 at (4, 9), facing north.
class EventCell {
public:
    static constexpr int kX = 4;
    static constexpr int kY = 9;
    static constexpr int kEvent = 3;

    explicit EventCell(const std::vector<std::string>& script, int floor = 1, bool writeScript = true) {
        if (writeScript) {
            data_.write("shinario/event_" + std::to_string(floor) + "_" + std::to_string(kEvent) + ".txt",
                        crlfLines(script));
        }
        support::freshGame(data_.path(), saves_.path());
        heroPosition = HeroPosition{floor, kX, kY, 0};
        floorMap.cellEvent[kY][kX] = kEvent;
        dungeonState.eventCellX = kX;
        dungeonState.eventCellY = kY;
    }

    // Scene 15 entered in phase 4 from the dungeon (or from `from`).
    void enter(int from = kSceneDungeon) {
        game.scene = kSceneCell;
        game.activeScene = kSceneCell;
        game.previousScene = from;
        game.scenePhase = 4;
        game.sceneEntered = true;
        frame();
    }

    // One frame of scene 15, a sixtieth of a second later. Nothing runs once
    // the script has asked for another scene.
    void frame(PadBits keys = 0) {
        kit::probe::advanceClock(17);
        game.padBits = keys;
        if (game.scene == kSceneCell) updateScene(kSceneCell);
    }
    // A press once the input lock has run out: one idle frame lets it open.
    void press(PadBits button = kPadDecision) {
        kit::probe::advanceClock(200);
        frame();
        frame(button);
    }
    const std::string& line(int i) const { return game.messageLines[i]; }

    TempFolder data_;
    TempFolder saves_;
};
