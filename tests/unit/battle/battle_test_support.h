// Shared pieces of the battle's scene tests: a fresh game on the probe kit
// with a hero, a monster and the sounds and music named by number, and presses
// that respect the 160 ms input lock.
#pragma once

#include "battle/battle_state.h"
#include "dungeon/encounter_pick.h"
#include "dungeon/event_script.h"
#include "dungeon/floor_map.h"
#include "shared/game_data.h"
#include "shared/hero.h"
#include "shared/tables.h"
#include "shared/scene_change.h"
#include "program/scene_table.h"
#include "kit/probe.h"
#include "support/fresh_game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace battletest {

inline std::string utf8(const std::string& sjis) { return kit::sjisToUtf8(sjis); }

inline std::vector<std::string> utf8(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& line : lines) out.push_back(kit::sjisToUtf8(line));
    return out;
}

// The six message lines, in UTF-8 for readable failures.
inline std::vector<std::string> messageLines() {
    return utf8(std::vector<std::string>(game.messageLines.begin(), game.messageLines.end()));
}

// Every sound effect and music number gets a file named after its number, so
// the probe kit's list of played sounds tells which numbers played.
inline void nameSoundsAndMusic() {
    for (int n = 1; n < 30; ++n) {
        soundDefs[n].file = "se" + std::to_string(n) + ".wav";
        soundDefs[n].handle = kit::loadSound("sound\\" + soundDefs[n].file, 3);
        bgmDefs[n].file = "bgm" + std::to_string(n) + ".ogg";
    }
}

inline std::string soundPath(int n) { return "sound\\se" + std::to_string(n) + ".wav"; }

// The sound effect numbers played so far, in order (music left out).
inline std::vector<int> playedEffects() {
    std::vector<int> numbers;
    for (const auto& played : kit::probe::playedSounds()) {
        if (played.path.rfind("sound\\se", 0) != 0) continue;
        numbers.push_back(std::stoi(played.path.substr(8)));
    }
    return numbers;
}

inline void freshGame(const std::string& saveDir) {
    support::freshGame(MORVAINE_FIXTURES, saveDir);
    nameSoundsAndMusic();
}

// The scene's update with `buttons` held, then an idle update once the lock
// has run out, so the next press acts.
template <typename Update>
void press(Update update, PadBits buttons) {
    game.padBits = buttons;
    update();
    game.padBits = 0;
    kit::probe::advanceClock(200);
    update();
}

}  // namespace battletest
