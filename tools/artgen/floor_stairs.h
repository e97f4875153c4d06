// Stairs up, stairs down and the castle's way out, standing in a cell of the
// first-person view. Each is one layer per view slot, drawn with the same
// camera as the walls (see floor_view.h) and in the floor's own stone, so the
// game lays it where a wall would stand and the painter's order holds.
#pragma once

#include <string>

#include "floor_view.h"

namespace artgen {

enum class CellFeature { StairsUp, StairsDown, Exit };

// The layer of the feature in the cell at lateral 0..2, depth 0..2: 320 x 320,
// clear wherever the feature is not.
Canvas renderFeatureLayer(const FloorTheme& theme, CellFeature feature, int lateral, int depth);

// Writes stairs_up_L_D.png, stairs_down_L_D.png and exit_L_D.png for every
// slot but the hero's own cell.
void writeFeatureLayers(const std::string& folder, const FloorTheme& theme);

}  // namespace artgen
