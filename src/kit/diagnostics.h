// Figures the kit keeps about itself, for tests and the benchmark.
#pragma once

#include "kit/kit.h"

#include <cstdint>

namespace kit {

struct KitCounters {
    std::int64_t textRenders = 0;    // texts rendered into glyphs (cache misses)
    std::int64_t textDraws = 0;      // texts drawn, from the cache or not
    std::int64_t cachedTexts = 0;    // rendered texts held now
    std::int64_t stacksBlended = 0;  // picture stacks blended afresh
    std::int64_t stacksCopied = 0;   // picture stacks copied as blended before
    std::int64_t framesSent = 0;     // window: frames sent to the display (an unchanged one is not)
};

// The current back end's figures; all zero for the probe back end.
KitCounters kitCounters();

// The window waits for the next 1/60 s after each frame unless the benchmark
// turns that off, to measure frames back to back. Other back ends never wait.
void setFramePacing(bool on);

// Bytes of pictures, blended stacks and rendered texts the back end holds now;
// 0 for the probe back end.
std::int64_t heldPictureBytes();

// One pixel of the back buffer; false outside it and for the probe back end.
bool backBufferPixel(int x, int y, Color& color);

}  // namespace kit
