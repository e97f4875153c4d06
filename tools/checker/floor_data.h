// The floors of a data folder, read as the game's floor loader reads them.
#pragma once

#include "report.h"

#include <array>
#include <map>
#include <string>

namespace datacheck {

inline constexpr int kFloorSize = 16;

struct FloorData {
    int number = 0;
    std::string file;  // "dungeon_map/floorN.csv"
    int floorMusic = 0, commonBattleMusic = 0, weightedBattleMusic = 0;
    std::array<std::array<int, kFloorSize>, kFloorSize> kind{};   // [y][x]
    std::array<std::array<int, kFloorSize>, kFloorSize> event{};  // [y][x]
    std::array<int, kFloorSize> kindLine{};                       // file line of each cell row (0 = not given)
    std::array<int, kFloorSize> eventLine{};                      // file line of each event row (0 = not given)
    int headerLine = 0;
    bool loaded = false;
};

// Reads "dungeon_map/floorN.csv" for N = 1, 2, ... until a floor file is missing;
// what would stop the game or be read differently from what was meant goes to
// the report.
std::map<int, FloorData> readFloors(const std::string& dataDir, Report& report);

// Cell kinds one can stand on (not walls, not doors).
inline bool standable(int kind) { return kind != 1 && kind != 2; }

}  // namespace datacheck
