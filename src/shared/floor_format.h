// The floor file, "dungeon_map\floor%d.csv": a 16 x 16 grid of cells.
#pragma once

#include <string>

inline constexpr int kFloorSize = 16;

// What a cell is, the first of the floor file's two grids.
enum CellKind : int {
    kCellOpen = 0,
    kCellWall = 1,
    kCellDoor = 2,
    kCellStairsUp = 3,
    kCellStairsDown = 4,
    kCellExit = 5,
};

bool insideFloor(int x, int y);

// The floor's file, "dungeon_map\floor%d.csv".
std::string floorFilePath(int floor);
// Whether the floor has a map to stand on: a number from 1 and its file present.
bool floorExists(int floor);
