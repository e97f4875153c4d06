/*
 * Works out the bare surface colours of the castle's six floors from coordinates, noise and
 * hashes, with no image files. The view code asks a theme for the colour at a wall, floor, ceiling
 * or door point, then adds shadow and torchlight itself, so the colours here are unlit. The stone
 * patterns first find which stone a point lies in, then hash that stone's row and column for its
 * tint, and shade its rims last. The theme objects hold no data and are shared, so a colour
 * depends only on the point asked for. Sampling a pixel at several points therefore meets the same
 * stones and books.
 */
#include "floor_themes.h"

#include <cmath>

#include "noise.h"

namespace artgen {

namespace {

// Rounds down, not towards zero, so negative input still wraps upwards: -0.25 gives 0.75. Floor
// points left of the hero have a negative X and rely on this.
float fract(float v) { return v - std::floor(v); }

// One stone of a laid wall or floor: which stone, where in it, how far from
// its joint (in surface units).
struct Stone {
    // Row and column can be negative. They serve as hash input for the tint and as parity for
    // checkerboards.
    int row = 0, col = 0;
    float du = 0, dv = 0;  // 0..1 within the stone
    float edge = 0;        // distance to the nearest joint
    float top = 0;         // distance to the upper joint (for lighting)
    // Distance to the lower joint. Like top it ignores the upright joints, so the rims run the
    // full width of a stone.
    float bottom = 0;
};

// Finds the stone at (u, v) in a wall of width x height stones; odd rows slide by shift, a
// fraction of the width. With 0.5 x 0.25 stones and shift 0.5, the point (0.6, 0.3) is in row 1,
// so u becomes 0.85: column 1, du 0.7, dv 0.2, edge 0.05. Width and height must not be zero.
Stone layStone(float u, float v, float width, float height, float shift) {
    Stone s;
    s.row = int(std::floor(v / height));
    // The bit test also works below zero, where row -1 counts as odd. The wobbling walls can dip
    // just under v = 0.
    float offset = (s.row & 1) ? shift * width : 0;
    s.col = int(std::floor((u + offset) / width));
    s.du = fract((u + offset) / width);
    s.dv = fract(v / height);
    // Scaled back to surface units, so a joint is equally thick both ways even when the stone is
    // not square.
    float ex = std::min(s.du, 1 - s.du) * width, ey = std::min(s.dv, 1 - s.dv) * height;
    s.edge = std::min(ex, ey);
    s.top = (1 - s.dv) * height;
    s.bottom = s.dv * height;
    return s;
}

// A stone's relief: a bright upper rim, a dark lower rim, mortar in the joint.
Rgb shadeStone(const Stone& s, Rgb stone, Rgb mortar, float joint, float rim) {
    // Distance is measured from the middle of the joint, so the visible mortar line is twice
    // `joint` thick. It is darkest, 0.7, in the middle.
    if (s.edge < joint) return mortar * (0.7f + 0.3f * s.edge / joint);
    float k = 1;
    // Points nearer than joint have already returned, so this fades from 1 at the mortar to 0 at
    // the end of the rim. With joint 0.008 and rim 0.03, a top of 0.023 adds 0.11.
    if (s.top < joint + rim) k += 0.22f * (1 - (s.top - joint) / rim);
    if (s.bottom < joint + rim) k -= 0.30f * (1 - (s.bottom - joint) / rim);
    float side = std::min(s.du, 1 - s.du);
    // Here the limit is a share of the stone's width, not surface units, so wider stones get a
    // wider dark side.
    if (side < 0.06f) k -= 0.12f * (1 - side / 0.06f);
    return stone * k;
}

// Shifts a stone's brightness and warmth by two separate hashes of its id, so the two do not move
// together. With amount 0.16, a hash of 0 gives brightness 0.84 and a hash of 1 gives 1.16; red
// and blue move in opposite directions by at most 0.04.
Rgb varied(Rgb base, std::uint32_t id, float amount) {
    float k = 1 + amount * (hashUnit(int(id), 7) - 0.5f) * 2;
    float warm = (hashUnit(int(id), 11) - 0.5f) * amount * 0.5f;
    return {base.r * k * (1 + warm), base.g * k, base.b * k * (1 - warm)};
}

// The noise is twenty times denser across than along, which stretches it into fibres. Callers
// choose the grain's direction by the order of the arguments: (p.v, p.u) makes it run upright.
Rgb wood(float along, float across, Rgb base, std::uint32_t seed) {
    float grain = fbm(along * 3, across * 60, 3, seed);
    // Twenty rings per unit across, bent by the grain so that they do not run dead straight.
    float rings = 0.5f + 0.5f * std::sin((across * 40 + grain * 6) * 3.14159f);
    return base * (0.78f + 0.18f * grain + 0.1f * rings);
}

// ---- 1: grey granite, the lower halls and the gate -------------------------------
class Granite : public FloorTheme {
public:
    // Uses worldU, which runs on from one front face to the next, so the courses line up between
    // neighbouring blocks. The small wobble keeps the joints from being ruler-straight.
    Rgb wall(const SurfacePoint& p) const override {
        float wobble = (fbm(p.worldU * 9, p.v * 9, 2, 3) - 0.5f) * 0.02f;
        Stone s = layStone(p.worldU + wobble, p.v + wobble, 0.5f, 0.25f, 0.5f);
        std::uint32_t id = hash2(s.col, s.row, p.blockId + 1);
        Rgb stone = varied(rgb8(128, 127, 130), id, 0.16f);
        // The grain is seeded by the stone's id and so breaks at the joints, while the stain below
        // has a fixed seed and spreads across them.
        float grain = fbm(p.worldU * 50, p.v * 50, 2, id & 255);
        float stain = fbm(p.worldU * 5, p.v * 5, 3, 9);
        stone = stone * (0.8f + 0.25f * grain) * (0.85f + 0.25f * stain);
        return shadeStone(s, stone, rgb8(58, 55, 54), 0.008f, 0.03f);
    }
    Rgb floor(float X, float Z) const override {
        // The hero's corridor spans X -0.5 to 0.5. Adding 0.5 puts a joint of the even rows
        // exactly at the foot of its left wall.
        Stone s = layStone(X + 0.5f, Z, 0.5f, 0.5f, 0.5f);
        std::uint32_t id = hash2(s.col, s.row, 77);
        Rgb stone = varied(rgb8(108, 103, 96), id, 0.14f);
        stone = stone * (0.8f + 0.3f * fbm(X * 30, Z * 30, 2, 4)) * (0.8f + 0.3f * fbm(X * 3, Z * 3, 2, 5));
        return shadeStone(s, stone, rgb8(44, 41, 38), 0.009f, 0.04f);
    }
    Rgb ceiling(float X, float Z) const override {
        Stone s = layStone(X + 0.5f, Z, 0.5f, 0.33f, 0.5f);
        Rgb stone = varied(rgb8(70, 68, 72), hash2(s.col, s.row, 31), 0.15f);
        stone = stone * (0.8f + 0.25f * fbm(X * 25, Z * 25, 2, 6));
        return shadeStone(s, stone, rgb8(34, 32, 34), 0.009f, 0.03f);
    }
    Rgb doorFrame(const SurfacePoint& p) const override {
        return rgb8(150, 148, 150) * (0.85f + 0.2f * fbm(p.u * 40, p.v * 40, 2, 8));
    }
    // Gives only the timber; the gaps between planks, the straps and the ring are laid over it by
    // doorSurface in the view code.
    Rgb doorLeaf(const SurfacePoint& p) const override { return wood(p.v, p.u, rgb8(112, 72, 40), 12); }
    Rgb doorMetal() const override { return rgb8(62, 62, 68); }
};

// ---- 2: red-brown brick, the barracks ---------------------------------------------
class Brick : public FloorTheme {
public:
    Rgb wall(const SurfacePoint& p) const override {
        // Twelve courses of 1/12 fill the wall's height exactly, with four bricks to a block.
        Stone s = layStone(p.worldU, p.v, 0.25f, 1.0f / 12, 0.5f);
        std::uint32_t id = hash2(s.col, s.row, p.blockId + 40);
        Rgb brick = varied(rgb8(140, 66, 44), id, 0.2f);
        if ((id & 15) == 3) brick = brick * 0.6f;  // an odd over-fired brick
        brick = brick * (0.82f + 0.25f * fbm(p.worldU * 60, p.v * 60, 2, id & 63));
        // Soot rising from the torches of the guards.
        brick = brick * (1 - 0.25f * smoothstep(0.6f, 1.0f, p.v) * fbm(p.worldU * 4, p.v * 3, 2, 2));
        return shadeStone(s, brick, rgb8(122, 112, 96), 0.008f, 0.014f);
    }
    Rgb floor(float X, float Z) const override {
        // A shift of 0 lays the tiles in a plain grid, three across the corridor.
        Stone s = layStone(X + 0.5f, Z, 1.0f / 3, 1.0f / 3, 0.0f);
        std::uint32_t id = hash2(s.col, s.row, 91);
        Rgb tile = varied(rgb8(120, 84, 60), id, 0.15f);
        tile = tile * (0.8f + 0.25f * fbm(X * 25, Z * 25, 2, 3));
        return shadeStone(s, tile, rgb8(50, 40, 32), 0.012f, 0.03f);
    }
    Rgb ceiling(float X, float Z) const override {
        // Plaster between heavy beams that cross the corridor.
        float beam = fract(Z * 2);
        // Z * 2 gives two beams per cell, each 0.11 of a cell deep.
        if (beam < 0.22f) {
            Rgb b = wood(X, Z * 4, rgb8(74, 48, 30), 5);
            // A parabola across the beam: 0.7 at both edges and 1.0 in the middle, which makes it
            // look rounded.
            return b * (0.7f + 0.6f * beam / 0.22f * (1 - beam / 0.22f) * 2);
        }
        // The plaster is darkest right behind a beam and reaches full brightness at 0.4, like a
        // shadow on the beam's far side.
        return rgb8(118, 106, 88) * (0.8f + 0.25f * fbm(X * 12, Z * 12, 3, 5)) *
               (0.7f + 0.3f * smoothstep(0.22f, 0.4f, beam));
    }
    Rgb doorFrame(const SurfacePoint& p) const override {
        return rgb8(150, 120, 90) * (0.85f + 0.2f * fbm(p.u * 40, p.v * 40, 2, 4));
    }
    Rgb doorLeaf(const SurfacePoint& p) const override { return wood(p.v, p.u, rgb8(120, 80, 44), 21); }
    Rgb doorMetal() const override { return rgb8(58, 56, 60); }
    // The view code multiplies surfaces by this tint, strongly near the hero and less with
    // distance.
    Rgb torch() const override { return {1.0f, 0.88f, 0.72f}; }
};

// ---- 3: dark panelled wood, the library and archives ----------------------------------
class Library : public FloorTheme {
public:
    // A bookcase filling one block. The tests run from the frame inwards and the first match
    // returns, so the later ones can rely on u and v lying inside the case.
    Rgb wall(const SurfacePoint& p) const override {
        Rgb frameWood = wood(p.v, p.u, rgb8(84, 50, 28), 3);
        if (p.u < 0.06f || p.u > 0.94f) {
            float e = std::min(p.u, 1 - p.u) / 0.06f;
            return frameWood * (0.7f + 0.4f * std::sin(e * 3.14159f));
        }
        // Two steps of cornice. Past this line v is at most 0.93, the top of the last shelf, so
        // the search below ends on a shelf that holds the point.
        if (p.v > 0.93f) return frameWood * (p.v > 0.97f ? 1.1f : 0.8f);
        // Four shelves of books.
        const float shelfTop[4] = {0.24f, 0.47f, 0.70f, 0.93f};
        const float board = 0.035f;
        int shelf = 0;
        while (shelf < 3 && p.v > shelfTop[shelf]) ++shelf;
        // For v = 0.6 the shelf is 2 and its floor 0.47. The board ends at 0.505 and the books
        // have 0.195 of height, so inShelf comes to about 0.49.
        float floorOfShelf = shelf == 0 ? 0.02f : shelfTop[shelf - 1];
        if (p.v < floorOfShelf + board) {
            float t = (p.v - floorOfShelf) / board;
            return frameWood * (1.15f - 0.5f * t);
        }
        float height = shelfTop[shelf] - floorOfShelf - board;
        float inShelf = (p.v - floorOfShelf - board) / height;
        Rgb back = rgb8(22, 14, 9) * (0.6f + 0.4f * inShelf);
        // Walk along the shelf book by book.
        float x = 0.06f;
        // Books are at least 0.022 wide and the shelf is 0.88 long, so 40 or so always fill it and
        // the limit of 48 does not cut a row short.
        for (int i = 0; i < 48 && x < 0.94f; ++i) {
            // The hash depends only on the book's place, so every sample retraces the same row.
            // The side flag gives the two visible faces of a block different books.
            std::uint32_t h = hash2(i, shelf * 31 + p.blockId, p.side ? 5 : 9);
            // Separate bits of the hash drive each property, so they stay independent: 0-7 the
            // width, 8-11 the gap, 12-19 the height, 20 and up the colour.
            float w = 0.022f + (h & 255) / 255.0f * 0.03f;
            if (p.u < x + w) {
                if ((h >> 8 & 15) == 0) return back;  // a gap on the shelf
                // Books take 0.72 to 0.96 of the shelf's height, so some dark back shows above
                // even the tallest.
                float top = 0.72f + ((h >> 12) & 255) / 255.0f * 0.24f;
                if (inShelf > top) return back;
                static const Rgb spines[] = {rgb8(120, 30, 28), rgb8(40, 70, 44),   rgb8(36, 48, 92),
                                             rgb8(104, 70, 36), rgb8(140, 104, 50), rgb8(78, 36, 70),
                                             rgb8(60, 40, 28),  rgb8(150, 130, 100)};
                Rgb spine = spines[(h >> 20) % 8];
                float across = (p.u - x) / w;
                spine = spine * (0.6f + 0.55f * std::sin(across * 3.14159f));
                float band = inShelf / top;
                // Gilt bands at 15 and 85 percent of the book's own height, so they move with tall
                // and short books.
                if (std::fabs(band - 0.85f) < 0.03f || std::fabs(band - 0.15f) < 0.03f)
                    spine = rgb8(190, 150, 70) * (0.6f + 0.5f * std::sin(across * 3.14159f));
                return spine;
            }
            x += w;
        }
        return back;
    }
    Rgb floor(float X, float Z) const override {
        float across = (X + 0.5f) * 8;
        int plank = int(std::floor(across));
        // Each plank starts at its own random offset, so the end joints of neighbours do not line
        // up. A board is 1 / 1.6, or 0.625 of a cell, long.
        float along = Z * 1.6f + hashUnit(plank, 3) * 3;
        int piece = int(std::floor(along));
        Rgb base = varied(rgb8(104, 66, 36), hash2(plank, piece, 17), 0.14f);
        // Dividing by 8 returns to surface units. The plank number seeds the grain, so it does not
        // run on into the next plank.
        Rgb c = wood(along, across / 8, base, plank);
        float gap = std::min(fract(across), 1 - fract(across));
        if (gap < 0.06f || fract(along) < 0.02f) c = c * 0.45f;
        return c;
    }
    Rgb ceiling(float X, float Z) const override {
        float gx = fract(X + 0.5f), gz = fract(Z);
        // Distance to the nearest cell border. Beams 0.16 wide lie along the borders, followed by
        // a thin shadow up to 0.12 and then the panel.
        float beam = std::min(std::min(gx, 1 - gx), std::min(gz, 1 - gz));
        Rgb w = wood(X, Z, rgb8(70, 42, 24), 8);
        if (beam < 0.08f) return w * (0.9f + 0.3f * beam / 0.08f);
        return w * (beam < 0.12f ? 0.5f : 0.6f);
    }
    Rgb doorFrame(const SurfacePoint& p) const override { return wood(p.v, p.u, rgb8(110, 70, 38), 6) * 1.1f; }
    Rgb doorLeaf(const SurfacePoint& p) const override { return wood(p.v, p.u, rgb8(80, 46, 24), 14); }
    Rgb doorMetal() const override { return rgb8(170, 130, 60); }
    Rgb torch() const override { return {1.0f, 0.86f, 0.66f}; }
};

// ---- 4: mossy green stone, hanging gardens and waterworks -----------------------------
class Moss : public FloorTheme {
public:
    Rgb wall(const SurfacePoint& p) const override {
        float wobble = (fbm(p.worldU * 7, p.v * 7, 2, 13) - 0.5f) * 0.04f;
        Stone s = layStone(p.worldU + wobble, p.v - wobble, 0.34f, 0.2f, 0.4f);
        std::uint32_t id = hash2(s.col, s.row, p.blockId + 70);
        Rgb stone = varied(rgb8(92, 104, 90), id, 0.15f) * (0.8f + 0.3f * fbm(p.worldU * 40, p.v * 40, 2, 3));
        // Water running down from the gardens above.
        float streak = fbm(p.worldU * 28, p.v * 1.5f, 2, 41);
        // The streak noise varies quickly sideways and slowly in height, which draws it out into
        // vertical runs.
        stone = stone * (1 - 0.35f * smoothstep(0.55f, 0.75f, streak));
        Rgb c = shadeStone(s, stone, rgb8(34, 44, 28), 0.014f, 0.03f);
        // Moss: thick near the floor, in patches higher up.
        float moss = fbm(p.worldU * 6, p.v * 6, 3, 17) + (0.35f - p.v) * 0.7f;
        // The height term adds 0.245 at the floor and takes off 0.455 at the ceiling. Moss
        // therefore starts where the noise passes 0.255 at the bottom but needs 0.955 at the top.
        float m = smoothstep(0.5f, 0.62f, moss);
        Rgb mossColour = rgb8(58, 100, 30) * (0.6f + 0.6f * fbm(p.worldU * 70, p.v * 70, 2, 5));
        // Blended after the stone is shaded, so that moss covers joints and rims as well.
        return mix(c, mossColour, m);
    }
    Rgb floor(float X, float Z) const override {
        Stone s = layStone(X + 0.5f, Z, 0.25f, 0.25f, 0.5f);
        std::uint32_t id = hash2(s.col, s.row, 55);
        Rgb stone = varied(rgb8(86, 92, 82), id, 0.18f) * (0.8f + 0.3f * fbm(X * 30, Z * 30, 2, 8));
        // Rises from 0 at the joint to 1 at 0.05 inside. The square root below makes it climb
        // steeply at first, which gives each cobble a domed look.
        float round = std::min(s.edge / 0.05f, 1.0f);
        Rgb c = s.edge < 0.02f ? rgb8(44, 70, 24) * (0.7f + 0.5f * fbm(X * 60, Z * 60, 2, 2))
                               : stone * (0.7f + 0.35f * std::sqrt(round));
        float puddle = fbm(X * 1.4f + 3, Z * 1.4f, 3, 23);
        // The narrow range gives puddles a sharp shore; the 0.85 in the final mix lets a little of
        // the stones show through.
        float wet = smoothstep(0.58f, 0.62f, puddle);
        Rgb water = rgb8(40, 60, 70) * (0.8f + 0.5f * fbm(X * 8, Z * 2, 2, 9));
        return mix(c, water, wet * 0.85f);
    }
    Rgb ceiling(float X, float Z) const override {
        Stone s = layStone(X + 0.5f, Z, 0.4f, 0.3f, 0.5f);
        Rgb stone = varied(rgb8(70, 80, 68), hash2(s.col, s.row, 61), 0.15f);
        Rgb c = shadeStone(s, stone, rgb8(20, 30, 16), 0.015f, 0.03f);
        float moss = smoothstep(0.52f, 0.66f, fbm(X * 4, Z * 4, 3, 19));
        return mix(c, rgb8(40, 80, 22), moss * 0.8f);
    }
    Rgb doorFrame(const SurfacePoint& p) const override {
        return rgb8(110, 120, 104) * (0.8f + 0.3f * fbm(p.u * 30, p.v * 30, 2, 4));
    }
    Rgb doorLeaf(const SurfacePoint& p) const override { return wood(p.v, p.u, rgb8(86, 80, 56), 31); }
    Rgb doorMetal() const override { return rgb8(70, 120, 100); }
    Rgb torch() const override { return {0.9f, 0.95f, 0.85f}; }
    // The view code adds this to lit colours and uses it alone far away, so it is the tint of the
    // darkness itself.
    Rgb dark() const override { return {0.01f, 0.02f, 0.02f}; }
};

// ---- 5: white marble, the royal quarters --------------------------------------------
Rgb marble(float u, float v, Rgb base, Rgb vein, std::uint32_t seed) {
    // Bends both sets of veins, which would otherwise be straight parallel lines.
    float warp = fbm(u * 3, v * 3, 4, seed);
    // The sine is zero wherever the sum passes a whole number, and a vein is drawn around each of
    // those lines. The second set slopes the other way, thinner and fainter.
    float line = std::fabs(std::sin((u * 2.2f + v * 1.3f + warp * 3.2f) * 3.14159f));
    float fine = std::fabs(std::sin((u * 5.1f - v * 2.7f + warp * 5.0f) * 3.14159f));
    Rgb c = base * (0.92f + 0.1f * fbm(u * 12, v * 12, 2, seed + 1));
    c = mix(c, vein, (1 - smoothstep(0.0f, 0.07f, line)) * 0.8f);
    return mix(c, vein, (1 - smoothstep(0.0f, 0.03f, fine)) * 0.4f);
}

// Shared by the marble and throne floors, so a change here shows on both. The automap colours
// repeat gold as plain numbers and do not follow.
const Rgb kGold = rgb8(214, 168, 70);

Rgb goldBand(float t) {  // t 0..1 across a rounded gold moulding
    // The last factor leans the highlight towards low t, the lower side on walls: t = 0.25 gives
    // about 1.08 but t = 0.75 only 0.97.
    return kGold * (0.55f + 0.75f * std::sin(t * 3.14159f) * (1.1f - t * 0.4f));
}

class Marble : public FloorTheme {
public:
    Rgb wall(const SurfacePoint& p) const override {
        if (p.v < 0.07f) return goldBand(p.v / 0.07f) * 0.9f;
        if (p.v > 0.92f) return goldBand((p.v - 0.92f) / 0.08f);
        // Two rows of 0.425 fill the 0.85 between the lower and the upper gold band exactly;
        // moving a band means changing this height too.
        Stone s = layStone(p.worldU, p.v - 0.07f, 0.5f, 0.425f, 0.0f);
        // Each slab samples the marble at its own offset, so veins break off at the joints as they
        // would between cut slabs.
        Rgb slab = marble(p.worldU + s.col * 3.1f, p.v + s.row * 1.7f, rgb8(222, 218, 208), rgb8(140, 146, 160),
                          p.blockId + 3);
        // A faint sheen across the polished slabs.
        slab = slab * (0.93f + 0.1f * smoothstep(0.0f, 1.0f, s.dv));
        return shadeStone(s, slab, rgb8(170, 164, 150), 0.005f, 0.01f);
    }
    Rgb floor(float X, float Z) const override {
        Stone s = layStone(X + 0.5f, Z, 0.5f, 0.5f, 0.0f);
        // Row plus column, odd or even, makes the checkerboard, and the bit test holds for
        // negative columns too.
        bool dark = ((s.col + s.row) & 1) != 0;
        Rgb c = dark ? marble(X, Z, rgb8(70, 78, 84), rgb8(150, 160, 168), 5)
                     : marble(X, Z, rgb8(220, 216, 206), rgb8(150, 150, 160), 6);
        return shadeStone(s, c, rgb8(160, 130, 70), 0.008f, 0.015f);
    }
    Rgb ceiling(float X, float Z) const override {
        float gx = fract(X + 0.5f), gz = fract(Z);
        float rib = std::min(std::min(gx, 1 - gx), std::min(gz, 1 - gz));
        if (rib < 0.04f) return goldBand(rib / 0.04f) * 0.8f;
        Rgb plaster = rgb8(200, 194, 180) * (0.85f + 0.1f * fbm(X * 8, Z * 8, 2, 3));
        return plaster * (rib < 0.1f ? 0.7f : 0.9f);
    }
    Rgb doorFrame(const SurfacePoint& p) const override {
        return marble(p.u * 2, p.v * 2, rgb8(226, 222, 212), rgb8(150, 150, 166), 12);
    }
    Rgb doorLeaf(const SurfacePoint& p) const override {
        // White-painted panels with gilded edges.
        float cu = std::fabs(p.u - 0.5f), pv = std::fmod(p.v + 1, 0.32f);
        // Two gilt uprights beside the middle, and crossbars where v + 1 is a multiple of 0.32.
        // Within the door's height that means bars at about 0.28 and 0.60.
        bool rim = (cu > 0.2f && cu < 0.225f) || (pv < 0.02f && cu < 0.225f);
        if (rim) return kGold;
        return rgb8(212, 206, 192) * (0.85f + 0.1f * fbm(p.u * 20, p.v * 4, 2, 3));
    }
    Rgb doorMetal() const override { return kGold * 0.85f; }
    Rgb torch() const override { return {1.0f, 0.95f, 0.88f}; }
    // The rate at which light fades with distance, where smaller carries further. At 0.5 the
    // distance factor falls to about 0.37 at Z = 2.6.
    float falloff() const override { return 0.5f; }
};

// ---- 6: dark red and gold, the throne hall -----------------------------------------
class Throne : public FloorTheme {
public:
    // The pilasters are tested first and so run the full height, cutting off the gold bands and
    // the wainscot at their edges.
    Rgb wall(const SurfacePoint& p) const override {
        float pu = std::min(p.u, 1 - p.u);
        if (pu < 0.09f) {  // gilded pilasters with fluting
            // Three half waves over the 0.09 width make three flutes with dark grooves between
            // them.
            float flute = std::fabs(std::sin(pu / 0.09f * 3.14159f * 3));
            return kGold * (0.5f + 0.5f * flute) * (0.8f + 0.3f * (pu / 0.09f));
        }
        if (p.v > 0.9f) return goldBand((p.v - 0.9f) / 0.1f);
        // The rail spans 0.235 to 0.285, hence the 0.235 and 0.05 here. The wood below ends at the
        // same 0.235, so these numbers must change together.
        if (std::fabs(p.v - 0.26f) < 0.025f) return goldBand((p.v - 0.235f) / 0.05f);
        if (p.v < 0.235f) {  // dark wood below the rail
            Rgb w = wood(p.v, p.u, rgb8(60, 20, 16), 4);
            // Distance to the nearest edge of the panel. It is negative below v = 0.02, which
            // still counts as the lighter border.
            float inset = std::min(std::min(p.v - 0.02f, 0.235f - p.v), pu - 0.09f);
            return inset < 0.02f ? w * 1.3f : w;
        }
        // Red damask: a diamond lattice with a flower in each diamond.
        float a = (p.worldU * 7 + p.v * 7), b = (p.worldU * 7 - p.v * 7);
        // a and b run along the two diagonals. The larger of the two distances is 0 in the middle
        // of a diamond and 0.5 on the lattice lines, so one number picks out both flower and
        // lattice.
        float da = std::fabs(fract(a) - 0.5f), db = std::fabs(fract(b) - 0.5f);
        float diamond = std::max(da, db);
        Rgb red = rgb8(128, 18, 24) * (0.85f + 0.15f * fbm(p.worldU * 80, p.v * 80, 2, 3));
        if (diamond > 0.46f) return red * 1.3f;
        if (diamond < 0.14f) return rgb8(168, 44, 40);
        return red;
    }
    Rgb floor(float X, float Z) const override {
        float ax = std::fabs(X);
        // X = 0 is the middle of the hero's own corridor. From the outside in come a dark hem from
        // 0.31, a gold stripe from 0.29 and the patterned red from 0.25.
        if (ax < 0.31f) {  // the red carpet that leads to the throne
            if (ax > 0.25f) return ax > 0.29f ? rgb8(90, 10, 12) : kGold * 0.85f;
            float pat = std::fabs(std::sin(Z * 12) * std::sin(X * 20));
            return rgb8(140, 16, 22) * (0.85f + 0.15f * pat) * (0.9f + 0.15f * fbm(X * 60, Z * 60, 2, 5));
        }
        Stone s = layStone(X + 0.5f, Z, 0.5f, 0.5f, 0.0f);
        bool dark = ((s.col + s.row) & 1) != 0;
        Rgb c = dark ? marble(X, Z, rgb8(36, 24, 26), rgb8(110, 60, 60), 9)
                     : marble(X, Z, rgb8(96, 36, 36), rgb8(160, 90, 80), 10);
        return shadeStone(s, c, kGold * 0.7f, 0.01f, 0.02f);
    }
    Rgb ceiling(float X, float Z) const override {
        float gx = fract(X + 0.5f), gz = fract(Z * 2);
        // gz is measured in half cells, so its distance is halved to give the ribs the same width
        // both ways.
        float rib = std::min(std::min(gx, 1 - gx), std::min(gz, 1 - gz) * 0.5f);
        if (rib < 0.035f) return goldBand(rib / 0.035f) * 0.7f;
        return rgb8(70, 16, 18) * (0.7f + 0.3f * fbm(X * 10, Z * 10, 2, 3));
    }
    Rgb doorFrame(const SurfacePoint&) const override { return kGold * 0.95f; }
    Rgb doorLeaf(const SurfacePoint& p) const override { return wood(p.v, p.u, rgb8(110, 24, 20), 8) * 1.1f; }
    Rgb doorMetal() const override { return kGold * 0.9f; }
    Rgb torch() const override { return {1.0f, 0.84f, 0.64f}; }
    Rgb dark() const override { return {0.02f, 0.005f, 0.005f}; }
};

}  // namespace

// The themes are built on the first call and live until the program ends, so the reference stays
// valid and callers must not delete it.
const FloorTheme& floorTheme(int floor) {
    static const Granite granite;
    static const Brick brick;
    static const Library library;
    static const Moss moss;
    static const Marble marbleHalls;
    static const Throne throne;
    static const FloorTheme* const themes[kFloorCount] = {&granite, &brick, &library, &moss, &marbleHalls, &throne};
    // Floors past the sixth start over, so 7 gives granite. The floor must be at least 1, because
    // % keeps the sign and 0 would give index -1.
    return *themes[(floor - 1) % kFloorCount];
}

// One row per floor, in the same order as the themes in floorTheme, and within a row wall, open,
// door. A new floor needs an entry in both tables and a larger kFloorCount.
MapColours mapColours(int floor) {
    static const MapColours colours[kFloorCount] = {
        {rgb8(130, 130, 136), rgb8(36, 36, 44), rgb8(150, 100, 50)},
        {rgb8(150, 72, 50), rgb8(44, 32, 28), rgb8(160, 110, 60)},
        {rgb8(120, 78, 44), rgb8(40, 28, 20), rgb8(190, 150, 70)},
        {rgb8(80, 120, 70), rgb8(24, 40, 30), rgb8(130, 110, 70)},
        {rgb8(220, 216, 206), rgb8(52, 56, 66), rgb8(214, 168, 70)},
        {rgb8(150, 26, 32), rgb8(40, 14, 16), rgb8(220, 176, 70)},
    };
    return colours[(floor - 1) % kFloorCount];
}

}  // namespace artgen
