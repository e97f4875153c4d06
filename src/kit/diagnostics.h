// Figures the kit keeps about itself, for tests and the benchmark.
#pragma once

#include "kit/kit.h"

#include <cstdint>

namespace kit {

struct KitCounters {
    std::int64_t textRenders = 0;   // texts rendered into glyphs (cache misses)
    std::int64_t textDraws = 0;     // texts drawn, from the cache or not
    std::int64_t cachedTexts = 0;   // rendered texts held now
};

// The current back end's figures; all zero for the recording back end.
KitCounters kitCounters();

// One pixel of the back buffer; false outside it and for the recording back end.
bool backBufferPixel(int x, int y, Color& color);

}  // namespace kit
