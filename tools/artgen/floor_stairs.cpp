#include "floor_stairs.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "image_files.h"

namespace artgen {

namespace {

constexpr float kCentre = 160.0f;
constexpr float kEyeHeight = 0.5f;
constexpr float kNever = std::numeric_limits<float>::max();
constexpr float kSamples[4][2] = {{0.375f, 0.125f}, {0.875f, 0.375f}, {0.625f, 0.875f}, {0.125f, 0.625f}};

// A flight of this many steps fills a cell, from the floor to the ceiling.
constexpr int kSteps = 6;
// The stairs stand this far inside their cell's edges.
constexpr float kInsetSide = 0.12f, kInsetNear = 0.1f, kInsetFar = 0.06f;

struct Vec {
    float x = 0, y = 0, z = 0;
};

// What a ray met: how far, and which way the surface faces (axis 0 x, 1 y, 2 z).
struct Hit {
    float t = kNever;
    int axis = 0;
    Vec at;
};

// The ray from the eye through screen point (sx, sy); its z component is 1, so t is the distance Z.
Vec rayThrough(float sx, float sy) { return {(sx - kCentre) / kFocal, -(sy - kCentre) / kFocal, 1}; }

Vec along(const Vec& d, float t) { return {d.x * t, kEyeHeight + d.y * t, d.z * t}; }

// The nearest entry of the ray into a box, beyond tMin.
void hitBox(const Vec& d, Vec lo, Vec hi, float tMin, Hit& best) {
    const float o[3] = {0, kEyeHeight, 0}, dir[3] = {d.x, d.y, d.z};
    const float l[3] = {lo.x, lo.y, lo.z}, h[3] = {hi.x, hi.y, hi.z};
    float tNear = -kNever, tFar = kNever;
    int axis = 0;
    for (int a = 0; a < 3; ++a) {
        if (std::fabs(dir[a]) < 1e-7f) {
            if (o[a] < l[a] || o[a] > h[a]) return;
            continue;
        }
        float t1 = (l[a] - o[a]) / dir[a], t2 = (h[a] - o[a]) / dir[a];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tNear) {
            tNear = t1;
            axis = a;
        }
        tFar = std::min(tFar, t2);
    }
    if (tNear > tFar || tNear <= tMin || tNear >= best.t) return;
    best = {tNear, axis, along(d, tNear)};
}

// The cell's extent across (X) and along (Z) the corridor.
struct Cell {
    float x0, x1, z0, z1;
};
Cell cellOf(int lateral, int depth) {
    return {lateral - 1.5f + kInsetSide, lateral - 0.5f - kInsetSide, depth + kInsetNear, depth + 1 - kInsetFar};
}

// A step in the floor's own material: bright treads, risers in their shadow,
// and a lit nosing at every edge, so that even the risers above the eye
// (whose treads cannot be seen) read as steps and never as a wall.
Rgb step(const FloorTheme& theme, const Hit& hit, float stepHeight, float run, float z0) {
    Rgb surface = theme.floor(hit.at.x * 0.7f + 3, hit.at.z * 0.7f + 5);
    if (hit.axis == 1) {
        float intoStep = std::fmod(hit.at.z - z0 + 8 * run, run);
        return surface * (intoStep < run * 0.18f ? 1.55f : 1.15f);
    }
    if (hit.axis == 0) return surface * 0.7f;  // the flight's side
    float intoRiser = std::fmod(std::fabs(hit.at.y) + 8 * stepHeight, stepHeight) / stepHeight;
    float k = 0.5f;
    if (intoRiser > 0.82f)
        k = 1.3f;  // the nosing above
    else if (intoRiser < 0.12f)
        k = 0.3f;  // the shadow where it meets the tread below
    return surface * k;
}

// Stone of a stairwell's walls, in the floor's own colours.
Rgb stone(const FloorTheme& theme, const Hit& hit, const Cell& c, int depth) {
    SurfacePoint p;
    p.X = hit.at.x;
    p.Y = hit.at.y;
    p.Z = hit.at.z;
    p.u = hit.axis == 2 ? (hit.at.x - c.x0) / (c.x1 - c.x0) : hit.at.z - depth;
    p.v = hit.at.y - std::floor(hit.at.y);
    p.worldU = p.u + 40;
    p.side = hit.axis == 0;
    p.blockId = 100 + depth;
    return theme.wall(p);
}

float facingOf(const Hit& hit) { return hit.axis == 1 ? 0.95f : hit.axis == 2 ? 0.82f : 0.62f; }

// A flight rising away from the hero into an opening in the ceiling.
bool stairsUp(const FloorTheme& theme, const Cell& c, const Vec& d, Rgb& out) {
    const float rise = 1.0f / kSteps, run = (c.z1 - c.z0) / kSteps;
    Hit hit;
    for (int k = 0; k < kSteps; ++k) hitBox(d, {c.x0, 0, c.z0 + k * run}, {c.x1, (k + 1) * rise, c.z1}, 0, hit);
    // The opening above the upper half of the flight.
    float tCeiling = d.y > 0 ? (1 - kEyeHeight) / d.y : kNever;
    if (tCeiling < hit.t) {
        Vec at = along(d, tCeiling);
        if (at.x < c.x0 || at.x > c.x1 || at.z < (c.z0 + c.z1) / 2 || at.z > c.z1) return false;
        float rim = std::min({at.x - c.x0, c.x1 - at.x, at.z - (c.z0 + c.z1) / 2, c.z1 - at.z});
        Rgb dark = theme.dark() * 0.5f;
        out = rim < 0.04f ? litSurface(theme, theme.ceiling(at.x, at.z) * 0.6f, at.z, at.x, 0.6f) : dark;
        return true;
    }
    if (hit.t == kNever) return false;
    out = litSurface(theme, step(theme, hit, rise, run, c.z0), hit.at.z, hit.at.x, facingOf(hit));
    return true;
}

// A stairwell in the floor: steps going down away from the hero into the dark.
bool stairsDown(const FloorTheme& theme, const Cell& c, int depth, const Vec& d, Rgb& out) {
    if (d.y >= 0) return false;
    const float tFloor = kEyeHeight / -d.y;
    const Vec entry = along(d, tFloor);
    const float rimWidth = 0.05f;
    const bool inside = entry.x > c.x0 && entry.x < c.x1 && entry.z > c.z0 && entry.z < c.z1;
    if (!inside) {
        // A kerb of the floor's stone around the opening.
        if (entry.x < c.x0 - rimWidth || entry.x > c.x1 + rimWidth || entry.z < c.z0 - rimWidth ||
            entry.z > c.z1 + rimWidth)
            return false;
        out = litSurface(theme, theme.floor(entry.x, entry.z) * 1.25f, entry.z, entry.x, 0.9f);
        return true;
    }
    const float drop = 1.0f / kSteps, run = (c.z1 - c.z0) / kSteps;
    Hit hit;
    for (int k = 0; k < kSteps; ++k) hitBox(d, {c.x0, -2, c.z0 + k * run}, {c.x1, -(k + 1) * drop, c.z1}, tFloor, hit);
    const float stepT = hit.t;
    // The walls of the well, seen from inside.
    auto wall = [&](float t, int axis) {
        if (t <= tFloor || t >= hit.t) return;
        Vec at = along(d, t);
        if (at.y < 0 && at.y > -2) hit = {t, axis, at};
    };
    if (d.x < 0) wall(c.x0 / d.x, 0);
    if (d.x > 0) wall(c.x1 / d.x, 0);
    wall(c.z1, 2);
    if (hit.t == kNever) {
        out = theme.dark();
        return true;
    }
    const bool onStep = hit.t == stepT && hit.axis != 0;
    Rgb colour = onStep ? step(theme, hit, drop, run, c.z0) : stone(theme, hit, c, depth) * 0.8f;
    // Deeper is darker: the torch does not reach the bottom of the well.
    float depthLight = clamp01(1 + hit.at.y * 0.55f);
    out = litSurface(theme, colour * depthLight, hit.at.z, hit.at.x, facingOf(hit));
    return true;
}

// The way out: a stone arch at the far side of the cell, daylight in it.
bool exitArch(const FloorTheme& theme, const Cell& c, const Vec& d, Rgb& out) {
    const float Z = c.z1 - 0.1f;
    const Vec at = along(d, Z);
    const float u = (at.x - c.x0) / (c.x1 - c.x0), v = at.y / 0.92f;
    if (u < 0 || u > 1 || v < 0 || v > 1) return false;
    // The opening: straight sides and a round top; the frame around it.
    auto inArch = [&](float halfWidth, float spring) {
        float du = std::fabs(u - 0.5f);
        if (du > halfWidth || v < 0) return false;
        if (v <= spring) return true;
        float ex = du / halfWidth, ey = (v - spring) / (1 - spring);
        return ex * ex + ey * ey <= 1;
    };
    if (inArch(0.34f, 0.62f) && v < 0.93f) {
        // Sky above a green land, brightest at the horizon: no torch needed.
        Rgb sky = mix(Rgb{0.98f, 0.96f, 0.85f}, Rgb{0.45f, 0.68f, 0.95f}, smoothstep(0.3f, 0.9f, v));
        Rgb land = mix(Rgb{0.30f, 0.52f, 0.22f}, Rgb{0.62f, 0.74f, 0.45f}, smoothstep(0.0f, 0.28f, v));
        out = v < 0.28f ? land : sky;
        return true;
    }
    if (!inArch(0.5f, 0.55f)) return false;
    SurfacePoint p;
    p.X = at.x;
    p.Y = at.y;
    p.Z = Z;
    p.u = u;
    p.v = v;
    p.worldU = u + 60;
    p.blockId = 200;
    // The stones of the arch catch the daylight on their inner edge.
    float glow = 1 + 0.6f * (1 - smoothstep(0, 0.12f, std::fabs(std::fabs(u - 0.5f) - 0.34f)));
    out = litSurface(theme, theme.doorFrame(p) * glow, Z, at.x, 1.0f);
    return true;
}

}  // namespace

