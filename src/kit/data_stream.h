// Data files handed to SDL's decoders: only plain files inside the data
// folder are opened, and a picture larger than the game could ever show is
// refused from its header, before a byte of it is decoded.
#pragma once

#include <SDL.h>

#include <string>

namespace kit::detail {

// The sides of the largest picture the game loads: many times the 640x480
// screen, far less than the gigabytes a forged header can ask for.
inline constexpr int kLargestPictureSide = 4096;

// A stream of a plain file (closed with the stream), or null: missing files,
// folders, devices and FIFOs are refused.
SDL_RWops* openFileStream(const std::string& filePath);

// True when a PNG or BMP header at the start of `stream` declares a picture
// wider or taller than kLargestPictureSide. The stream is back at its start
// afterwards. Other formats are judged after decoding.
bool headerDeclaresTooLarge(SDL_RWops* stream);

inline bool tooLarge(int width, int height) { return width > kLargestPictureSide || height > kLargestPictureSide; }

}  // namespace kit::detail
