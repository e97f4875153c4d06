// SDL2_mixer, loaded the first time a sound must be played or decoded.
//
// The desktop's mixer library brings some thirty codec and sound-server
// libraries of its own (MIDI, MP3, FLAC, JACK, PulseAudio, GLib...). Loading
// them at start-up cost a headless run or a machine without speakers more
// than everything else before the title, for sounds it never plays: a silent
// game reads lengths from file headers and needs no mixer at all.
#pragma once

#include <SDL_mixer.h>

namespace kit::detail {

// The mixer functions the sound bank calls.
// clang-format off
#define MORVAINE_MIXER_FUNCTIONS(X) \
    X(Init) \
    X(Quit) \
    X(OpenAudio) \
    X(CloseAudio) \
    X(QuerySpec) \
    X(AllocateChannels) \
    X(LoadWAV_RW) \
    X(FreeChunk) \
    X(GetChunk) \
    X(PlayChannelTimed) \
    X(HaltChannel) \
    X(Volume) \
    X(Pause) \
    X(Resume) \
    X(LoadMUS_RW) \
    X(FreeMusic) \
    X(MusicDuration) \
    X(PlayMusic) \
    X(PlayingMusic) \
    X(HaltMusic) \
    X(PauseMusic) \
    X(ResumeMusic) \
    X(VolumeMusic) \
    X(GetMusicPosition) \
    X(SetMusicPosition)
// clang-format on

struct MixerLibrary {
#define MORVAINE_MIXER_POINTER(name) decltype(&Mix_##name) name = nullptr;
    MORVAINE_MIXER_FUNCTIONS(MORVAINE_MIXER_POINTER)
#undef MORVAINE_MIXER_POINTER
};

// The mixer, loaded on the first call; null when it cannot be loaded (the
// game then plays silently, as on a machine without a device).
const MixerLibrary* mixerLibrary();

}  // namespace kit::detail
