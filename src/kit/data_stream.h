// Data files handed to SDL's decoders: only plain files inside the data
// folder are opened, and a picture larger than the game could ever show, or
// one that would take the pictures held past their budget, is refused from
// its header, before a byte of it is decoded.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

namespace kit::detail {

// The sides of the largest picture the game loads: many times the 640x480
// screen, far less than the gigabytes a forged header can ask for.
inline constexpr int kLargestPictureSide = 4096;
// Decoded pixels are 4 bytes each.
inline constexpr std::int64_t kPictureBytesPerPixel = 4;
// The decoded pictures a data folder can make the game hold at once: four
// of the largest (64 MB each), or two hundred of the screen's size. The
// shipped game holds about 21 MB at most (a floor's 42 view layers, the
// frames and icons, a monster); every picture at the largest size would be
// gigabytes.
inline constexpr std::int64_t kPictureBudgetBytes =
    4 * std::int64_t{kLargestPictureSide} * kLargestPictureSide * kPictureBytesPerPixel;

// A stream of a plain file (closed with the stream), or null: missing files,
// folders, devices and FIFOs are refused.
SDL_RWops* openFileStream(const std::string& filePath);

// The width and height a PNG or BMP header at the start of `stream`
// declares; false for other formats, which are judged after decoding. The
// stream is back at its start afterwards.
bool declaredPictureSize(SDL_RWops* stream, std::int64_t& width, std::int64_t& height);

inline bool tooLarge(std::int64_t width, std::int64_t height) {
    return width > kLargestPictureSide || height > kLargestPictureSide;
}

}  // namespace kit::detail
