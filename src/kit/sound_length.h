// How long a sound file plays, read from its header without decoding it: a
// game without an audio device still needs every effect's length for its
// clock, and decoding all of them at start-up would cost more than the rest
// of the start-up together.
#pragma once

#include <cstdint>
#include <string>

namespace kit::detail {

// Milliseconds of a PCM WAV or an Ogg Vorbis file (frames * 1000 / rate,
// rounded down, as the decoded sound measures). False for other formats and
// for headers that do not add up; the caller then decodes to find out.
bool soundLengthFromHeader(const std::string& filePath, std::int64_t& milliseconds);

}  // namespace kit::detail
