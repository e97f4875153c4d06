// The floor file's name and grid.
#include "shared/floor_format.h"

#include "kit/kit.h"
#include "shared/shared_draw.h"

// Checks cells against the 16 x 16 grid, where 0 to 15 are inside, and finds a floor's file by
// number.
bool insideFloor(int x, int y) { return x >= 0 && x < kFloorSize && y >= 0 && y < kFloorSize; }

std::string floorFilePath(int floor) { return formatted("dungeon_map\\floor%d.csv", floor); }

// Numbers below 1 are turned away before any file lookup.
bool floorExists(int floor) { return floor >= 1 && kit::dataFileExists(floorFilePath(floor)); }
