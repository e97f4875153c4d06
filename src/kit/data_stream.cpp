/*
 * Opens a data file as an SDL stream and reads a picture's size from its first bytes, so that the
 * caller can refuse it before decoding. The same stream then goes on to the decoder.
 */
#include "kit/data_stream.h"

#include "kit/platform.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace kit::detail {
namespace {

std::uint32_t bigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Signed, because BMP heights can be negative: bytes 20 FE FF FF give -480.
std::int32_t littleEndian32(const unsigned char* p) {
    return static_cast<std::int32_t>(std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
                                     (std::uint32_t{p[3]} << 24));
}

}  // namespace

SDL_RWops* openFileStream(const std::string& filePath) {
    const int fd = openRegularFile(filePath);
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, "rb");
    if (!file) {
        ::close(fd);
        return nullptr;
    }
    // SDL_TRUE makes the stream close the file; if no stream was made, that is still to be done
    // here.
    SDL_RWops* stream = SDL_RWFromFP(file, SDL_TRUE);
    if (!stream) std::fclose(file);
    return stream;
}

bool declaredPictureSize(SDL_RWops* stream, std::int64_t& width, std::int64_t& height) {
    unsigned char header[26] = {};
    const std::size_t got = SDL_RWread(stream, header, 1, sizeof header);
    // The decoder needs the stream from its first byte, whatever was recognised.
    SDL_RWseek(stream, 0, RW_SEEK_SET);
    static const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // PNG: the signature, then the IHDR chunk with width and height first.
    if (got >= 24 && std::memcmp(header, kPngSignature, 8) == 0 && std::memcmp(header + 12, "IHDR", 4) == 0) {
        width = bigEndian32(header + 16);
        height = bigEndian32(header + 20);
        return true;
    }
    // BMP with an info header: width, then height (negative for top-down rows).
    if (got >= 26 && header[0] == 'B' && header[1] == 'M' && littleEndian32(header + 14) >= 40) {
        // Widened to 64 bits first, so even -2147483648 has a positive counterpart.
        width = std::llabs(littleEndian32(header + 18));
        height = std::llabs(littleEndian32(header + 22));
        return true;
    }
    return false;
}

}  // namespace kit::detail
