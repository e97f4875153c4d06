/*
 * Reduces a picture by averaging square blocks of pixels into one; leftover columns and rows at
 * the right and bottom are dropped.
 */
#include "canvas.h"

namespace artgen {

Canvas Canvas::shrink(int factor) const {
    Canvas out(w / factor, h / factor);
    const float n = float(factor * factor);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < factor; ++j)
                for (int i = 0; i < factor; ++i) {
                    const Rgba& p = at(x * factor + i, y * factor + j);
                    // Weighting by alpha keeps clear pixels out of the colour: one opaque red
                    // among three clear gives red at alpha 0.25.
                    r += p.r * p.a;
                    g += p.g * p.a;
                    b += p.b * p.a;
                    a += p.a;
                }
            Rgba& d = out.at(x, y);
            d.a = a / n;
            if (a > 0) d = {r / a, g / a, b / a, a / n};
        }
    return out;
}

}  // namespace artgen
