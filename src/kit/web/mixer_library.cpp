// The page's mixer: the browser build links its own small SDL2_mixer (Ogg
// Vorbis only) into the page, so there is nothing to load.
#include "kit/mixer_library.h"

namespace kit::detail {
namespace {

MixerLibrary linkedMixer() {
    MixerLibrary mixer;
#define MORVAINE_MIXER_BIND(name) mixer.name = &Mix_##name;
    MORVAINE_MIXER_FUNCTIONS(MORVAINE_MIXER_BIND)
#undef MORVAINE_MIXER_BIND
    return mixer;
}

}  // namespace

const MixerLibrary* mixerLibrary() {
    static const MixerLibrary mixer = linkedMixer();
    return &mixer;
}

}  // namespace kit::detail
