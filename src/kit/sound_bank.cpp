#include "kit/sound_bank.h"

#include "kit/data_stream.h"
#include "kit/mixer_library.h"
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
    // Without a device the mixer waits until a file's header cannot tell its length.
    audible_ = wantDevice && openMixer(true);
}

bool SoundBank::decodingMixer() {
    if (!mixer_) openMixer(false);
    return mixer_ != nullptr;
}

bool SoundBank::openMixer(bool wantDevice) {
    const MixerLibrary* mixer = mixerLibrary();
    if (!mixer) return false;
    if (!wantDevice) {
        // SDL's dummy driver accepts any format and plays to nowhere; the
        // mixer needs an open "device" before it decodes anything.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    mixer->Init(MIX_INIT_OGG);
    if (mixer->OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Uint16 format = 0;
    mixer->QuerySpec(&frequency_, &format, &channels_);
    bytesPerSample_ = SDL_AUDIO_BITSIZE(format) / 8;
    mixer->AllocateChannels(kMixerChannels);
    mixer_ = mixer;
    return true;
}

SoundBank::~SoundBank() {
    // Only the mixer makes chunks and pieces: with none open there is nothing to free.
    if (!mixer_) return;
    mixer_->HaltChannel(-1);
    mixer_->HaltMusic();
    for (auto& [handle, sound] : sounds_)
        if (sound.chunk) mixer_->FreeChunk(sound.chunk);
    for (auto& [handle, music] : music_)
        if (music.music) mixer_->FreeMusic(music.music);
    mixer_->CloseAudio();
    mixer_->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Handle SoundBank::loadSound(const std::string& filePath, int voices) {
    // Only a plain file inside the data folder is read at all: a FIFO or a
    // device would block or never end.
    SDL_RWops* probe = openFileStream(filePath);
    if (!probe) return -1;
    SDL_RWclose(probe);
    Sound sound;
    sound.filePath = filePath;
    // The header tells the length; the samples wait until a device plays them.
    if (!soundLengthFromHeader(filePath, sound.lengthMs)) {
        if (!decodingMixer()) return -1;
        SDL_RWops* stream = openFileStream(filePath);
        Mix_Chunk* chunk = stream ? mixer_->LoadWAV_RW(stream, 1) : nullptr;
        if (!chunk) return -1;
        sound.chunk = chunk;
        const int bytesPerFrame = channels_ * bytesPerSample_;
        sound.lengthMs =
            bytesPerFrame > 0
                ? std::max<std::int64_t>(
                      soundMilliseconds(chunk->alen / bytesPerFrame, static_cast<std::uint32_t>(frequency_)), 0)
                : 0;
    }
    sound.voiceEnds.assign(std::max(voices, 1), 0);
    sound.channels.assign(sound.voiceEnds.size(), -1);
    Handle handle = nextHandle_++;
    sounds_[handle] = std::move(sound);
    return handle;
}

Handle SoundBank::loadMusic(const std::string& filePath) {
    SDL_RWops* file = openFileStream(filePath);
    if (!file) return -1;
    Music music;
    // A silent game needs only the length, which an Ogg Vorbis header tells.
    if (!audible_ && soundLengthFromHeader(filePath, music.lengthMs)) {
        SDL_RWclose(file);
    } else {
        if (!decodingMixer()) {
            SDL_RWclose(file);
            return -1;
        }
        // The piece keeps the stream and closes it when it is freed.
        music.music = mixer_->LoadMUS_RW(file, 1);
        if (!music.music) return -1;
        // The decoder may trust the same header (a piece is not decoded to
        // measure it): its length is bounded all the same.
        music.lengthMs = decodedMilliseconds(mixer_->MusicDuration(music.music));
    }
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
            if (SDL_RWops* stream = openFileStream(sound.filePath)) sound.chunk = mixer_->LoadWAV_RW(stream, 1);
            sound.undecodable = sound.chunk == nullptr;
        }
        if (audible_ && sound.chunk) {
            if (sound.channels[k] >= 0 && mixer_->GetChunk(sound.channels[k]) == sound.chunk)
                mixer_->HaltChannel(sound.channels[k]);
            sound.channels[k] = mixer_->PlayChannelTimed(-1, sound.chunk, loop ? -1 : 0, -1);
            if (sound.channels[k] >= 0) mixer_->Volume(sound.channels[k], soundVolume_);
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
        mixer_->PlayMusic(music.music, loop && music.loopStartMs == 0 ? -1 : 0);
        playingMusic_ = handle;
    }
}

void SoundBank::setLoopStart(Handle handle, int milliseconds) {
    auto found = music_.find(handle);
    if (found == music_.end()) return;
    Music& music = found->second;
    music.loopStartMs = std::max(milliseconds, 0);
    // Already looping seamlessly in the mixer: from now on loop by hand.
    if (audible_ && playingMusic_ == handle && music.loop && music.loopStartMs > 0 && mixer_->PlayingMusic()) {
        double position = mixer_->GetMusicPosition(music.music);
        mixer_->PlayMusic(music.music, 0);
        if (position > 0) mixer_->SetMusicPosition(position);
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
                if (channel >= 0 && found->second.chunk && mixer_->GetChunk(channel) == found->second.chunk)
                    mixer_->HaltChannel(channel);
        if (found->second.chunk) mixer_->FreeChunk(found->second.chunk);
        sounds_.erase(found);
        return true;
    }
    if (auto found = music_.find(handle); found != music_.end()) {
        if (playingMusic_ == handle) {
            mixer_->HaltMusic();
            playingMusic_ = 0;
        }
        if (found->second.music) mixer_->FreeMusic(found->second.music);  // also halts it if it still plays
        music_.erase(found);
        return true;
    }
    return false;
}

void SoundBank::update() {
    if (!audible_ || playingMusic_ == 0 || mixer_->PlayingMusic()) return;
    auto found = music_.find(playingMusic_);
    if (found == music_.end() || !found->second.loop || found->second.loopStartMs == 0) return;
    mixer_->PlayMusic(found->second.music, 0);
    mixer_->SetMusicPosition(found->second.loopStartMs / 1000.0);
}

void SoundBank::pause(bool paused) {
    if (!audible_) return;
    if (paused) {
        mixer_->Pause(-1);
        mixer_->PauseMusic();
    } else {
        mixer_->Resume(-1);
        mixer_->ResumeMusic();
    }
}

void SoundBank::setVolumes(int music, int sounds) {
    soundVolume_ = std::clamp(sounds, 0, 100) * MIX_MAX_VOLUME / 100;
    if (!mixer_) return;
    mixer_->VolumeMusic(std::clamp(music, 0, 100) * MIX_MAX_VOLUME / 100);
    mixer_->Volume(-1, soundVolume_);
}

}  // namespace kit::detail
