// The desktop's mixer: the system's SDL2_mixer, loaded on first use.
#include "kit/mixer_library.h"

#include <SDL.h>

#include <cstdio>

namespace kit::detail {

namespace {

constexpr const char* kMixerFile = "libSDL2_mixer-2.0.so.0";

// Null unless every function is found: a mixer of another version is no mixer.
const MixerLibrary* loadMixer(MixerLibrary& mixer) {
    void* library = SDL_LoadObject(kMixerFile);
    if (!library) {
        std::fprintf(stderr, "morvaine: %s cannot be loaded (%s); playing silently\n", kMixerFile, SDL_GetError());
        return nullptr;
    }
    bool complete = true;
#define MORVAINE_MIXER_FIND(name)                                                                 \
    mixer.name = reinterpret_cast<decltype(mixer.name)>(SDL_LoadFunction(library, "Mix_" #name)); \
    complete = complete && mixer.name != nullptr;
    MORVAINE_MIXER_FUNCTIONS(MORVAINE_MIXER_FIND)
#undef MORVAINE_MIXER_FIND
    if (!complete) {
        std::fprintf(stderr, "morvaine: %s lacks a function the game needs; playing silently\n", kMixerFile);
        SDL_UnloadObject(library);
        return nullptr;
    }
    // Kept loaded to the end: the mixer's threads may run until the process exits.
    return &mixer;
}

}  // namespace

const MixerLibrary* mixerLibrary() {
    static MixerLibrary mixer;
    static const MixerLibrary* const loaded = loadMixer(mixer);
    return loaded;
}

}  // namespace kit::detail
