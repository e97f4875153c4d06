// The page's Gothic face: the one the data folder ships.
#include "kit/font_lookup.h"
#include "kit/platform.h"

namespace kit::detail {

// A page has no fontconfig and no fonts of the machine: only the face the data
// folder ships.
std::string findGothicFontFile() { return dataFilePath("font\\ipag.ttf"); }

}  // namespace kit::detail
