#include "engine/audio/SdlMixerAudio.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr int kInitialChannels = 16;
// A scene never needs more at once; beyond this a new effect is dropped rather than the mixer
// growing without bound when something plays effects in a loop.
constexpr int kMaxChannels = 256;

float clampUnit(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

int mixVolume(float v) {
    return static_cast<int>(std::lround(clampUnit(v) * MIX_MAX_VOLUME));
}

Uint8 panLevel(float v) {
    return static_cast<Uint8>(std::lround(clampUnit(v) * 255.0f));
}

std::string pathOrReport(const std::string& file) {
    std::string path = Director::get().getFileUtils().fullPathFor(file);
    if (path.empty()) logFileProblemOnce(file, "no such sound file");
    return path;
}

} // namespace

SdlMixerAudio::SdlMixerAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logLine(std::string("audio: no audio device (") + SDL_GetError() + "), sounds are silent");
        return;
    }
    sdlAudio_ = true;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logLine(std::string("audio: cannot open the audio device (") + Mix_GetError() +
                "), sounds are silent");
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kInitialChannels);
    channelOwner_.assign(kInitialChannels, 0);
}

SdlMixerAudio::~SdlMixerAudio() {
    if (open_) {
        Mix_HaltChannel(-1);
        releaseMusic();
        for (auto& [name, chunk] : chunks_) {
            if (chunk) Mix_FreeChunk(chunk);
        }
        Mix_CloseAudio();
    }
    if (sdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// --- Music ---

void SdlMixerAudio::releaseMusic() {
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    musicName_.clear();
}

void SdlMixerAudio::playMusic(const std::string& file, bool loop) {
    if (!open_) {
        (void)pathOrReport(file);
        return;
    }
    if (file != musicName_) {
        releaseMusic();
        musicName_ = file;
        if (std::string path = pathOrReport(file); !path.empty()) {
            music_ = Mix_LoadMUS(path.c_str());
            if (!music_) logFileProblemOnce(file, std::string("cannot decode music: ") + Mix_GetError());
        }
    }
    if (!music_) return;
    if (Mix_PlayMusic(music_, loop ? -1 : 0) != 0) {
        logFileProblemOnce(file, std::string("cannot play music: ") + Mix_GetError());
        return;
    }
    // A pause from before this play must not hold the new music.
    Mix_ResumeMusic();
}

void SdlMixerAudio::stopMusic(bool releaseData) {
    if (!open_) return;
    Mix_HaltMusic();
    if (releaseData) releaseMusic();
}

void SdlMixerAudio::pauseMusic() {
    if (open_) Mix_PauseMusic();
}

void SdlMixerAudio::resumeMusic() {
    if (open_) Mix_ResumeMusic();
}

void SdlMixerAudio::setMusicVolume(float volume) {
    musicVolume_ = clampUnit(volume);
    if (open_) Mix_VolumeMusic(mixVolume(musicVolume_));
}

PlayState SdlMixerAudio::musicState() const {
    if (!open_ || !Mix_PlayingMusic()) return PlayState::Stopped;
    return Mix_PausedMusic() ? PlayState::Paused : PlayState::Playing;
}

// --- Effects ---

Mix_Chunk* SdlMixerAudio::chunkFor(const std::string& file) {
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    const std::string path = pathOrReport(file);
    // Without a device nothing can be decoded; a missing file is still worth its log line.
    if (!open_) return nullptr;
    Mix_Chunk* chunk = nullptr;
    if (!path.empty()) {
        chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) logFileProblemOnce(file, std::string("cannot decode sound: ") + Mix_GetError());
    }
    chunks_.emplace(file, chunk);
    return chunk;
}

int SdlMixerAudio::channelOf(unsigned id) const {
    if (!open_ || id == 0) return -1;
    const auto it = std::find(channelOwner_.begin(), channelOwner_.end(), id);
    if (it == channelOwner_.end()) return -1;
    const int channel = static_cast<int>(it - channelOwner_.begin());
    return Mix_Playing(channel) ? channel : -1;
}

int SdlMixerAudio::freeChannel() {
    const int count = static_cast<int>(channelOwner_.size());
    for (int c = 0; c < count; ++c) {
        if (!Mix_Playing(c)) return c;
    }
    if (count >= kMaxChannels) return -1;
    const int grown = std::min(count * 2, kMaxChannels);
    Mix_AllocateChannels(grown);
    channelOwner_.resize(static_cast<size_t>(grown), 0);
    return count;
}

unsigned SdlMixerAudio::playEffect(const std::string& file, bool loop, float /*pitch*/, float pan,
                                   float gain) {
    const unsigned id = nextId_++;
    Mix_Chunk* chunk = chunkFor(file);
    if (!chunk) return id;
    const int channel = freeChannel();
    if (channel < 0) return id;
    Mix_Volume(channel, mixVolume(gain));
    // Panning is a per-play effect that the mixer drops when the channel finishes.
    if (pan != 0.0f) Mix_SetPanning(channel, panLevel(1.0f - pan), panLevel(1.0f + pan));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        logFileProblemOnce(file, std::string("cannot play sound: ") + Mix_GetError());
        return id;
    }
    channelOwner_[static_cast<size_t>(channel)] = id;
    return id;
}

void SdlMixerAudio::stopEffect(unsigned id) {
    if (const int channel = channelOf(id); channel >= 0) Mix_HaltChannel(channel);
}

void SdlMixerAudio::stopAllEffects() {
    if (open_) Mix_HaltChannel(-1);
}

void SdlMixerAudio::pauseAllEffects() {
    if (!open_) return;
    // The mixer marks a paused channel with the current tick count, and a count of 0 reads as
    // "not paused": a pause in the first millisecond after start-up would be lost.
    while (SDL_GetTicks() == 0)
        SDL_Delay(1);
    Mix_Pause(-1);
}

void SdlMixerAudio::resumeAllEffects() {
    if (open_) Mix_Resume(-1);
}

void SdlMixerAudio::setEffectsVolume(float volume) {
    effectsVolume_ = clampUnit(volume);
    // The master volume scales every channel while they keep advancing, so volume 0 is silent
    // playback rather than a pause.
    if (open_) Mix_MasterVolume(mixVolume(effectsVolume_));
}

PlayState SdlMixerAudio::effectState(unsigned id) const {
    const int channel = channelOf(id);
    if (channel < 0) return PlayState::Stopped;
    return Mix_Paused(channel) ? PlayState::Paused : PlayState::Playing;
}

} // namespace eng
