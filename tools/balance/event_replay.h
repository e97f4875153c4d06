// One boss event played again and again from the hero a save holds: its HP, MP,
// gear, spells and tools as they were at the door, not a hero at full health.
// The script's battles are fought in a row on the game's rules, with what
// lies between them (a `recover`, a tool given, a branch on a flag, a treasure
// or an answer) as the script says.
#pragma once

#include "battle_sim.h"

#include <string>
#include <vector>

namespace balance {

// What the save holds besides the hero's battle values.
struct SavedHero {
    Hero hero;
    std::vector<int> flags;      // 100 story flags, 0/1
    std::vector<int> valuables;  // the important things carried
    std::string name;            // UTF-8
    int floor = 0, deepestFloor = 0;
};

// Reads a save file; false (with `problem` set) when it is not one.
bool readSavedHero(const std::string& path, const std::string& dataDir, const datacheck::DataTables& tables,
                   SavedHero& out, std::string& problem);

struct EventReplay {
    int tries = 0, won = 0;
    std::vector<int> battles;  // enemies of the battles the script fought, in order (first try)
    std::vector<int> wonUpTo;  // per battle of that order: tries that came through it
};

// Plays "shinario/event_FLOOR_EVENT.txt" `tries` times from `start`; `answers`
// answer its questions in order (no when none is left).
EventReplay replayEvent(const std::string& dataDir, int floor, int event, const SavedHero& start,
                        const std::vector<bool>& answers, const datacheck::DataTables& tables, int tries,
                        std::uint64_t seed);

}  // namespace balance
