#include "floor_view.h"

#include <cmath>
#include <cstdio>

#include "image_files.h"

namespace artgen {

namespace {

constexpr float kCentre = 160.0f;
constexpr float kDeepest = 3.0f;  // the far end of the blocks two cells ahead

// Sub-pixel sample positions (a rotated grid): smooth edges, calm far textures.
constexpr float kSamples[4][2] = {{0.375f, 0.125f}, {0.875f, 0.375f}, {0.625f, 0.875f}, {0.125f, 0.625f}};

// How much torch light reaches distance Z, and how much of the dark is mixed in.
float lightAt(const FloorTheme& theme, float Z, float X) {
    float near = std::exp(-theme.falloff() * std::max(Z - 0.6f, 0.0f));
    float beyond = 1 - smoothstep(kDeepest, kDeepest + 1.4f, Z);  // past depth 2 lies darkness
    float sideways = 1 / (1 + 0.06f * X * X);
    return near * beyond * sideways;
}

Rgb lit(const FloorTheme& theme, Rgb surface, float Z, float X, float facing) {
    float l = lightAt(theme, Z, X) * facing;
    // Close surfaces take the torch's warm colour, far ones keep their own.
    Rgb tint = mix(Rgb{1, 1, 1}, theme.torch(), clamp01(1.2f - Z * 0.25f));
    return theme.dark() + surface * tint * l;
}

// The door opening on a face, in face coordinates: inside, on the frame, or out.
enum class DoorPart { Outside, Frame, Leaf };
DoorPart doorPart(float u, float v) {
    const float half = 0.27f, spring = 0.64f, rise = 0.17f, band = 0.05f;
    auto inArch = [&](float hw, float top) {
        float du = std::fabs(u - 0.5f);
        if (du > hw || v < 0) return false;
        if (v <= spring) return true;
        float ex = du / hw, ey = (v - spring) / (top - spring);
        return ex * ex + ey * ey <= 1;
    };
    if (inArch(half, spring + rise)) return DoorPart::Leaf;
    if (inArch(half + band, spring + rise + band)) return DoorPart::Frame;
    return DoorPart::Outside;
}

// The leaf of a door: planks, two iron straps with rivets, a ring.
Rgb doorSurface(const FloorTheme& theme, const SurfacePoint& p) {
    DoorPart part = doorPart(p.u, p.v);
    if (part == DoorPart::Frame) {
        Rgb f = theme.doorFrame(p);
        // The frame is a rounded moulding: bright towards the opening's light.
        float du = std::fabs(p.u - 0.5f);
        float edge = std::fabs(du - 0.295f);
        return f * (1.05f - 2.0f * edge);
    }
    Rgb leaf = theme.doorLeaf(p);
    float plank = std::fmod((p.u - 0.23f) / 0.108f + 10, 1.0f);
    if (plank < 0.08f || plank > 0.94f)
        leaf = leaf * 0.45f;  // gaps between planks
    else
        leaf = leaf * (0.9f + 0.2f * plank);  // each plank a little rounded
    Rgb metal = theme.doorMetal();
    for (float strap : {0.16f, 0.50f}) {
        float dv = std::fabs(p.v - strap);
        if (dv < 0.03f) {
            leaf = metal * (1.1f - dv * 12);
            float rivet = std::fmod((p.u - 0.23f) / 0.108f + 10.5f, 1.0f) - 0.5f;
            if (std::fabs(rivet) < 0.12f && dv < 0.012f) leaf = metal * 1.7f;
        }
    }
    float rx = (p.u - 0.62f) / 0.035f, ry = (p.v - 0.36f) / 0.05f;
    float ring = std::sqrt(rx * rx + ry * ry);
    if (ring > 0.7f && ring < 1.0f) leaf = metal * (1.6f - ry * 0.4f);
    // The bottom of the door sits in shadow.
    return leaf * (0.75f + 0.25f * smoothstep(0, 0.3f, p.v));
}

Rgb faceColour(const FloorTheme& theme, const SurfacePoint& p, bool withDoor) {
    Rgb c = (withDoor && doorPart(p.u, p.v) != DoorPart::Outside) ? doorSurface(theme, p) : theme.wall(p);
    // Contact shadow where the wall meets the floor and the ceiling, and a
    // darker seam at the block's vertical edges.
    float ao = 0.55f + 0.45f * smoothstep(0, 0.08f, p.v);
    ao *= 0.8f + 0.2f * smoothstep(0, 0.06f, 1 - p.v);
    float edge = std::min(p.u, 1 - p.u);
    ao *= 0.7f + 0.3f * smoothstep(0, 0.025f, edge);
    return c * ao;
}

// Looks up the face of block (lateral, depth) at screen point (x, y).
bool hitBlock(int lateral, int depth, float x, float y, SurfacePoint& out) {
    const float left = lateral - 1.5f, right = lateral - 0.5f;
    const int blockId = depth * 3 + lateral;
    // The front face, at Z = depth (not seen for the blocks beside the hero).
    if (depth >= 1) {
        float Z = float(depth);
        float X = (x - kCentre) * Z / kFocal;
        float Y = 0.5f - (y - kCentre) * Z / kFocal;
        if (X >= left && X <= right && Y >= 0 && Y <= 1) {
            out = {X, Y, Z, X - left, Y, X + 8, false, blockId};
            return true;
        }
    }
    // The side face that looks into the corridor (blocks to the left and right).
    if (lateral != 1) {
        float Xs = lateral == 0 ? right : left;
        float dx = x - kCentre;
        if (dx * Xs > 0) {
            float Z = kFocal * Xs / dx;
            float Y = 0.5f - (y - kCentre) * Z / kFocal;
            if (Z >= depth && Z <= depth + 1 && Y >= 0 && Y <= 1) {
                float along = Z - depth;
                // Seen from the corridor, u runs from the near edge to the far one
                // on the left and the other way on the right, as the eye reads it.
                float u = lateral == 0 ? along : 1 - along;
                out = {Xs, Y, Z, u, Y, Z + (lateral == 0 ? 0.0f : 20.0f), true, blockId};
                return true;
            }
        }
    }
    return false;
}

Canvas renderBlock(const FloorTheme& theme, int lateral, int depth, bool door) {
    Canvas layer(kViewSize, kViewSize);
    for (int y = 0; y < kViewSize; ++y)
        for (int x = 0; x < kViewSize; ++x) {
            Rgb sum{};
            int hits = 0;
            for (const auto& s : kSamples) {
                SurfacePoint p;
                if (!hitBlock(lateral, depth, x + s[0], y + s[1], p)) continue;
                float facing = p.side ? 0.74f : 1.0f;
                sum = sum + lit(theme, faceColour(theme, p, door), p.Z, p.X, facing);
                ++hits;
            }
            if (hits) layer.set(x, y, sum * (1.0f / hits), hits / 4.0f);
        }
    return layer;
}

// The ceiling (upper half) or the floor (lower half), opaque over its half.
Canvas renderPlane(const FloorTheme& theme, bool ceiling) {
    Canvas layer(kViewSize, kViewSize);
    for (int y = 0; y < kViewSize; ++y) {
        if (ceiling != (y < kViewSize / 2)) continue;
        for (int x = 0; x < kViewSize; ++x) {
            Rgb sum{};
            for (const auto& s : kSamples) {
                float dy = std::fabs(y + s[1] - kCentre);
                if (dy < 0.01f) dy = 0.01f;
                float Z = kFocal * 0.5f / dy;
                float X = (x + s[0] - kCentre) * Z / kFocal;
                if (Z > 12) {
                    sum = sum + theme.dark();
                    continue;
                }
                Rgb surface = ceiling ? theme.ceiling(X, Z) : theme.floor(X, Z);
                sum = sum + lit(theme, surface, Z, X, ceiling ? 0.62f : 0.86f);
            }
            layer.set(x, y, sum * 0.25f, 1);
        }
    }
    return layer;
}

}  // namespace

Rgb litSurface(const FloorTheme& theme, Rgb surface, float Z, float X, float facing) {
    return lit(theme, surface, Z, X, facing);
}

Canvas renderBlockLayer(const FloorTheme& theme, int lateral, int depth, bool door) {
    return renderBlock(theme, lateral, depth, door);
}
Canvas renderPlaneLayer(const FloorTheme& theme, bool ceiling) { return renderPlane(theme, ceiling); }

void writeFloorView(const std::string& folder, const FloorTheme& theme) {
    writePng(folder + "/tenjou.png", renderPlane(theme, true));
    writePng(folder + "/yuka.png", renderPlane(theme, false));
    for (int depth = 0; depth <= 2; ++depth)
        for (int lateral = 0; lateral <= 2; ++lateral) {
            if (lateral == 1 && depth == 0) continue;
            char name[32];
            std::snprintf(name, sizeof name, "/wall_%d_%d.png", lateral, depth);
            writePng(folder + name, renderBlock(theme, lateral, depth, false));
            std::snprintf(name, sizeof name, "/door_%d_%d.png", lateral, depth);
            writePng(folder + name, renderBlock(theme, lateral, depth, true));
        }
}

Canvas renderCorridorPreview(const FloorTheme& theme) {
    Canvas view = renderPlane(theme, true);
    view.draw(renderPlane(theme, false), 0, 0);
    // A corridor turning: walls left near and far, a door ahead, an opening right.
    view.draw(renderBlock(theme, 0, 2, false), 0, 0);
    view.draw(renderBlock(theme, 2, 2, false), 0, 0);
    view.draw(renderBlock(theme, 1, 2, true), 0, 0);
    view.draw(renderBlock(theme, 0, 1, false), 0, 0);
    view.draw(renderBlock(theme, 0, 0, false), 0, 0);
    view.draw(renderBlock(theme, 2, 0, true), 0, 0);
    return view;
}

}  // namespace artgen
