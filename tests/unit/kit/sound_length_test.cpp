// A silent game takes a piece's length from its header; a game with speakers
// asks the mixer. Both must agree to the millisecond, or a recorded session
// would end its music a frame apart on the two.
#include "kit/mixer_library.h"
#include "kit/sound_length.h"
#include "ogg_writer.h"
#include "support/temp_folder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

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

}  // namespace
