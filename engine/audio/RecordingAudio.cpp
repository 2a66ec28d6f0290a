/*
 * Each call is logged with the current frame number, updates a local picture of what should be
 * sounding, and is then forwarded if an inner backend exists. Starting an effect is the exception:
 * the inner backend runs first, because its id goes into both the log entry and the effect map.
 * State queries read the local picture, except whether music is playing, which the inner backend
 * answers when present.
 */
#include "engine/audio/RecordingAudio.h"

#include "engine/core/Director.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace eng {
namespace {

float clampUnit(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// The shortest decimal that reads back as `v`, so a volume of 0.3f is written as 0.3 and not as
// the double nearest to the float.
double shortestDecimal(float v) {
    char text[32];
    const auto printed = std::to_chars(text, text + sizeof text, v);
    // Keeps the widened float as the result should parsing fail, since from_chars then leaves its
    // output untouched. For 0.3f the text is "0.3", which parses to the double 0.3 rather than
    // 0.30000001192...
    double d = v;
    std::from_chars(text, printed.ptr, d);
    return d;
}

} // namespace

RecordingAudio::RecordingAudio(std::unique_ptr<Audio> inner) : inner_(std::move(inner)) {}

AudioCall& RecordingAudio::record(const char* op) {
    AudioCall& call = calls_.push({});
    call.frame = Director::get().getFrameCount();
    call.op = op;
    return call;
}

nlohmann::json RecordingAudio::toJson() const {
    auto out = nlohmann::json::array();
    for (const AudioCall& c : calls_.entries()) {
        nlohmann::json o = {{"frame", c.frame}, {"op", c.op}};
        // These test presence, not value: a loop of false or a volume of 0 is still written, and a
        // key is missing only where the call never set it.
        if (c.file) o["file"] = *c.file;
        if (c.loop) o["loop"] = *c.loop;
        if (c.id) o["id"] = *c.id;
        if (c.volume) o["volume"] = shortestDecimal(*c.volume);
        out.push_back(std::move(o));
    }
    return out;
}

PlayState RecordingAudio::effectState(unsigned id) const {
    const auto it = effects_.find(id);
    return it == effects_.end() ? PlayState::Stopped : it->second.state;
}

// --- Music ---

void RecordingAudio::playMusic(const std::string& file, bool loop) {
    AudioCall& call = record("playMusic");
    call.file = file;
    call.loop = loop;
    musicFile_ = file;
    musicState_ = PlayState::Playing;
    if (inner_) inner_->playMusic(file, loop);
}

void RecordingAudio::stopMusic(bool releaseData) {
    record("stopMusic");
    // musicFile_ stays, so the last requested name can still be read after a stop. The releaseData
    // flag is forwarded but not logged.
    musicState_ = PlayState::Stopped;
    if (inner_) inner_->stopMusic(releaseData);
}

void RecordingAudio::pauseMusic() {
    record("pauseMusic");
    if (musicState_ == PlayState::Playing) musicState_ = PlayState::Paused;
    if (inner_) inner_->pauseMusic();
}

void RecordingAudio::resumeMusic() {
    record("resumeMusic");
    // Resuming stopped music brings nothing back.
    if (musicState_ == PlayState::Paused) musicState_ = PlayState::Playing;
    if (inner_) inner_->resumeMusic();
}

void RecordingAudio::setMusicVolume(float volume) {
    record("musicVolume").volume = volume;
    // For 1.5 the log and the inner backend get 1.5, while getMusicVolume() returns 1.
    musicVolume_ = clampUnit(volume);
    if (inner_) inner_->setMusicVolume(volume);
}

bool RecordingAudio::isMusicPlaying() const {
    return inner_ ? inner_->isMusicPlaying() : musicState_ == PlayState::Playing;
}

// --- Effects ---

unsigned RecordingAudio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    const unsigned id = inner_ ? inner_->playEffect(file, loop, pitch, pan, gain) : nextId_++;
    AudioCall& call = record("playEffect");
    call.file = file;
    call.loop = loop;
    call.id = id;
    effects_[id] = Effect{file, loop, PlayState::Playing};
    // Nothing here knows when a sound ends, so a long session would keep every one ever played:
    // past kKeptEffects the earliest one that does not loop counts as over.
    if (effects_.size() > kKeptEffects) {
        // The map is ordered by id, so with ascending ids the first match is the earliest started.
        // If every entry loops, the lowest id goes instead, which keeps the size at kKeptEffects.
        auto oldest =
            std::find_if(effects_.begin(), effects_.end(), [](const auto& e) { return !e.second.loop; });
        effects_.erase(oldest == effects_.end() ? effects_.begin() : oldest);
    }
    return id;
}

void RecordingAudio::stopEffect(unsigned id) {
    record("stopEffect").id = id;
    // An unknown id erases nothing, yet the call is still logged and forwarded.
    effects_.erase(id);
    if (inner_) inner_->stopEffect(id);
}

void RecordingAudio::stopAllEffects() {
    record("stopAllEffects");
    effects_.clear();
    if (inner_) inner_->stopAllEffects();
}

void RecordingAudio::pauseAllEffects() {
    record("pauseAllEffects");
    for (auto& [id, effect] : effects_)
        effect.state = PlayState::Paused;
    if (inner_) inner_->pauseAllEffects();
}

void RecordingAudio::resumeAllEffects() {
    record("resumeAllEffects");
    // No check for Paused is needed as with music: stopped effects are erased, so none can be
    // revived here.
    for (auto& [id, effect] : effects_)
        effect.state = PlayState::Playing;
    if (inner_) inner_->resumeAllEffects();
}

void RecordingAudio::setEffectsVolume(float volume) {
    record("effectsVolume").volume = volume;
    effectsVolume_ = clampUnit(volume);
    if (inner_) inner_->setEffectsVolume(volume);
}

} // namespace eng
