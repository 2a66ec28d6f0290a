// The audio recorder: the log the headless dump writes, the state tests ask about, forwarding.
#include "TestSupport.h"

#include "engine/audio/RecordingAudio.h"

#include <nlohmann/json.hpp>

#include <functional>

using namespace eng;
using engtest::EngineTest;
using nlohmann::json;

namespace eng {
inline void PrintTo(PlayState s, std::ostream* os) {
    *os << (s == PlayState::Stopped ? "Stopped" : s == PlayState::Playing ? "Playing" : "Paused");
}
} // namespace eng

class AudioRecordingTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        runScene();
    }
};

TEST_F(AudioRecordingTest, EachCallIsLoggedWithItsFrameAndOnlyTheKeysThatApply) {
    struct Row {
        std::function<void(Audio&)> call;
        json expected; // without "frame"
    };
    const std::vector<Row> rows = {
        {[](Audio& a) { a.playMusic("BG1.mp3", true); },
         {{"op", "playMusic"}, {"file", "BG1.mp3"}, {"loop", true}}},
        {[](Audio& a) { a.pauseMusic(); }, {{"op", "pauseMusic"}}},
        {[](Audio& a) { a.resumeMusic(); }, {{"op", "resumeMusic"}}},
        {[](Audio& a) { a.stopMusic(true); }, {{"op", "stopMusic"}}},
        // 0.3 exactly, not the double nearest to the float 0.3f.
        {[](Audio& a) { a.setMusicVolume(0.3f); }, {{"op", "musicVolume"}, {"volume", 0.3}}},
        {[](Audio& a) { a.playEffect("Other button.mp3"); },
         {{"op", "playEffect"}, {"file", "Other button.mp3"}, {"loop", false}, {"id", 1}}},
        {[](Audio& a) { a.playEffect("spray.mp3", true, 1.0f, 0.5f, 0.5f); },
         {{"op", "playEffect"}, {"file", "spray.mp3"}, {"loop", true}, {"id", 2}}},
        {[](Audio& a) { a.stopEffect(2); }, {{"op", "stopEffect"}, {"id", 2}}},
        {[](Audio& a) { a.stopAllEffects(); }, {{"op", "stopAllEffects"}}},
        {[](Audio& a) { a.pauseAllEffects(); }, {{"op", "pauseAllEffects"}}},
        {[](Audio& a) { a.resumeAllEffects(); }, {{"op", "resumeAllEffects"}}},
        {[](Audio& a) { a.setEffectsVolume(0); }, {{"op", "effectsVolume"}, {"volume", 0}}},
        // Logged as the game passed it, even where the state clamps it.
        {[](Audio& a) { a.setEffectsVolume(1.5f); }, {{"op", "effectsVolume"}, {"volume", 1.5}}},
    };

    RecordingAudio audio;
    json expected = json::array();
    for (size_t i = 0; i < rows.size(); ++i) {
        // A frame between calls, so each row's frame number is its own.
        frames(1);
        rows[i].call(audio);
        json e = rows[i].expected;
        e["frame"] = i + 1;
        expected.push_back(e);
    }
    EXPECT_EQ(audio.toJson(), expected);
}

TEST_F(AudioRecordingTest, MusicStateFollowsTheCalls) {
    RecordingAudio audio;
    EXPECT_EQ(audio.musicState(), PlayState::Stopped);
    EXPECT_FALSE(audio.isMusicPlaying());

    audio.playMusic("BG1.mp3", true);
    EXPECT_EQ(audio.musicFile(), "BG1.mp3");
    EXPECT_EQ(audio.musicState(), PlayState::Playing);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseMusic();
    EXPECT_EQ(audio.musicState(), PlayState::Paused);
    EXPECT_FALSE(audio.isMusicPlaying());
    // A new play is not held by the earlier pause.
    audio.playMusic("BG1.mp3", true);
    EXPECT_EQ(audio.musicState(), PlayState::Playing);

    audio.stopMusic(false);
    EXPECT_EQ(audio.musicState(), PlayState::Stopped);
    // Coming back from the background resumes whatever was stopped or muted: that brings nothing back.
    audio.resumeMusic();
    EXPECT_EQ(audio.musicState(), PlayState::Stopped);
    audio.pauseMusic();
    audio.resumeMusic();
    EXPECT_EQ(audio.musicState(), PlayState::Stopped);

    audio.setMusicVolume(0);
    EXPECT_EQ(audio.getMusicVolume(), 0.0f);
    audio.setMusicVolume(7);
    EXPECT_EQ(audio.getMusicVolume(), 1.0f);
}

