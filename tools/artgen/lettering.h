// Capital letters drawn from strokes, for the words painted into pictures
// (the title). Thick and thin strokes with serifs, as a distance field.
#pragma once

#include <string>

#include "shapes.h"

namespace artgen {

// The distance field of `text` (capital letters A-Z that the title uses, and
// spaces) with its cap height `height` and its top-left corner at `origin`.
Sdf letteringField(const std::string& text, Vec2 origin, float height);
// The width `text` takes at that height.
float letteringWidth(const std::string& text, float height);

}  // namespace artgen
