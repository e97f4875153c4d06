// The first-person view, the automap and the full floor map.
#include "dungeon/view.h"

#include "dungeon/floor_map.h"
#include "shared/game_data.h"
#include "shared/hero.h"
#include "shared/shared_draw.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kTileSize = 16;
constexpr int kMapTileKinds = 8;

// The automap: 5 x 5 cells around the hero, north up.
constexpr int kAutomapCells = 5;
constexpr int kAutomapX = 512;
constexpr int kAutomapY = 304;
constexpr int kAutomapArrowX = 544;
constexpr int kAutomapArrowY = 336;
constexpr int kAutomapBoxX1 = 504, kAutomapBoxY1 = 296, kAutomapBoxX2 = 600, kAutomapBoxY2 = 392;

// The full floor map.
constexpr int kFullMapX = 48;
constexpr int kFullMapY = 48;
constexpr int kFullMapBoxX1 = 32, kFullMapBoxY1 = 32, kFullMapBoxX2 = 320, kFullMapBoxY2 = 320;

// The facing arrow, by facing: north, east, south, west.
const char* const kFacingArrows[4] = {"↑", "→", "↓", "←"};

const char* facingArrow() { return kFacingArrows[heroPosition.facing & 3]; }

// The tile of a cell's kind; kinds without a tile draw nothing.
void drawMapTile(int x, int y, int kind) {
    if (kind < 0 || kind >= kMapTileKinds) return;
    kit::drawPicture(x, y, floorMap.mapTiles[kind]);
}

}  // namespace

void viewedCell(int depth, int lateral, int& x, int& y) {
    const int facing = heroPosition.facing;
    x = heroPosition.posX;
    y = heroPosition.posY;
    for (int d = 0; d < depth; ++d) stepToward(facing, x, y);
    if (lateral == 0) stepToward(facing + 3, x, y);
    if (lateral == 2) stepToward(facing + 1, x, y);
}

void drawView() {
    // The view changes only on a step, a turn or a new floor: drawn as one
    // stack, it is blended once and then copied while it stays the same.
    std::vector<kit::Handle> layers{floorMap.ceilingPicture, floorMap.floorPicture};
    // Back to front: the nearer blocks cover the farther ones, and within a row
    // the block straight ahead covers the sides.
    static constexpr int kLateralOrder[kViewLaterals] = {0, 2, 1};
    for (int depth = kViewDepths - 1; depth >= 0; --depth) {
        for (int lateral : kLateralOrder) {
            if (depth == 0 && lateral == 1) continue;  // the hero's own cell
            int x = 0, y = 0;
            viewedCell(depth, lateral, x, y);
            if (!insideFloor(x, y)) continue;
            const int kind = floorMap.cellKind[y][x];
            if (kind == kCellWall) layers.push_back(floorMap.wallPictures[depth][lateral]);
            if (kind == kCellDoor) layers.push_back(floorMap.doorPictures[depth][lateral]);
            // Stairs and the way out stand in their cell, where a block would.
            if (kind >= kCellStairsUp && kind <= kCellExit)
                layers.push_back(floorMap.featurePictures[kind - kCellStairsUp][depth][lateral]);
        }
    }
    kit::drawPictureStack(kViewX, kViewY, layers);
}

void drawAutomap() {
    const int half = kAutomapCells / 2;
    for (int c = 0; c < kAutomapCells; ++c) {
        for (int r = 0; r < kAutomapCells; ++r) {
            const int x = heroPosition.posX - half + c;
            const int y = heroPosition.posY - half + r;
            // Cells beyond the floor leave the window frame showing.
            if (!insideFloor(x, y)) continue;
            drawMapTile(kAutomapX + kTileSize * c, kAutomapY + kTileSize * r, floorMap.cellKind[y][x]);
        }
    }
    kit::drawText(kAutomapArrowX, kAutomapArrowY, facingArrow(), kit::kRed);
    kit::drawBox(kAutomapBoxX1, kAutomapBoxY1, kAutomapBoxX2, kAutomapBoxY2, kit::kYellow);
}

void drawFullMap() {
    for (int x = 0; x < kFloorSize; ++x)
        for (int y = 0; y < kFloorSize; ++y)
            drawMapTile(kFullMapX + kTileSize * x, kFullMapY + kTileSize * y, floorMap.cellKind[y][x]);
    kit::drawText(kFullMapX + kTileSize * heroPosition.posX, kFullMapY + kTileSize * heroPosition.posY, facingArrow(),
                  kit::kRed);
    kit::drawBox(kFullMapBoxX1, kFullMapBoxY1, kFullMapBoxX2, kFullMapBoxY2, kit::kYellow);
}

void drawPictureOnViewFloor(kit::Handle picture) {
    if (picture <= 0) return;
    int width = 0, height = 0;
    kit::pictureSize(picture, width, height);
    // A tall picture is cut at the top of the screen instead of leaving it.
    // It stands still over a view that stands still: blended once, then copied.
    kit::drawPictureStack(kViewCentreX - width / 2, std::max(0, kViewFloorY - height), {picture});
}

void drawPictureCentredInView(kit::Handle picture) {
    if (picture <= 0) return;
    int width = 0, height = 0;
    kit::pictureSize(picture, width, height);
    kit::drawPictureStack(kViewCentreX - width / 2, kViewCentreY - height / 2, {picture});
}

void drawDungeonScreenBase() {
    drawFrame();
    drawStatusWindow();
    drawMessageLines();
}
