// A sound's length as its header tells it (a WAV's chunks, an Ogg Vorbis
// file's last page): whatever the file holds, the length is refused or lies
// between nothing and the longest sound the game waits on, and never more
// than the file's size could hold.
#include "fuzz_support.h"

#include "kit/sound_length.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::writeDataFile("sound/fuzz.snd", fuzzing::asString(data, size));
    std::int64_t milliseconds = -1;
    if (!kit::detail::soundLengthFromHeader(fuzzing::dataFolder() + "/sound/fuzz.snd", milliseconds)) return 0;
    if (milliseconds < 0 || milliseconds > kit::detail::kLongestSoundMs) fuzzing::fail("a length out of bounds");
    // A WAV's bytes hold at least one byte a frame, an Ogg file's at least a
    // frame per 4096 in a packet of two bytes; at one frame a second.
    const auto mostSeconds = static_cast<std::int64_t>(size) * 2048;
    if (milliseconds / 1000 > mostSeconds) fuzzing::fail("a length the file cannot hold");
    return 0;
}