Canvas renderFeatureLayer(const FloorTheme& theme, CellFeature feature, int lateral, int depth) {
    Canvas layer(kViewSize, kViewSize);
    const Cell cell = cellOf(lateral, depth);
    for (int y = 0; y < kViewSize; ++y)
        for (int x = 0; x < kViewSize; ++x) {
            Rgb sum{};
            int hits = 0;
            for (const auto& s : kSamples) {
                const Vec d = rayThrough(x + s[0], y + s[1]);
                Rgb c;
                bool seen = false;
                switch (feature) {
                    case CellFeature::StairsUp: seen = stairsUp(theme, cell, d, c); break;
                    case CellFeature::StairsDown: seen = stairsDown(theme, cell, depth, d, c); break;
                    case CellFeature::Exit: seen = exitArch(theme, cell, d, c); break;
                }
                if (!seen) continue;
                sum = sum + c;
                ++hits;
            }
            if (hits) layer.set(x, y, sum * (1.0f / hits), hits / 4.0f);
        }
    return layer;
}

void writeFeatureLayers(const std::string& folder, const FloorTheme& theme) {
    const struct {
        CellFeature feature;
        const char* name;
    } features[] = {
        {CellFeature::StairsUp, "stairs_up"}, {CellFeature::StairsDown, "stairs_down"}, {CellFeature::Exit, "exit"}};
    for (const auto& f : features)
        for (int depth = 0; depth <= 2; ++depth)
            for (int lateral = 0; lateral <= 2; ++lateral) {
                if (lateral == 1 && depth == 0) continue;  // the hero's own cell
                char name[48];
                std::snprintf(name, sizeof name, "/%s_%d_%d.png", f.name, lateral, depth);
                writePng(folder + name, renderFeatureLayer(theme, f.feature, lateral, depth));
            }
}

}  // namespace artgen
