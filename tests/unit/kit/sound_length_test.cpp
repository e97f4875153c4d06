// A silent game takes a piece's length from its header; a game with speakers
// asks the mixer. Both must agree to the millisecond, or a recorded session
// would end its music a frame apart on the two.
#include "kit/mixer_library.h"
#include "kit/sound_bank.h"
#include "kit/sound_length.h"
#include "ogg_writer.h"
#include "support/temp_folder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>

namespace {

using kit::detail::kLongestSoundMs;

// Ogg's page check sum: CRC-32 with the polynomial 0x04C11DB7, unreflected,
// over the page with its own check-sum field as zeros.
std::uint32_t oggChecksum(const std::string& page) {
    std::uint32_t crc = 0;
    for (const char byte : page) {
        crc ^= static_cast<std::uint32_t>(static_cast<unsigned char>(byte)) << 24;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

// Puts `frames` as the granule position of the file's last page, with a
// check sum that fits: a header that lies about the length, which a decoder
// still reads whole.
void claimFrames(const std::string& path, std::uint64_t frames) {
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    const std::size_t last = bytes.rfind("OggS");
    ASSERT_NE(last, std::string::npos);
    for (int k = 0; k < 8; ++k) bytes[last + 6 + k] = static_cast<char>((frames >> (8 * k)) & 0xFF);
    for (int k = 0; k < 4; ++k) bytes[last + 22 + k] = 0;
    const std::uint32_t crc = oggChecksum(bytes.substr(last));
    for (int k = 0; k < 4; ++k) bytes[last + 22 + k] = static_cast<char>((crc >> (8 * k)) & 0xFF);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(SoundLength, AnOggHeaderGivesTheLengthTheMixerDecodes) {
    const kit::detail::MixerLibrary* mixer = kit::detail::mixerLibrary();
    ASSERT_NE(mixer, nullptr);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
    ASSERT_EQ(mixer->OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0);
    TempFolder folder;
    // A single sample, exactly one second, a second and a sample, and a length
    // whose milliseconds are not whole.
    for (const int samples : {1, artgen::kSampleRate, artgen::kSampleRate + 1, 33333}) {
        SCOPED_TRACE(samples);
        const std::string path = folder.file(std::to_string(samples) + ".ogg");
        artgen::writeOgg(path, std::vector<float>(static_cast<std::size_t>(samples), 0.25f), 0.3f);
        std::int64_t fromHeader = -1;
        ASSERT_TRUE(kit::detail::soundLengthFromHeader(path, fromHeader));
        EXPECT_EQ(fromHeader, std::int64_t{samples} * 1000 / artgen::kSampleRate);
        Mix_Music* piece = mixer->LoadMUS_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(fromHeader, static_cast<std::int64_t>(mixer->MusicDuration(piece) * 1000.0));
        mixer->FreeMusic(piece);
    }
    mixer->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST(SoundLength, MillisecondsNeverOverflowAndStopAtTheLongestSound) {
    struct Case {
        const char* name;
        std::uint64_t frames;
        std::uint32_t rate;
        std::int64_t milliseconds;
    };
    constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
    const Case cases[] = {
        {"one second", 44100, 44100, 1000},
        {"rounded down", 33333, 22050, 1511},
        {"none", 0, 22050, 0},
        {"no rate", 100, 0, -1},
        {"the longest sound", static_cast<std::uint64_t>(kLongestSoundMs), 1000, kLongestSoundMs},
        {"a millisecond longer", static_cast<std::uint64_t>(kLongestSoundMs) + 1, 1000, -1},
        // Once multiplied by 1000 in 64 signed bits these wrapped round.
        {"2^62 frames", std::uint64_t{1} << 62, 44100, -1},
        {"every frame there is", kMost, 1, -1},
        {"every frame there is, fast", kMost, 0xFFFFFFFF, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kit::detail::soundMilliseconds(c.frames, c.rate), c.milliseconds);
    }
    EXPECT_EQ(kit::detail::decodedMilliseconds(1.5), 1500);
    EXPECT_EQ(kit::detail::decodedMilliseconds(0), 0);
    EXPECT_EQ(kit::detail::decodedMilliseconds(-1), 0);
    EXPECT_EQ(kit::detail::decodedMilliseconds(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(kit::detail::decodedMilliseconds(1e300), kLongestSoundMs);
}

// A jingle whose last page claims more than its file could hold: the header
// is not believed, and the decoder's own length is what a scene waits for
// (the encounter and the return home wait for their sounds to end).
TEST(SoundLength, ALyingLastPageIsMeasuredByTheDecoder) {
    TempFolder folder;
    const int samples = artgen::kSampleRate / 2;  // half a second
    const std::int64_t realMs = 500;
    for (const std::uint64_t claimed : {std::uint64_t{1} << 62, std::uint64_t{1} << 40, std::uint64_t{50'000'000},
                                        std::numeric_limits<std::uint64_t>::max() / 2}) {
        SCOPED_TRACE(claimed);
        const std::string path = folder.file("jingle.ogg");
        artgen::writeOgg(path, std::vector<float>(static_cast<std::size_t>(samples), 0.25f), 0.3f);
        claimFrames(path, claimed);
        std::int64_t fromHeader = -1;
        EXPECT_FALSE(kit::detail::soundLengthFromHeader(path, fromHeader));

        kit::Handle nextHandle = 1;
        kit::detail::SoundBank sounds(nextHandle, false);
        const kit::Handle jingle = sounds.loadSound(path, 3);
        ASSERT_GT(jingle, 0);
        sounds.play(jingle, false, 1000);
        // Without the true end to cut at, the decoder keeps the last block's
        // padding too: a few hundredths of a second at most.
        EXPECT_TRUE(sounds.isPlaying(jingle, 1000 + realMs - 20));
        EXPECT_FALSE(sounds.isPlaying(jingle, 1000 + realMs + 100));
    }
}

}  // namespace
