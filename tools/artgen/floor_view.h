// The first-person view of a floor: every layer of the corridor (ceiling,
// floor, and the wall and door faces of the eight blocks around the hero)
// rendered from one camera, so that the game's painter's order (ceiling, floor,
// then depth 2, 1, 0, each left, right, ahead) composes a correct corridor.
//
// The camera stands at the back edge of the hero's cell, eye at half the wall
// height, looking down the corridor. A cell is one unit square; the block at
// lateral L (0 left, 1 ahead, 2 right) and depth D spans X in [L - 1.5, L - 0.5]
// and Z in [D, D + 1]. Screen x = 160 + f X / Z, y = 160 - f (Y - 0.5) / Z with
// f = 192: the block one cell ahead shows a 192-pixel square face, the one two
// cells ahead a 96-pixel face, and the space beyond depth 2 sinks into the dark.
#pragma once

#include <string>

#include "canvas.h"

namespace artgen {

inline constexpr int kViewSize = 320;
inline constexpr float kFocal = 192.0f;

// A point on a surface of the corridor.
struct SurfacePoint {
    float X = 0, Y = 0, Z = 0;  // world position: lateral, height (0 floor, 1 ceiling), distance
    float u = 0, v = 0;         // on a block face: across (0..1) and up (0..1)
    float worldU = 0;           // across, continuous over neighbouring faces
    bool side = false;          // a side face (seen at a slant) rather than a front face
    int blockId = 0;            // which block, for per-block variation
};

// The look of one floor. Colours returned are surface colours with their own
// relief already shaded in; the renderer adds the torch light and the dark.
class FloorTheme {
public:
    virtual ~FloorTheme() = default;
    virtual Rgb wall(const SurfacePoint& p) const = 0;
    virtual Rgb floor(float X, float Z) const = 0;
    virtual Rgb ceiling(float X, float Z) const = 0;
    // The door set into a block face; `frame` is the surround, `wood` the leaf.
    virtual Rgb doorFrame(const SurfacePoint& p) const = 0;
    virtual Rgb doorLeaf(const SurfacePoint& p) const = 0;
    virtual Rgb doorMetal() const = 0;
    // The torch light's colour and the colour of the dark far away.
    virtual Rgb torch() const { return {1.0f, 0.92f, 0.80f}; }
    virtual Rgb dark() const { return {0.015f, 0.014f, 0.02f}; }
    // How quickly the light fades with distance (per cell).
    virtual float falloff() const { return 0.62f; }
};

// A surface colour under the torch at distance Z and lateral X; `facing`
// darkens surfaces seen at a slant.
Rgb litSurface(const FloorTheme& theme, Rgb surface, float Z, float X, float facing);

// Writes wall_L_D.png, door_L_D.png, tenjou.png and yuka.png for one floor.
void writeFloorView(const std::string& folder, const FloorTheme& theme);

// The layer of one block (lateral 0..2, depth 0..2), 320 x 320, clear where
// the block is not; and the ceiling or floor layer, opaque over its half.
Canvas renderBlockLayer(const FloorTheme& theme, int lateral, int depth, bool door);
Canvas renderPlaneLayer(const FloorTheme& theme, bool ceiling);

// The layers composed as the game composes them, for looking at by eye.
Canvas renderCorridorPreview(const FloorTheme& theme);

}  // namespace artgen
