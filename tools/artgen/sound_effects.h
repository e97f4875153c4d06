// The 21 sound effects, sound/se01.ogg .. se21.ogg, by their numbers.
#pragma once

#include <vector>

namespace artgen {

inline constexpr int kSoundEffectCount = 21;

// Mono samples at kSampleRate for effect `number` (1..21).
std::vector<float> renderSoundEffect(int number);

}  // namespace artgen
