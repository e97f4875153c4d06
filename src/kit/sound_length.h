// How long a sound file plays, read from its header without decoding it: a
// game without an audio device still needs every effect's length for its
// clock, and decoding all of them at start-up would cost more than the rest
// of the start-up together.
#pragma once

#include <cstdint>
#include <string>

namespace kit::detail {

// The longest sound the game waits on. A decoded effect is one mixer chunk,
// whose byte count is 32 bits: at the mixer's 44.1 kHz, 16-bit stereo that
// holds 6 h 45 min, so no sound a file can really give plays longer.
inline constexpr std::int64_t kLongestSoundMs = std::int64_t{0xFFFFFFFF} / (44100 * 2 * 2) * 1000;

// The one way a sound's length is computed, whoever measured it: `frames`
// sample frames at `rate` a second in milliseconds, rounded down, without
// overflow; -1 when the rate is 0 or the sound would be longer than
// kLongestSoundMs (a header that says so lies).
std::int64_t soundMilliseconds(std::uint64_t frames, std::uint32_t rate);
// The same for a length the decoder gives in seconds (a piece of music):
// 0 for none, at most kLongestSoundMs.
std::int64_t decodedMilliseconds(double seconds);

// Milliseconds of a PCM WAV or an Ogg Vorbis file (frames * 1000 / rate,
// rounded down, as the decoded sound measures). False for other formats and
// for headers that do not add up, or that claim more than the file's size
// can hold; the caller then decodes to find out.
bool soundLengthFromHeader(const std::string& filePath, std::int64_t& milliseconds);

}  // namespace kit::detail
