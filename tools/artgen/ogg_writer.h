// Ogg Vorbis files through libvorbisenc: mono, fixed stream serial numbers, so
// the same samples give the same bytes on every run.
#pragma once

#include <string>
#include <vector>

namespace artgen {

inline constexpr int kSampleRate = 22050;

// Writes `samples` (mono, -1..1) at kSampleRate; quality -0.1..1 (Vorbis VBR).
// Throws std::runtime_error on failure.
void writeOgg(const std::string& path, const std::vector<float>& samples, float quality);

}  // namespace artgen
