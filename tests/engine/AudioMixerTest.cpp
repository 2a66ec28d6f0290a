// The SDL2_mixer backend under the dummy audio driver: the device opens, sounds advance in real
// time, nothing is heard. Sounds are short WAVs written by the fixture.
#include "TestSupport.h"

#include "engine/audio/SdlMixerAudio.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

using namespace eng;
using engtest::EngineTest;
namespace fs = std::filesystem;

namespace eng {
inline void PrintTo(PlayState s, std::ostream* os) {
    *os << (s == PlayState::Stopped ? "Stopped" : s == PlayState::Playing ? "Playing" : "Paused");
}
} // namespace eng

namespace {

// A mono 16-bit PCM tone.
void writeTone(const fs::path& path, int milliseconds) {
    constexpr uint32_t kRate = 22050;
    const uint32_t samples = kRate * static_cast<uint32_t>(milliseconds) / 1000;
    const uint32_t dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](uint16_t v) {
        out.put(static_cast<char>(v & 0xff));
        out.put(static_cast<char>(v >> 8));
    };
    out << "RIFF";
    u32(36 + dataBytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(dataBytes);
    for (uint32_t i = 0; i < samples; ++i)
        u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.06))));
}

class AudioMixerTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // CTest sets the dummy driver; this keeps a direct run of the binary off the sound card.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        static int n = 0;
        dir_ = fs::temp_directory_path() /
               ("salon-audio-" + std::to_string(getpid()) + "-" + std::to_string(++n));
        fs::create_directories(dir_);
        writeTone(dir_ / "short.wav", 20);
        writeTone(dir_ / "medium.wav", 150);
        writeTone(dir_ / "tone.wav", 300);
        director().getFileUtils().setRoots({dir_.string()});
        setLogSink([this](const std::string& line) { logged_.push_back(line); });
    }
    void TearDown() override {
        setLogSink(nullptr);
        std::error_code ec;
        fs::remove_all(dir_, ec);
        EngineTest::TearDown();
    }

    // The effect finishing is real-time playback; the limit only keeps a broken mixer from hanging.
    static bool waitUntilStopped(const SdlMixerAudio& audio, unsigned id) {
        for (int i = 0; i < 300 && audio.effectState(id) != PlayState::Stopped; ++i)
            SDL_Delay(10);
        return audio.effectState(id) == PlayState::Stopped;
    }

    // A problem file is logged once per process: a name of its own for every use keeps repeated
    // runs of the same test in one process honest.
    static std::string freshName(const std::string& stem, const std::string& ext) {
        static int n = 0;
        return stem + "-" + std::to_string(++n) + "." + ext;
    }

    fs::path dir_;
    std::vector<std::string> logged_;
};

TEST_F(AudioMixerTest, EffectsGetDistinctIdsAndStopOneByOneOrAll) {
    SdlMixerAudio audio;
    ASSERT_TRUE(audio.isDeviceOpen());
    std::set<unsigned> ids;
    // More than the initial channel pool, so the pool has to grow.
    for (int i = 0; i < 40; ++i)
        ids.insert(audio.playEffect("tone.wav", true));
    EXPECT_EQ(ids.size(), 40u);
    EXPECT_EQ(ids.count(0), 0u);
    for (unsigned id : ids)
        EXPECT_EQ(audio.effectState(id), PlayState::Playing) << id;

    const unsigned stopped = *ids.begin();
    audio.stopEffect(stopped);
    audio.stopEffect(stopped);
    audio.stopEffect(0);
    audio.stopEffect(123456);
    EXPECT_EQ(audio.effectState(stopped), PlayState::Stopped);
    EXPECT_EQ(audio.effectState(*ids.rbegin()), PlayState::Playing);

    audio.stopAllEffects();
    for (unsigned id : ids)
        EXPECT_EQ(audio.effectState(id), PlayState::Stopped) << id;
    EXPECT_GT(audio.playEffect("tone.wav"), *ids.rbegin());
    EXPECT_TRUE(logged_.empty()) << logged_.front();
}

TEST_F(AudioMixerTest, StoppingAFinishedEffectLeavesTheNextOnItsChannelAlone) {
    SdlMixerAudio audio;
    const unsigned finished = audio.playEffect("short.wav");
    ASSERT_TRUE(waitUntilStopped(audio, finished));
    // The lowest free channel: the one the finished effect had.
    const unsigned next = audio.playEffect("tone.wav", true);
    audio.stopEffect(finished);
    EXPECT_EQ(audio.effectState(next), PlayState::Playing);
}

TEST_F(AudioMixerTest, PauseAllHoldsEffectsWhereTheyAreAndResumeAllLetsThemFinish) {
    SdlMixerAudio audio;
    // Longer than one mixer buffer, so it cannot end before the pause.
    const unsigned once = audio.playEffect("medium.wav");
    const unsigned looping = audio.playEffect("tone.wav", true);
    audio.pauseAllEffects();
    EXPECT_EQ(audio.effectState(once), PlayState::Paused);
    EXPECT_EQ(audio.effectState(looping), PlayState::Paused);

    // Longer than the effect: paused, it must not have run out.
    SDL_Delay(200);
    EXPECT_EQ(audio.effectState(once), PlayState::Paused);
    // Effects started while the others are paused play normally.
    const unsigned later = audio.playEffect("tone.wav", true);
    EXPECT_EQ(audio.effectState(later), PlayState::Playing);

    audio.resumeAllEffects();
    EXPECT_EQ(audio.effectState(looping), PlayState::Playing);
    EXPECT_TRUE(waitUntilStopped(audio, once));
    EXPECT_EQ(audio.effectState(looping), PlayState::Playing);
}