TEST_F(AudioRecordingTest, EffectStateFollowsTheCalls) {
    RecordingAudio audio;
    const unsigned a = audio.playEffect("a.mp3");
    const unsigned b = audio.playEffect("b.mp3", true);
    EXPECT_EQ(a, 1u);
    EXPECT_EQ(b, 2u);
    EXPECT_EQ(audio.effectState(a), PlayState::Playing);

    audio.pauseAllEffects();
    EXPECT_EQ(audio.effectState(a), PlayState::Paused);
    EXPECT_EQ(audio.effectState(b), PlayState::Paused);
    // Effects started while the others are paused play normally.
    const unsigned c = audio.playEffect("c.mp3");
    EXPECT_EQ(c, 3u);
    EXPECT_EQ(audio.effectState(c), PlayState::Playing);
    audio.resumeAllEffects();
    EXPECT_EQ(audio.effectState(a), PlayState::Playing);
    EXPECT_EQ(audio.effectState(b), PlayState::Playing);

    audio.stopEffect(a);
    audio.stopEffect(a);
    audio.stopEffect(99);
    EXPECT_EQ(audio.effectState(a), PlayState::Stopped);
    ASSERT_EQ(audio.effects().size(), 2u);
    EXPECT_EQ(audio.effects().at(b).file, "b.mp3");
    EXPECT_TRUE(audio.effects().at(b).loop);

    audio.stopAllEffects();
    EXPECT_TRUE(audio.effects().empty());
    // Ids are never reused, even after everything stopped.
    EXPECT_EQ(audio.playEffect("a.mp3"), 4u);

    audio.setEffectsVolume(-2);
    EXPECT_EQ(audio.getEffectsVolume(), 0.0f);
}

TEST_F(AudioRecordingTest, ForwardsEveryCallToTheInnerBackendAndUsesItsIds) {
    auto innerOwned = std::make_unique<RecordingAudio>();
    RecordingAudio& inner = *innerOwned;
    // Moves the inner's ids away from the recorder's own 1, 2, 3...
    (void)inner.playEffect("warm-up.mp3");
    (void)inner.playEffect("warm-up.mp3");
    inner.clearCalls();
    RecordingAudio audio(std::move(innerOwned));

    frames(3);
    audio.playMusic("BG1.mp3", false);
    const unsigned id = audio.playEffect("bubbles.mp3", true);
    audio.pauseMusic();
    audio.pauseAllEffects();
    audio.resumeMusic();
    audio.resumeAllEffects();
    audio.setMusicVolume(0.5f);
    audio.setEffectsVolume(0.25f);
    audio.stopEffect(id);
    audio.stopAllEffects();
    audio.stopMusic(true);

    EXPECT_EQ(id, 3u);
    EXPECT_EQ(audio.calls().at(1).id, std::optional<unsigned>(3u));
    EXPECT_EQ(audio.calls(), inner.calls());
    EXPECT_EQ(inner.getMusicVolume(), 0.5f);
    EXPECT_EQ(inner.getEffectsVolume(), 0.25f);
}

TEST_F(AudioRecordingTest, AsksTheInnerBackendWhetherMusicIsPlaying) {
    auto innerOwned = std::make_unique<RecordingAudio>();
    RecordingAudio& inner = *innerOwned;
    RecordingAudio audio(std::move(innerOwned));
    audio.playMusic("BG1.mp3", false);
    // The backend knows when music played once has ended; here it is told directly.
    inner.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(audio.musicState(), PlayState::Playing);
}

// A long session plays sounds for hours: the log keeps the recent calls and counts the rest, so
// its memory stays flat while the effects' own state stays exact.
TEST_F(AudioRecordingTest, TheLogKeepsTheRecentCallsAndCountsTheOlderOnes) {
    RecordingAudio audio;
    const unsigned loop = audio.playEffect("loop.mp3", true);
    const size_t kept = RecentLog<AudioCall>::kDefaultCapacity;
    for (size_t i = 0; i < kept + 10; ++i)
        audio.playEffect("e" + std::to_string(i) + ".mp3");
    ASSERT_EQ(audio.calls().size(), kept);
    EXPECT_EQ(audio.droppedCalls(), 11u);
    EXPECT_EQ(audio.calls().front().file, "e10.mp3");
    EXPECT_EQ(audio.calls().back().file, "e" + std::to_string(kept + 9) + ".mp3");
    EXPECT_EQ(audio.toJson().size(), kept);
    // Nor does the state of the effects grow: the earliest count as over, a looping one stays.
    EXPECT_EQ(audio.effects().size(), RecordingAudio::kKeptEffects);
    EXPECT_EQ(audio.effectState(2), PlayState::Stopped);
    EXPECT_EQ(audio.effectState(loop), PlayState::Playing);
    EXPECT_EQ(audio.effectState(static_cast<unsigned>(kept + 11)), PlayState::Playing);
    audio.clearCalls();
    EXPECT_EQ(audio.droppedCalls(), 0u);
}
