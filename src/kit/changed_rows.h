// The band of rows in which a picture differs from the one shown before it:
// the window compares, keeps and uploads only that band.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace kit::detail {

struct RowBand {
    int first = 0;
    int end = 0;  // one past the last changed row; first == end: nothing changed
    bool empty() const { return first == end; }
};

// Rows of `rowBytes` bytes, `height` of them, each picture with its own pitch.
inline RowBand changedRows(const std::uint8_t* now, std::ptrdiff_t nowPitch, const std::uint8_t* before,
                           std::ptrdiff_t beforePitch, std::size_t rowBytes, int height) {
    auto same = [&](int y) { return std::memcmp(now + y * nowPitch, before + y * beforePitch, rowBytes) == 0; };
    RowBand band{0, height};
    while (band.first < band.end && same(band.first)) ++band.first;
    while (band.end > band.first && same(band.end - 1)) --band.end;
    return band;
}

}  // namespace kit::detail
