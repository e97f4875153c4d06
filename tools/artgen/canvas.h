// A floating-point RGBA picture and the few painting operations every
// generated picture is built from. Colours are straight (not premultiplied)
// sRGB values in 0..1; nothing here knows about files.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen {

struct Rgb {
    float r = 0, g = 0, b = 0;
};
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

inline Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgb operator-(Rgb a, Rgb b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
inline Rgb operator*(Rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }
inline Rgb operator*(Rgb a, Rgb b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }
inline Rgb mix(Rgb a, Rgb b, float t) { return a + (b - a) * t; }
inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float smoothstep(float e0, float e1, float x) {
    float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
// A colour from 0..255 components, the way palettes are easiest to write.
inline Rgb rgb8(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }

class Canvas {
public:
    Canvas(int width, int height) : w(width), h(height), px(static_cast<size_t>(width) * height) {}

    int width() const { return w; }
    int height() const { return h; }
    Rgba& at(int x, int y) { return px[static_cast<size_t>(y) * w + x]; }
    const Rgba& at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }

    // Lays colour c with opacity `alpha` over what is there ("over" compositing).
    void blend(int x, int y, Rgb c, float alpha) {
        if (!inside(x, y) || alpha <= 0) return;
        alpha = std::min(alpha, 1.0f);
        Rgba& d = at(x, y);
        float outA = alpha + d.a * (1 - alpha);
        if (outA <= 0) return;
        float keep = d.a * (1 - alpha);
        d.r = (c.r * alpha + d.r * keep) / outA;
        d.g = (c.g * alpha + d.g * keep) / outA;
        d.b = (c.b * alpha + d.b * keep) / outA;
        d.a = outA;
    }
    void set(int x, int y, Rgb c, float alpha = 1) {
        if (inside(x, y)) at(x, y) = {c.r, c.g, c.b, alpha};
    }
    // Lays a whole picture over this one with its top-left corner at (ox, oy).
    void draw(const Canvas& src, int ox, int oy) {
        for (int y = 0; y < src.h; ++y)
            for (int x = 0; x < src.w; ++x) {
                const Rgba& s = src.at(x, y);
                blend(ox + x, oy + y, {s.r, s.g, s.b}, s.a);
            }
    }
    // Box-filtered copy shrunk by a whole factor: pictures drawn large and
    // reduced get smooth edges.
    Canvas shrink(int factor) const;

private:
    int w, h;
    std::vector<Rgba> px;
};

}  // namespace artgen
