// The floor the hero is on, and the state the dungeon scenes share.
#pragma once

#include "kit/kit.h"
#include "shared/floor_format.h"

#include <array>
#include <cstdint>

inline constexpr int kFloorFlagCount = 50;

struct FloorMap {
    std::array<std::array<std::int32_t, kFloorSize>, kFloorSize> cellKind{};   // [y][x]
    std::array<std::array<std::int32_t, kFloorSize>, kFloorSize> cellEvent{};  // [y][x]
    std::int32_t floorBgm = 0;
    std::int32_t commonBattleBgm = 0;
    std::int32_t weightedBattleBgm = 0;
    std::array<kit::Handle, 8> mapTiles{};
    std::array<std::array<kit::Handle, 3>, 3> wallPictures{};  // [depth][lateral]
    std::array<std::array<kit::Handle, 3>, 3> doorPictures{};  // [depth][lateral]
    // Stairs up, stairs down and the exit standing in a cell, by the cell's
    // kind less kCellStairsUp; loaded only for the kinds the floor holds.
    std::array<std::array<std::array<kit::Handle, 3>, 3>, 3> featurePictures{};  // [feature][depth][lateral]
    kit::Handle ceilingPicture = 0;
    kit::Handle floorPicture = 0;
    std::array<std::uint8_t, kFloorFlagCount> floorFlags{};
    std::array<std::int32_t, 256> commonEnemies{};
    std::int32_t commonEnemyCount = 0;
    std::array<std::int32_t, 256> weightedEnemies{};
    std::int32_t weightedEnemyCount = 0;
};

extern FloorMap floorMap;

// The dungeon state shared by exploration, view, events and encounters.
struct DungeonState {
    std::int32_t cellHandled = 0;        // the cell under the hero has been dealt with
    std::int32_t eventPictureShown = 0;  // the event picture stays in the view
    std::int32_t encounterCountdown = 0;
    std::int32_t eventCellX = 0;
    std::int32_t eventCellY = 0;
    std::int32_t battleBgm = 0;
};
extern DungeonState dungeonState;

// Cell kind at (x, y); cells outside the grid count as walls.
int cellKindAt(int x, int y);
// Event number at (x, y); 0 outside the grid.
int cellEventAt(int x, int y);
// One step in direction `facing` (0 north, 1 east, 2 south, 3 west).
void stepToward(int facing, int& x, int& y);

// Reads "dungeon_map\floor%d.csv" for heroPosition.floor and its pictures;
// false after showing the failure box.
bool loadFloor();
// Floor map, pictures and dungeon state back to zero (tests).
void resetDungeon();
