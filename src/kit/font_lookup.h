// Finds the Japanese Gothic face the game's text is drawn with.
#pragma once

#include <string>

namespace kit::detail {

// The file of a Japanese Gothic face (IPAGothic where installed), found
// through fontconfig; empty when no face on the machine covers Japanese.
std::string findGothicFontFile();

}  // namespace kit::detail
