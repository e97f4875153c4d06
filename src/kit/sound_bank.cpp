#include "kit/sound_bank.h"

#include "kit/data_stream.h"
#include "kit/sound_length.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace kit::detail {
namespace {

constexpr std::int64_t kForever = std::numeric_limits<std::int64_t>::max();
constexpr int kMixerChannels = 64;

}  // namespace

SoundBank::SoundBank(Handle& nextHandle, bool wantDevice) : nextHandle_(nextHandle) {
    if (wantDevice && openMixer(true)) {
        audible_ = true;
        return;
    }
    openMixer(false);
}

bool SoundBank::openMixer(bool wantDevice) {
    if (!wantDevice) {
        // SDL's dummy driver accepts any format and plays to nowhere; the
        // mixer needs an open "device" before it decodes anything.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Uint16 format = 0;
    Mix_QuerySpec(&frequency_, &format, &channels_);
    bytesPerSample_ = SDL_AUDIO_BITSIZE(format) / 8;
    Mix_AllocateChannels(kMixerChannels);
    mixerOpen_ = true;
    return true;
}

SoundBank::~SoundBank() {
    if (mixerOpen_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    for (auto& [handle, sound] : sounds_)
        if (sound.chunk) Mix_FreeChunk(sound.chunk);
    for (auto& [handle, music] : music_) Mix_FreeMusic(music.music);
    if (mixerOpen_) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

Handle SoundBank::loadSound(const std::string& filePath, int voices) {
    if (!mixerOpen_) return -1;
    // Only a plain file inside the data folder is read at all: a FIFO or a
    // device would block or never end.
    SDL_RWops* probe = openFileStream(filePath);
    if (!probe) return -1;
    SDL_RWclose(probe);
    Sound sound;
    sound.filePath = filePath;
    // The header tells the length; the samples wait until a device plays them.
    if (!soundLengthFromHeader(filePath, sound.lengthMs)) {
        SDL_RWops* stream = openFileStream(filePath);
        Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
        if (!chunk) return -1;
        sound.chunk = chunk;
        const std::int64_t bytesPerSecond = std::int64_t{frequency_} * channels_ * bytesPerSample_;
        sound.lengthMs = bytesPerSecond > 0 ? std::int64_t{chunk->alen} * 1000 / bytesPerSecond : 0;
    }
    sound.voiceEnds.assign(std::max(voices, 1), 0);
    sound.channels.assign(sound.voiceEnds.size(), -1);
    Handle handle = nextHandle_++;
    sounds_[handle] = std::move(sound);
    return handle;
}

Handle SoundBank::loadMusic(const std::string& filePath) {
    if (!mixerOpen_) return -1;
    SDL_RWops* file = openFileStream(filePath);
    if (!file) return -1;
    // The piece keeps the stream and closes it when it is freed.
    Mix_Music* stream = Mix_LoadMUS_RW(file, 1);
    if (!stream) return -1;
    Music music;
    music.music = stream;
    double seconds = Mix_MusicDuration(stream);
    music.lengthMs = seconds > 0 ? static_cast<std::int64_t>(seconds * 1000.0) : 0;
    Handle handle = nextHandle_++;
    music_[handle] = music;
    return handle;
}

void SoundBank::play(Handle handle, bool loop, std::int64_t nowMs) {
    if (auto found = sounds_.find(handle); found != sounds_.end()) {
        Sound& sound = found->second;
        // A free voice, or else the one that started first gives way.
        auto voice = std::min_element(sound.voiceEnds.begin(), sound.voiceEnds.end());
        std::size_t k = static_cast<std::size_t>(voice - sound.voiceEnds.begin());
        *voice = loop ? kForever : nowMs + sound.lengthMs;
        if (audible_ && !sound.chunk && !sound.undecodable) {
            // One effect of a second or so decodes in about a millisecond.
            if (SDL_RWops* stream = openFileStream(sound.filePath)) sound.chunk = Mix_LoadWAV_RW(stream, 1);
            sound.undecodable = sound.chunk == nullptr;
        }
        if (audible_ && sound.chunk) {
            if (sound.channels[k] >= 0 && Mix_GetChunk(sound.channels[k]) == sound.chunk)
                Mix_HaltChannel(sound.channels[k]);
            sound.channels[k] = Mix_PlayChannel(-1, sound.chunk, loop ? -1 : 0);
            if (sound.channels[k] >= 0) Mix_Volume(sound.channels[k], soundVolume_);
        }
        return;
    }
    auto found = music_.find(handle);
    if (found == music_.end()) return;
    Music& music = found->second;
    music.started = true;
    music.loop = loop;
    music.endMs = loop ? kForever : nowMs + music.lengthMs;
    if (audible_) {
        // A piece with a loop position plays once and is restarted at that
        // position by update(); one without loops seamlessly in the mixer.
        Mix_PlayMusic(music.music, loop && music.loopStartMs == 0 ? -1 : 0);
        playingMusic_ = handle;
    }
}

void SoundBank::setLoopStart(Handle handle, int milliseconds) {
    auto found = music_.find(handle);
    if (found == music_.end()) return;
    Music& music = found->second;
    music.loopStartMs = std::max(milliseconds, 0);
    // Already looping seamlessly in the mixer: from now on loop by hand.
    if (audible_ && playingMusic_ == handle && music.loop && music.loopStartMs > 0 && Mix_PlayingMusic()) {
        double position = Mix_GetMusicPosition(music.music);
        Mix_PlayMusic(music.music, 0);
        if (position > 0) Mix_SetMusicPosition(position);
    }
}

bool SoundBank::isPlaying(Handle handle, std::int64_t nowMs) const {
    if (auto found = sounds_.find(handle); found != sounds_.end())
        return std::any_of(found->second.voiceEnds.begin(), found->second.voiceEnds.end(),
                           [nowMs](std::int64_t end) { return end > nowMs; });
    if (auto found = music_.find(handle); found != music_.end())
        return found->second.started && found->second.endMs > nowMs;
    return false;
}

bool SoundBank::free(Handle handle) {
    if (auto found = sounds_.find(handle); found != sounds_.end()) {
        if (audible_)
            for (int channel : found->second.channels)
                if (channel >= 0 && found->second.chunk && Mix_GetChunk(channel) == found->second.chunk)
                    Mix_HaltChannel(channel);
        if (found->second.chunk) Mix_FreeChunk(found->second.chunk);
        sounds_.erase(found);
        return true;
    }
    if (auto found = music_.find(handle); found != music_.end()) {
        if (playingMusic_ == handle) {
            Mix_HaltMusic();
            playingMusic_ = 0;
        }
        Mix_FreeMusic(found->second.music);  // also halts it if it still plays
        music_.erase(found);
        return true;
    }
    return false;
}

void SoundBank::update() {
    if (!audible_ || playingMusic_ == 0 || Mix_PlayingMusic()) return;
    auto found = music_.find(playingMusic_);
    if (found == music_.end() || !found->second.loop || found->second.loopStartMs == 0) return;
    Mix_PlayMusic(found->second.music, 0);
    Mix_SetMusicPosition(found->second.loopStartMs / 1000.0);
}

void SoundBank::pause(bool paused) {
    if (!audible_) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

void SoundBank::setVolumes(int music, int sounds) {
    soundVolume_ = std::clamp(sounds, 0, 100) * MIX_MAX_VOLUME / 100;
    if (!mixerOpen_) return;
    Mix_VolumeMusic(std::clamp(music, 0, 100) * MIX_MAX_VOLUME / 100);
    Mix_Volume(-1, soundVolume_);
}

}  // namespace kit::detail
