// The six floors of the castle, each with its own stone, light and colours.
#pragma once

#include "floor_view.h"

namespace artgen {

inline constexpr int kFloorCount = 6;

// Floor 1 grey granite, 2 red-brown brick, 3 panelled wood and books, 4 mossy
// stone, 5 white marble, 6 dark red and gold. `floor` runs 1..6.
const FloorTheme& floorTheme(int floor);

// Colours of the automap tiles of a floor.
struct MapColours {
    Rgb wall, open, door;
};
MapColours mapColours(int floor);

}  // namespace artgen
