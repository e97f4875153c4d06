// The seeded random numbers of the SDL back ends.
//
// The generator is SplitMix64 (Steele, Lea and Flood, 2014): a 64-bit counter
// advanced by 0x9E3779B97F4A7C15 and mixed by two multiply-xorshift rounds.
// randomInt(n) takes the next 64-bit value modulo n + 1. Being fixed here and
// free of the standard library's unspecified distributions, a replay with the
// same seed draws the same numbers on every machine.
#pragma once

#include <cstdint>

namespace kit::detail {

class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed = 0) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0..n inclusive; 0 for n < 0 (without drawing a number).
    int upTo(int n) {
        if (n <= 0) return 0;
        return static_cast<int>(next() % (static_cast<std::uint64_t>(n) + 1));
    }

private:
    std::uint64_t state_;
};

}  // namespace kit::detail
