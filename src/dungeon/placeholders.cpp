// Stand-ins until the dungeon lands; each owner removes its entries.
#include "dungeon/encounter_draw.h"
#include "dungeon/event_script.h"
#include "dungeon/floor_map.h"
#include "dungeon/view.h"
#include "frame/scenes.h"

// Answers questions about the grid for real, while loading and drawing do nothing. The lookups
// index the shared floor map by row, then column, behind one bounds test. Since loadFloor reports
// success without filling the map, its cells read as kind 0 with no event unless other code writes
// them.
FloorMap floorMap;
DungeonState dungeonState;
int cellKindAt(int x, int y) { return insideFloor(x, y) ? floorMap.cellKind[y][x] : kCellWall; }
int cellEventAt(int x, int y) { return insideFloor(x, y) ? floorMap.cellEvent[y][x] : 0; }
bool insideFloor(int x, int y) { return x >= 0 && x < kFloorSize && y >= 0 && y < kFloorSize; }
// Masking with 3 wraps the facing into 0 to 3, so -1 steps west just as 3 does. Rows grow
// southward: facing 0 from (4, 4) gives (4, 3).
void stepToward(int facing, int& x, int& y) {
    static const int dx[4] = {0, 1, 0, -1};
    static const int dy[4] = {-1, 0, 1, 0};
    x += dx[facing & 3];
    y += dy[facing & 3];
}
bool loadFloor() { return true; }
void resetDungeon() {}

bool drawView() { return true; }
bool drawAutomap() { return true; }
void drawFullMap() {}
void drawPictureOnViewFloor(kit::Handle) {}
void drawPictureCentredInView(kit::Handle) {}
bool drawDungeonScreenBase() { return true; }



namespace dungeon { bool update() { return true; } bool draw() { return true; } }
namespace campMenu { bool update() { return true; } bool draw() { return true; } }
namespace cellScene { bool update() { return true; } bool draw() { return true; } }
