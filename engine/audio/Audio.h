#pragma once
// Background music and sound effects behind one interface. File names are looked up through the
// search folders. A missing sound is logged once and plays as silence.

#include <string>

namespace eng {

// What the backends and the recorder report for the music and for each effect id. A finished or
// stopped sound is Stopped, so is an id that never existed.
enum class PlayState { Stopped, Playing, Paused };

class Audio {
  public:
    virtual ~Audio() = default;

    virtual void playMusic(const std::string& file, bool loop) = 0;
    // `releaseData` false keeps the music loaded for a quick restart.
    virtual void stopMusic(bool releaseData = false) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
    [[nodiscard]] virtual float getMusicVolume() const = 0;
    [[nodiscard]] virtual bool isMusicPlaying() const = 0;

    // Returns the effect's id (never 0). Stopping an id that has finished or never existed does
    // nothing. Pausing and resuming keeps each effect's position; volume 0 keeps playing silently.
    virtual unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                                float pan = 0.0f, float gain = 1.0f) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
    [[nodiscard]] virtual float getEffectsVolume() const = 0;
};

} // namespace eng
