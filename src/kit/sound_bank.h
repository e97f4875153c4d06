// Sound effects and music through SDL2_mixer, loaded only when needed.
//
// Whether a sound "still plays" is always answered from the kit's own clock
// and the sound's decoded length, never from the audio device: the headless
// run, a silent window and a window with speakers then agree frame for frame,
// which keeps recorded sessions replayable.
#pragma once

#include "kit/kit.h"

#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kit::detail {

struct MixerLibrary;

class SoundBank {
public:
    // `audible`: play on a real device. Otherwise lengths come from the files'
    // headers, and only a file whose header cannot tell opens the mixer on
    // SDL's dummy driver, which decodes without any device.
    SoundBank(Handle& nextHandle, bool audible);
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    bool audible() const { return audible_; }

    Handle loadSound(const std::string& filePath, int voices);
    Handle loadMusic(const std::string& filePath);
    void play(Handle sound, bool loop, std::int64_t nowMs);
    void setLoopStart(Handle music, int milliseconds);
    bool isPlaying(Handle sound, std::int64_t nowMs) const;
    bool free(Handle handle);
    // Once per frame: restarts looping music at its loop position.
    void update();
    // 0..100 each.
    void setVolumes(int music, int sounds);
    // Holds every sound and the music where they are (the game is paused).
    void pause(bool paused);

private:
    struct Sound {
        std::string filePath;
        // Decoded at the device's format on the first play; never without a device.
        Mix_Chunk* chunk = nullptr;
        bool undecodable = false;
        std::int64_t lengthMs = 0;
        std::vector<std::int64_t> voiceEnds;  // clock time each voice ends
        std::vector<int> channels;            // mixer channel of each voice, -1 none
    };
    struct Music {
        Mix_Music* music = nullptr;
        std::int64_t lengthMs = 0;
        std::int64_t endMs = 0;  // clock time a single play ends
        bool started = false;
        bool loop = false;
        int loopStartMs = 0;
    };

    bool openMixer(bool wantDevice);
    // The mixer, opened on the dummy driver if none is open; false when it cannot be.
    bool decodingMixer();

    Handle& nextHandle_;
    const MixerLibrary* mixer_ = nullptr;  // the open mixer; none until needed
    bool audible_ = false;
    int frequency_ = 0, channels_ = 0, bytesPerSample_ = 0;
    std::map<Handle, Sound> sounds_;
    std::map<Handle, Music> music_;
    Handle playingMusic_ = 0;  // the piece on the mixer
    int soundVolume_ = MIX_MAX_VOLUME;
};

}  // namespace kit::detail
