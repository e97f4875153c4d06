// Deterministic noise: every picture and sound made from these is the same on
// every run and every machine (integer hashing, no library random numbers).
#pragma once

#include <cmath>
#include <cstdint>

namespace artgen {

inline std::uint32_t hash32(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}
inline std::uint32_t hash2(int x, int y, std::uint32_t seed = 0) {
    return hash32(static_cast<std::uint32_t>(x) * 0x9e3779b1U ^
                  hash32(static_cast<std::uint32_t>(y) + seed * 0x85ebca6bU));
}
// A value in 0..1 for a lattice point.
inline float hashUnit(int x, int y, std::uint32_t seed = 0) { return (hash2(x, y, seed) & 0xffffff) / float(0xffffff); }

// Smooth value noise in 0..1.
inline float valueNoise(float x, float y, std::uint32_t seed = 0) {
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    float fx = x - ix, fy = y - iy;
    float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    float a = hashUnit(ix, iy, seed), b = hashUnit(ix + 1, iy, seed);
    float c = hashUnit(ix, iy + 1, seed), d = hashUnit(ix + 1, iy + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Fractal sum of `octaves` layers of value noise, in 0..1.
inline float fbm(float x, float y, int octaves, std::uint32_t seed = 0) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += valueNoise(x, y, seed + i * 101) * amp;
        norm += amp;
        x *= 2.03f;
        y *= 2.03f;
        amp *= 0.5f;
    }
    return sum / norm;
}

// A small seeded generator for choices made while drawing (positions of books,
// notes of a melody variation ...).
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state(seed * 2654435761U + 1) {}
    std::uint32_t next() { return state = hash32(state + 0x6d2b79f5U); }
    float unit() { return (next() & 0xffffff) / float(0x1000000); }
    float range(float lo, float hi) { return lo + (hi - lo) * unit(); }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }

private:
    std::uint32_t state;
};

}  // namespace artgen
