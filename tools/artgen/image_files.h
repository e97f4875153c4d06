// Writing pictures: PNG with alpha through libpng, and the 24-bit BMP of the
// automap tiles, where pure black is the transparent colour.
#pragma once

#include <string>

#include "canvas.h"

namespace artgen {

// Both create the parent folders and throw std::runtime_error on failure.
void writePng(const std::string& path, const Canvas& picture);
void writeBmp(const std::string& path, const Canvas& picture);

void makeParentFolders(const std::string& path);

}  // namespace artgen
