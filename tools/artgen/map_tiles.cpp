// The automap tiles of a floor: eight 16 x 16 tiles in a row, drawn four
// times larger and shrunk for smooth edges. BMP, so pure black would be
// see-through: every tile is opaque and nothing in it is pure black.
#include <cmath>

#include "floor_stairs.h"
#include "floor_themes.h"
#include "image_files.h"
#include "pictures.h"
#include "shapes.h"

namespace artgen {

namespace {

constexpr int kScale = 4;
constexpr int kTile = 16 * kScale;

void bevelledSquare(Canvas& c, int ox, Rgb colour, float inset, float depth) {
    Box all{ox, 0, ox + kTile, kTile};
    Vec2 centre{ox + kTile / 2.0f, kTile / 2.0f};
    float half = kTile / 2.0f - inset;
    for (int y = all.y0; y < all.y1; ++y)
        for (int x = all.x0; x < all.x1; ++x) {
            float px = x + 0.5f - centre.x, py = y + 0.5f - centre.y;
            float d = std::max(std::fabs(px), std::fabs(py));
            if (d > half) continue;
            float rim = half - d;
            float k = 1;
            if (rim < depth) k = (px + py < 0) ? 1.35f : 0.6f;  // light from the upper left
            c.set(x, y, colour * k);
        }
}

void arrowHead(Canvas& c, int ox, bool up, Rgb colour) {
    float cx = ox + kTile / 2.0f;
    float tip = up ? 12.0f : kTile - 12.0f, base = up ? 30.0f : kTile - 30.0f;
    std::vector<Vec2> tri{{cx, tip}, {cx + 14, base}, {cx - 14, base}};
    fillShape(
        c, {ox, 0, ox + kTile, kTile}, [&](Vec2 p) { return sdPolygon(p, tri); }, colour);
}

}  // namespace

void writeMapTiles(const std::string& path, int floor) {
    const MapColours colours = mapColours(floor);
    Canvas big(kTile * 8, kTile);
    for (int k = 0; k < 8; ++k) bevelledSquare(big, k * kTile, colours.open, 0, 3);  // every tile starts as floor
    // Open floor: a faint grid so the cells can be counted.
    for (int k = 0; k < 8; ++k) bevelledSquare(big, k * kTile, colours.open * 1.15f, 3, 2);
    // Wall: a raised block.
    bevelledSquare(big, 1 * kTile, colours.wall, 0, 8);
    // Door: a wall with the door's leaf in it.
    bevelledSquare(big, 2 * kTile, colours.wall, 0, 8);
    fillShape(
        big, {2 * kTile, 0, 3 * kTile, kTile},
        [](Vec2 p) {
            return sdBox(p, {2 * kTile + 32.0f, 38}, 13, 22, 6);
        },
        colours.door);
    fillShape(
        big, {2 * kTile, 0, 3 * kTile, kTile},
        [](Vec2 p) {
            return sdCircle(p, {2 * kTile + 38.0f, 38}, 3);
        },
        rgb8(40, 30, 20));
    // Stairs up and down: steps that brighten towards where they lead.
    for (int s = 0; s < 4; ++s) {
        Rgb stepUp = mix(rgb8(90, 90, 100), rgb8(230, 230, 220), s / 3.0f);
        Rgb stepDown = mix(rgb8(200, 200, 200), rgb8(50, 50, 60), s / 3.0f);
        for (int y = 0; y < 12; ++y)
            for (int x = 10; x < kTile - 10; ++x) {
                big.set(3 * kTile + x, kTile - 10 - (s + 1) * 12 + y, stepUp * (y < 3 ? 1.2f : 1.0f));
                big.set(4 * kTile + x, 10 + s * 12 + y, stepDown * (y < 3 ? 1.2f : 1.0f));
            }
    }
    arrowHead(big, 3 * kTile, true, rgb8(120, 220, 255));
    arrowHead(big, 4 * kTile, false, rgb8(255, 170, 90));
    // The castle exit: a bright gateway.
    fillShape(
        big, {5 * kTile, 0, 6 * kTile, kTile},
        [](Vec2 p) {
            return sdUnion(sdBox(p, {5 * kTile + 32.0f, 40}, 20, 18), sdCircle(p, {5 * kTile + 32.0f, 24}, 20));
        },
        rgb8(60, 170, 80));
    fillShape(
        big, {5 * kTile, 0, 6 * kTile, kTile},
        [](Vec2 p) {
            return sdUnion(sdBox(p, {5 * kTile + 32.0f, 44}, 11, 14), sdCircle(p, {5 * kTile + 32.0f, 30}, 11));
        },
        rgb8(220, 255, 200));
    // Spare kinds: a rune circle and a marked spot.
    fillShape(
        big, {6 * kTile, 0, 7 * kTile, kTile},
        [](Vec2 p) {
            return std::fabs(sdCircle(p, {6 * kTile + 32.0f, 32}, 18)) - 3;
        },
        rgb8(110, 150, 255));
    fillShape(
        big, {6 * kTile, 0, 7 * kTile, kTile},
        [](Vec2 p) {
            return sdCircle(p, {6 * kTile + 32.0f, 32}, 6);
        },
        rgb8(170, 200, 255));
    std::vector<Vec2> star;
    for (int i = 0; i < 10; ++i) {
        float a = i * 3.14159f / 5 - 3.14159f / 2, r = (i & 1) ? 9 : 22;
        star.push_back({7 * kTile + 32 + r * std::cos(a), 32 + r * std::sin(a)});
    }
    fillShape(
        big, {7 * kTile, 0, 8 * kTile, kTile}, [&](Vec2 p) { return sdPolygon(p, star); }, rgb8(240, 200, 80));

    Canvas tiles = big.shrink(kScale);
    for (int y = 0; y < tiles.height(); ++y)
        for (int x = 0; x < tiles.width(); ++x) {
            Rgba& p = tiles.at(x, y);
            p.a = 1;
            p.r = std::max(p.r, 1.5f / 255);  // never the see-through black
        }
    writeBmp(path, tiles);
}

void writeFloorPictures(const std::string& dataDir, int floor) {
    const std::string folder = dataDir + "/image/floor" + std::to_string(floor);
    writeFloorView(folder, floorTheme(floor));
    writeFeatureLayers(folder, floorTheme(floor));
    writeMapTiles(folder + "/map.bmp", floor);
}

}  // namespace artgen
