#pragma once
// Sound through SDL2_mixer: one music stream and a pool of effect channels. Without an audio
// device (no sound card) every call still succeeds and nothing is heard.
//
// Effects play on the lowest free channel; the pool grows when every channel is busy. A channel
// remembers the id of the effect it was last given, so an id whose effect has finished no longer
// reaches the channel once another effect took it over. Pitch is not supported by the mixer and
// is ignored (the game plays everything at pitch 1).

#include "engine/audio/Audio.h"

#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

class SdlMixerAudio final : public Audio {
  public:
    SdlMixerAudio();
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    // False when the audio device could not be opened: everything is silent then.
    [[nodiscard]] bool isDeviceOpen() const { return open_; }

    void playMusic(const std::string& file, bool loop) override;
    void stopMusic(bool releaseData = false) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;
    [[nodiscard]] float getMusicVolume() const override { return musicVolume_; }
    // Playing means started, not finished or stopped, and not paused.
    [[nodiscard]] bool isMusicPlaying() const override { return musicState() == PlayState::Playing; }
    [[nodiscard]] PlayState musicState() const;

    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    [[nodiscard]] float getEffectsVolume() const override { return effectsVolume_; }
    [[nodiscard]] PlayState effectState(unsigned id) const;

    // Decodes an effect ahead of its first play, so that the play itself reads no file.
    void preloadEffect(const std::string& file) { (void)chunkFor(file); }

  private:
    // The decoded effect, or nullptr when it cannot be played (reported once).
    Mix_Chunk* chunkFor(const std::string& file);
    // The channel still playing (or paused on) effect `id`, or -1.
    [[nodiscard]] int channelOf(unsigned id) const;
    // A channel with nothing on it, growing the pool if needed; -1 when the pool is at its limit.
    int freeChannel();
    void releaseMusic();

    bool sdlAudio_ = false;
    bool open_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;

    std::string musicName_;
    Mix_Music* music_ = nullptr;

    // By file name; nullptr records a file that could not be loaded, so it is tried only once.
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    // Per channel, the id of the effect it was last given (0: none yet).
    std::vector<unsigned> channelOwner_;
    unsigned nextId_ = 1;
};

} // namespace eng
