/*
 * Builds words as a distance field from a table of pen strokes and elliptic arcs, in a space where
 * capitals are 1 high. The layout is worked out once, when the field is made; the returned
 * function then maps each queried point into that space, takes the smallest distance to a nearby
 * glyph and scales it back. The width measurement advances by the same rule as the layout, so a
 * change to one must be made in the other.
 */
#include "lettering.h"

#include <cmath>
#include <memory>
#include <vector>

namespace artgen {

namespace {

// Glyph space: x to the right, y down, cap height 1.
constexpr float kThick = 0.085f, kThin = 0.035f, kSerif = 0.025f;

// A round-ended line from a to b; r is half its thickness.
struct Stroke {
    Vec2 a, b;
    float r;
};
// With y down, -1.5708 to 1.5708 is the right half of the ring, as in R, and 0 to 6.2832 the whole
// of it, as in O.
struct Bowl {  // part of an elliptic ring, from angle a0 to a1 (radians, y down)
    Vec2 c;
    float rx, ry, a0, a1;
};
struct Glyph {
    float width;
    std::vector<Stroke> strokes;
    std::vector<Bowl> bowls;
};

Stroke stem(float x, float r = kThick) { return {{x, 0}, {x, 1}, r}; }
Stroke serif(float x, float y, float half = 0.11f) { return {{x - half, y}, {x + half, y}, kSerif}; }

// The table is static, so the returned pointers stay valid after the call, which letteringField
// relies on. A character without an entry gives null, and callers treat it as a blank 0.5 wide.
const Glyph* glyphFor(char ch) {
    static const std::vector<std::pair<char, Glyph>> glyphs = {
        {'M',
         {1.05f,
          {stem(0.12f, kThin),
           {{0.12f, 0}, {0.53f, 0.92f}, kThick},
           {{0.53f, 0.92f}, {0.93f, 0}, kThin},
           stem(0.93f),
           serif(0.12f, 1),
           serif(0.93f, 1),
           serif(0.06f, 0, 0.06f),
           serif(0.99f, 0, 0.06f)},
          {}}},
        {'O', {0.95f, {}, {{{0.475f, 0.5f}, 0.38f, 0.47f, 0, 6.2832f}}}},
        {'R',
         {0.85f,
          {stem(0.12f),
           {{0.12f, 0}, {0.42f, 0}, kThin},
           {{0.12f, 0.52f}, {0.42f, 0.52f}, kThin},
           {{0.40f, 0.52f}, {0.78f, 1}, kThick},
           serif(0.12f, 1),
           serif(0.12f, 0, 0.06f),
           serif(0.8f, 1, 0.07f)},
          {{{0.42f, 0.26f}, 0.28f, 0.26f, -1.5708f, 1.5708f}}}},
        {'V',
         {0.95f,
          {{{0.06f, 0}, {0.475f, 1}, kThick}, {{0.475f, 1}, {0.89f, 0}, kThin}, serif(0.06f, 0), serif(0.89f, 0)},
          {}}},
        {'A',
         {0.95f,
          {{{0.475f, 0}, {0.06f, 1}, kThin},
           {{0.475f, 0}, {0.89f, 1}, kThick},
           {{0.24f, 0.64f}, {0.72f, 0.64f}, kThin},
           serif(0.06f, 1),
           serif(0.89f, 1)},
          {}}},
        {'I', {0.36f, {stem(0.18f), serif(0.18f, 0), serif(0.18f, 1)}, {}}},
        {'N',
         {0.95f,
          {stem(0.12f, kThin),
           {{0.12f, 0}, {0.83f, 1}, kThick},
           stem(0.83f, kThin),
           serif(0.12f, 1),
           serif(0.83f, 0),
           serif(0.06f, 0, 0.06f)},
          {}}},
        {'E',
         {0.8f,
          {stem(0.12f),
           {{0.12f, 0}, {0.7f, 0}, kThin},
           {{0.12f, 0.5f}, {0.58f, 0.5f}, kThin},
           {{0.12f, 1}, {0.72f, 1}, kThin},
           {{0.7f, 0}, {0.72f, 0.14f}, kSerif},
           {{0.72f, 1}, {0.74f, 0.84f}, kSerif},
           serif(0.12f, 0, 0.06f),
           serif(0.12f, 1, 0.06f)},
          {}}},
    };
    for (const auto& g : glyphs)
        if (g.first == ch) return &g.second;
    return nullptr;
}

constexpr float kSpacing = 0.12f;

float glyphDistance(const Glyph& g, Vec2 q) {
    float d = 1e9f;
    for (const Stroke& s : g.strokes) d = std::min(d, sdCapsule(q, s.a, s.b, s.r, s.r));
    for (const Bowl& b : g.bowls) {
        Vec2 rel = q - b.c;
        // Dividing by the radii gives the ellipse's parameter angle, the same one the end points
        // below are computed from.
        float ang = std::atan2(rel.y / b.ry, rel.x / b.rx);
        // atan2 yields -pi to pi, so the angles of a partial arc must lie in that range. A whole
        // ring skips the test; otherwise the upper half of O, where the angle is negative, would
        // count as outside.
        if (b.a1 - b.a0 < 6.2f && (ang < b.a0 || ang > b.a1)) {
            // Outside the arc's angles: distance to its nearer end.
            Vec2 e0{b.c.x + b.rx * std::cos(b.a0), b.c.y + b.ry * std::sin(b.a0)};
            Vec2 e1{b.c.x + b.rx * std::cos(b.a1), b.c.y + b.ry * std::sin(b.a1)};
            // The ends are rounded with the thin radius, which is also the pen width at the top
            // and bottom of a ring, so R's bowl meets its thin bars without a step.
            d = std::min(d, std::min(length(q - e0), length(q - e1)) - kThin);
            continue;
        }
        // Thick at the sides, thin at top and bottom, as a pen would make it.
        float width = kThin + (kThick - kThin) * std::pow(std::fabs(std::cos(ang)), 1.5f);
        d = std::min(d, std::fabs(sdEllipse(q, b.c, b.rx, b.ry)) - width);
    }
    return d;
}

}  // namespace

float letteringWidth(const std::string& text, float height) {
    float w = 0;
    for (char ch : text) {
        const Glyph* g = glyphFor(ch);
        w += (g ? g->width : 0.5f) + kSpacing;
    }
    // The gap after the last letter is not part of the width: "RO" at height 100 gives (0.85 +
    // 0.12 + 0.95) * 100 = 192.
    return (w - kSpacing) * height;
}

Sdf letteringField(const std::string& text, Vec2 origin, float height) {
    struct Placed {
        const Glyph* glyph;
        float x;
    };
    // Shared ownership keeps the layout alive after this function returns, and copies of the field
    // use one list.
    auto placed = std::make_shared<std::vector<Placed>>();
    float x = 0;
    for (char ch : text) {
        const Glyph* g = glyphFor(ch);
        if (g) placed->push_back({g, x});
        x += (g ? g->width : 0.5f) + kSpacing;
    }
    return [placed, origin, height](Vec2 p) {
        Vec2 q = (p - origin) * (1 / height);
        float d = 1e9f;
        for (const Placed& g : *placed) {
            // The margin takes in serifs that overhang a glyph's box. Beyond 0.3 of the cap height
            // to either side a glyph is ignored, so far from the letters the result is just a very
            // large number, not a true distance.
            if (q.x < g.x - 0.3f || q.x > g.x + g.glyph->width + 0.3f) continue;
            d = std::min(d, glyphDistance(*g.glyph, {q.x - g.x, q.y}));
        }
        return d * height;
    };
}

}  // namespace artgen