TEST_F(AudioMixerTest, EffectsAtVolumeZeroKeepPlayingSilently) {
    SdlMixerAudio audio;
    const unsigned looping = audio.playEffect("tone.wav", true);
    audio.setEffectsVolume(0);
    EXPECT_EQ(audio.getEffectsVolume(), 0.0f);
    EXPECT_EQ(audio.effectState(looping), PlayState::Playing);
    // Muted effects still advance: a short one reaches its end.
    EXPECT_TRUE(waitUntilStopped(audio, audio.playEffect("short.wav")));
    EXPECT_EQ(audio.effectState(looping), PlayState::Playing);

    audio.setEffectsVolume(-1);
    EXPECT_EQ(audio.getEffectsVolume(), 0.0f);
    audio.setMusicVolume(3);
    EXPECT_EQ(audio.getMusicVolume(), 1.0f);
}

TEST_F(AudioMixerTest, MusicPlaysPausesResumesAndStops) {
    SdlMixerAudio audio;
    audio.playMusic("tone.wav", true);
    EXPECT_EQ(audio.musicState(), PlayState::Playing);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseMusic();
    EXPECT_EQ(audio.musicState(), PlayState::Paused);
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_EQ(audio.musicState(), PlayState::Playing);

    // Kept loaded, then started again; a pause from before does not hold the new play.
    audio.stopMusic(false);
    EXPECT_EQ(audio.musicState(), PlayState::Stopped);
    audio.resumeMusic();
    EXPECT_EQ(audio.musicState(), PlayState::Stopped);
    audio.pauseMusic();
    audio.playMusic("tone.wav", true);
    EXPECT_EQ(audio.musicState(), PlayState::Playing);

    audio.setMusicVolume(0);
    EXPECT_EQ(audio.musicState(), PlayState::Playing);
    audio.stopMusic(true);
    EXPECT_EQ(audio.musicState(), PlayState::Stopped);
    audio.playMusic("tone.wav", false);
    EXPECT_EQ(audio.musicState(), PlayState::Playing);
    EXPECT_TRUE(logged_.empty()) << logged_.front();
}

TEST_F(AudioMixerTest, AMissingOrUndecodableSoundLogsOneLineNamingItAndIsSilent) {
    struct Row {
        std::string file;
        bool music;
    };
    const std::string garbageEffect = freshName("garbage", "wav");
    const std::string garbageMusic = freshName("garbage", "ogg");
    std::ofstream(dir_ / garbageEffect) << "this is no sound";
    std::ofstream(dir_ / garbageMusic) << "nor is this";
    for (const Row& row : {Row{freshName("missing", "wav"), false}, Row{garbageEffect, false},
                           Row{freshName("missing", "mp3"), true}, Row{garbageMusic, true}}) {
        SCOPED_TRACE(row.file);
        logged_.clear();
        SdlMixerAudio audio;
        if (row.music) {
            audio.playMusic(row.file, true);
            audio.playMusic(row.file, true);
            EXPECT_EQ(audio.musicState(), PlayState::Stopped);
        } else {
            const unsigned a = audio.playEffect(row.file);
            const unsigned b = audio.playEffect(row.file, true);
            EXPECT_NE(a, 0u);
            EXPECT_NE(b, 0u);
            EXPECT_NE(a, b);
            EXPECT_EQ(audio.effectState(a), PlayState::Stopped);
            audio.stopEffect(a);
        }
        ASSERT_EQ(logged_.size(), 1u);
        EXPECT_NE(logged_[0].find(row.file), std::string::npos) << logged_[0];
    }
}

TEST_F(AudioMixerTest, WithoutADeviceEveryCallIsSilentAndSafe) {
    const std::string driver = std::getenv("SDL_AUDIODRIVER");
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlMixerAudio audio;
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);

    EXPECT_FALSE(audio.isDeviceOpen());
    ASSERT_EQ(logged_.size(), 1u);
    logged_.clear();

    audio.playMusic("tone.wav", true);
    audio.pauseMusic();
    audio.resumeMusic();
    audio.setMusicVolume(0.5f);
    EXPECT_EQ(audio.musicState(), PlayState::Stopped);
    EXPECT_EQ(audio.getMusicVolume(), 0.5f);
    const unsigned a = audio.playEffect("tone.wav", true);
    const unsigned b = audio.playEffect("tone.wav");
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    audio.pauseAllEffects();
    audio.resumeAllEffects();
    audio.stopEffect(a);
    audio.stopAllEffects();
    audio.setEffectsVolume(0);
    audio.stopMusic(true);
    EXPECT_EQ(audio.effectState(b), PlayState::Stopped);
    EXPECT_TRUE(logged_.empty()) << logged_.front();
    // A missing file is still worth its line: the asset is wrong whether or not a card is there.
    const std::string missing = freshName("missing", "wav");
    (void)audio.playEffect(missing);
    ASSERT_EQ(logged_.size(), 1u);
    EXPECT_NE(logged_[0].find(missing), std::string::npos);
}

} // namespace
