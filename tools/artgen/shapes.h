// Shapes as signed distance functions (negative inside, in pixels) and the
// painters that turn them into smooth-edged, lit pictures. A distance field
// gives anti-aliased edges, outlines and a rounded "inflated" relief for free,
// which is what makes the flat shapes read as lit, solid things.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "canvas.h"

namespace artgen {

struct Vec2 {
    float x = 0, y = 0;
};
inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
inline float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float length(Vec2 a) { return std::sqrt(dot(a, a)); }

// ---- distance functions -------------------------------------------------------

inline float sdCircle(Vec2 p, Vec2 c, float r) { return length(p - c) - r; }
// Good enough near the edge, which is all the painters need.
inline float sdEllipse(Vec2 p, Vec2 c, float rx, float ry) {
    Vec2 q{(p.x - c.x) / rx, (p.y - c.y) / ry};
    float k = length(q);
    return (k - 1) * std::min(rx, ry);
}
inline float sdBox(Vec2 p, Vec2 c, float hw, float hh, float round = 0) {
    float dx = std::fabs(p.x - c.x) - hw + round, dy = std::fabs(p.y - c.y) - hh + round;
    float outside = std::sqrt(std::max(dx, 0.0f) * std::max(dx, 0.0f) + std::max(dy, 0.0f) * std::max(dy, 0.0f));
    return outside + std::min(std::max(dx, dy), 0.0f) - round;
}
// A thick segment whose radius runs from r0 at a to r1 at b (limbs, horns).
inline float sdCapsule(Vec2 p, Vec2 a, Vec2 b, float r0, float r1) {
    Vec2 pa = p - a, ba = b - a;
    float h = std::clamp(dot(pa, ba) / std::max(dot(ba, ba), 1e-6f), 0.0f, 1.0f);
    return length(pa - ba * h) - (r0 + (r1 - r0) * h);
}
float sdPolygon(Vec2 p, const std::vector<Vec2>& poly);

inline float sdUnion(float a, float b) { return std::min(a, b); }
inline float sdSmoothUnion(float a, float b, float k) {
    float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
    return b + (a - b) * h - k * h * (1 - h);
}
inline float sdSubtract(float a, float cut) { return std::max(a, -cut); }

using Sdf = std::function<float(Vec2)>;

// ---- painters -------------------------------------------------------------------

struct Box {
    int x0, y0, x1, y1;  // inclusive-exclusive pixel bounds to visit
};

// Fills the shape with a flat colour (anti-aliased edge).
void fillShape(Canvas& c, Box b, const Sdf& sdf, Rgb colour, float alpha = 1);
// Fills the shape with a colour that varies per point.
void fillShapeWith(Canvas& c, Box b, const Sdf& sdf, const std::function<Rgba(Vec2)>& colourAt);

// The light every solid shape is lit by: a warm key from the upper left in
// front, a cool fill from the lower right, like a torch held by the hero.
struct Lighting {
    float keyX = -0.55f, keyY = -0.65f, keyZ = 0.52f;
    Rgb key{1.0f, 0.93f, 0.80f};
    Rgb fill{0.30f, 0.36f, 0.52f};
    Rgb ambient{0.30f, 0.29f, 0.30f};
    float shine = 0.25f;  // strength of the specular glint
    float gloss = 24.0f;  // its tightness
};

// Paints the shape as a rounded solid: its relief rises over `bevel` pixels
// from the edge, lit by `light`; `albedo` gives the surface colour at a point;
// `outline` darkens a rim of that many pixels.
void paintSolid(Canvas& c, Box b, const Sdf& sdf, float bevel, const std::function<Rgb(Vec2)>& albedo,
                const Lighting& light = Lighting{}, float outline = 1.2f);
inline void paintSolid(Canvas& c, Box b, const Sdf& sdf, float bevel, Rgb albedo, const Lighting& light = Lighting{},
                       float outline = 1.2f) {
    paintSolid(
        c, b, sdf, bevel, [albedo](Vec2) { return albedo; }, light, outline);
}

// A dark soft edge around everything already painted (alpha-based), so that a
// figure stays readable in front of any background.
void addOutline(Canvas& c, Rgb colour, float radius);
// A soft elliptic shadow on the ground, painted under existing pixels.
void groundShadow(Canvas& c, Vec2 centre, float rx, float ry, float strength);

inline Box boxAround(Vec2 c, float rx, float ry) {
    return {int(std::floor(c.x - rx - 3)), int(std::floor(c.y - ry - 3)), int(std::ceil(c.x + rx + 3)),
            int(std::ceil(c.y + ry + 3))};
}
inline Box boxOf(const Canvas& c) { return {0, 0, c.width(), c.height()}; }

}  // namespace artgen
