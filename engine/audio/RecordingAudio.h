#pragma once
// Records every audio call with its frame and passes it on to an inner backend (none: record
// only, for headless runs). Besides the log it keeps the state the calls asked for, so tests can
// ask what music and which effects should be sounding.
//
// Without an inner backend effects get the ids 1, 2, 3...; with one, the inner's ids. The
// recorder does not know how long a sound is, so an effect counts as playing until it is stopped,
// or until kKeptEffects later ones have started.

#include "engine/audio/Audio.h"
#include "engine/core/RecentLog.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct AudioCall {
    uint64_t frame = 0;
    // One of "playMusic", "stopMusic", "pauseMusic", "resumeMusic", "musicVolume", "playEffect",
    // "stopEffect", "stopAllEffects", "pauseAllEffects", "resumeAllEffects", "effectsVolume".
    std::string op;
    std::optional<std::string> file;
    std::optional<bool> loop;
    std::optional<unsigned> id;
    // As the game passed it, before clamping.
    std::optional<float> volume;

    bool operator==(const AudioCall&) const = default;
};

class RecordingAudio final : public Audio {
  public:
    struct Effect {
        std::string file;
        bool loop = false;
        PlayState state = PlayState::Playing;
    };

    // Effects kept as playing at most; far more than a screen plays at once.
    static constexpr size_t kKeptEffects = 256;

    explicit RecordingAudio(std::unique_ptr<Audio> inner = nullptr);

    [[nodiscard]] Audio* inner() const { return inner_.get(); }

    // The most recent calls (RecentLog's capacity), oldest first.
    [[nodiscard]] const std::deque<AudioCall>& calls() const { return calls_.entries(); }
    // How many older calls are no longer kept.
    [[nodiscard]] uint64_t droppedCalls() const { return calls_.dropped(); }
    void clearCalls() { calls_.clear(); }
    // The calls as a JSON array of {"frame", "op", "file"?, "loop"?, "id"?, "volume"?}.
    [[nodiscard]] nlohmann::json toJson() const;

    // The music last asked for ("" before any) and whether it was stopped, playing or paused.
    [[nodiscard]] const std::string& musicFile() const { return musicFile_; }
    [[nodiscard]] PlayState musicState() const { return musicState_; }
    // Effects neither stopped individually nor by stopAllEffects, by id.
    [[nodiscard]] const std::map<unsigned, Effect>& effects() const { return effects_; }
    [[nodiscard]] PlayState effectState(unsigned id) const;

    void playMusic(const std::string& file, bool loop) override;
    void stopMusic(bool releaseData = false) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;
    [[nodiscard]] float getMusicVolume() const override { return musicVolume_; }
    // The inner backend's answer when there is one (it knows when music has finished).
    [[nodiscard]] bool isMusicPlaying() const override;

    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    [[nodiscard]] float getEffectsVolume() const override { return effectsVolume_; }

  private:
    AudioCall& record(const char* op);

    std::unique_ptr<Audio> inner_;
    RecentLog<AudioCall> calls_;

    std::string musicFile_;
    PlayState musicState_ = PlayState::Stopped;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    std::map<unsigned, Effect> effects_;
    unsigned nextId_ = 1;
};

} // namespace eng
