// The home screen: the column's slide-in and taps on buttons still in motion, the sound switch,
// the share capture (one per 3.0 s, without the column in the picture) and the quit dialog.

#include "GateTestSupport.h"
#include "MenuTestSupport.h"
#include "PngPixels.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/RenderTexture.h"
#include "menus/HomeScreen.h"
#include "menus/IconAd.h"
#include "platform/Links.h"

#include <SDL_image.h>
#include <filesystem>
#include <unistd.h>

using namespace salon;

namespace gametest {
namespace {

using SpriteOf = eng::Sprite* HomeScreen::*;

class HomeScreenTest : public MenuTest {
  protected:
    HomeScreen* home() { return running<HomeScreen>(); }
};

// --- Slide-in ---

struct SlideCase {
    std::string name;
    SpriteOf item;
    float wait;
    eng::Vec2 start;
    eng::Vec2 end;
};

class HomeSlideIn : public HomeScreenTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(HomeSlideIn, WaitsThenOvershootsAndSettlesOnItsPlace) {
    const SlideCase& c = GetParam();
    launch({640, 1136}, /*ads=*/false);
    eng::Sprite* item = home()->*c.item;
    EXPECT_EQ(item->getPosition(), c.start);

    // Still in place until its wait is over.
    frames(static_cast<int>(c.wait * 60) - 1);
    EXPECT_EQ(item->getPosition(), c.start);

    // Elastic: it passes its place before it settles there.
    const eng::Vec2 way = c.end - c.start;
    float furthest = 0;
    for (int i = 0; i < 62; ++i) {
        frames(1);
        const eng::Vec2 travelled = item->getPosition() - c.start;
        furthest = std::max(furthest, way.x != 0 ? travelled.x / way.x : travelled.y / way.y);
    }
    EXPECT_GT(furthest, 1.01f);
    EXPECT_NEAR(item->getPosition().x, c.end.x, 1e-3);
    EXPECT_NEAR(item->getPosition().y, c.end.y, 1e-3);
    EXPECT_EQ(item->getNumberOfRunningActions(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Home, HomeSlideIn,
    ::testing::Values(SlideCase{"privacy", &HomeScreen::privacyButton, 0.3f, {84 - 640, 202}, {84, 202}},
                      SlideCase{"sound", &HomeScreen::soundButton, 0.6f, {40 - 640, 1044}, {40, 1044}},
                      SlideCase{"rate", &HomeScreen::rateButton, 0.9f, {40 - 640, 958}, {40, 958}},
                      SlideCase{"more_games", &HomeScreen::moreButton, 1.2f, {40 - 640, 872}, {40, 872}},
                      SlideCase{"share", &HomeScreen::shareButton, 1.5f, {40 - 640, 786}, {40, 786}},
                      SlideCase{"title", &HomeScreen::title, 0.3f, {326, 1136 + 1028}, {326, 1028}}),
    CaseName{});

// --- A tap on a button still sliding in ---

struct SlidingTapCase {
    std::string name;
    SpriteOf item;
    std::string hostCall; // what the tap asks of the host
    std::string url;      // for "openURL"
    int expectedCalls;
    float endX;
};

class HomeSlidingTap : public HomeScreenTest, public ::testing::WithParamInterface<SlidingTapCase> {};

TEST_P(HomeSlidingTap, IsHandledWhereTheButtonIsNow) {
    const SlidingTapCase& c = GetParam();
    launch({640, 1136}, /*ads=*/false);
    eng::Sprite* item = home()->*c.item;
    // Wholly on screen, but still moving.
    ASSERT_GE(runUntil([&] { return item->getWorldBoundingBox().minX() > 0; }), 0);
    ASSERT_GT(item->getNumberOfRunningActions(), 0);
    tap(item);
    // A link out of the game waits for a grown-up's answer (share asks none).
    EXPECT_EQ(hostCalls(c.hostCall), 0);
    answerGate(home(), [this](const eng::Node* n) { tap(n); });
    seconds(0.5);

    EXPECT_EQ(hostCalls(c.hostCall), c.expectedCalls);
    if (!c.url.empty() && c.expectedCalls > 0) {
        EXPECT_EQ((*lastHostCall(c.hostCall))["url"], c.url);
    }
    EXPECT_EQ(timesPlayed("Other button.mp3"), c.expectedCalls);
    // The slide still ends where it should.
    seconds(2);
    EXPECT_NEAR(item->getPositionX(), c.endX, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Home, HomeSlidingTap,
    ::testing::Values(
        SlidingTapCase{"privacy_opens_the_privacy_page", &HomeScreen::privacyButton, "openURL",
                       links::kPrivacyPolicy, 1, 84},
        SlidingTapCase{"rate_opens_the_rating_page", &HomeScreen::rateButton, "rate", "", 1, 40},
        SlidingTapCase{"more_games_opens_the_developer_page", &HomeScreen::moreButton, "openURL",
                       links::kDeveloperPage, 1, 40},
        // The slide is a running action on the share button, and a share waits for none.
        SlidingTapCase{"share_waits_until_it_has_settled", &HomeScreen::shareButton, "share", "", 0, 40}),
    CaseName{});

TEST_F(HomeScreenTest, SoundSwitchedWhileSlidingInSwitchesAtOnce) {
    launch({640, 1136}, /*ads=*/false);
    eng::Sprite* sound = home()->soundButton;
    ASSERT_GE(runUntil([&] { return sound->getWorldBoundingBox().minX() > 0; }), 0);
    ASSERT_GT(sound->getNumberOfRunningActions(), 0);
    tap(sound);
    EXPECT_FALSE(music);
    EXPECT_EQ(*sound->pictureName(), "SoundOff.png");
}

// --- Sound switch ---

TEST_F(HomeScreenTest, SoundOffSilencesEffectsAndMusicWhichKeepsPlayingAndOnRestoresThem) {
    launch({640, 1136}, /*ads=*/false);
    seconds(3);
    HomeScreen* h = home();
    ASSERT_EQ(audio.musicFile(), "BG1.mp3");
    EXPECT_EQ(audio.getEffectsVolume(), 1.0f);

    audio.clearCalls();
    tap(h->soundButton);
    ASSERT_EQ(audio.calls().size(), 3u);
    // The click starts before the switch, so it is still heard.
    EXPECT_EQ(audio.calls()[0].op, "playEffect");
    EXPECT_EQ(audio.calls()[0].file, "Other button.mp3");
    EXPECT_FALSE(music);
    EXPECT_EQ(audio.getEffectsVolume(), 0.0f);
    EXPECT_EQ(audio.getMusicVolume(), 0.0f);
    EXPECT_EQ(audio.musicState(), eng::PlayState::Playing);
    EXPECT_EQ(*h->soundButton->pictureName(), "SoundOff.png");

    // Later clicks still play, at volume 0.
    seconds(0.5);
    tap(h->rateButton);
    EXPECT_EQ(timesPlayed("Other button.mp3"), 2);
    EXPECT_EQ(audio.getEffectsVolume(), 0.0f);
    // The rate button's gate for grown-ups takes the next tap: it is closed first.
    EXPECT_TRUE(GrownUpGate::CloseOver(h));

    seconds(0.5);
    tap(h->soundButton);
    EXPECT_TRUE(music);
    EXPECT_EQ(audio.getEffectsVolume(), 1.0f);
    EXPECT_EQ(audio.getMusicVolume(), 1.0f);
    EXPECT_EQ(*h->soundButton->pictureName(), "SoundOn.png");
}

TEST_F(HomeScreenTest, ComingBackShowsTheSwitchAsItWasLeftAndStartsTheMusicAnew) {
    launch({640, 1136}, /*ads=*/false);
    seconds(3);
    tap(home()->soundButton);
    ASSERT_FALSE(music);

    goTo(100);
    audio.clearCalls();
    goTo(0);
    ASSERT_NE(home(), nullptr);
    EXPECT_EQ(*home()->soundButton->pictureName(), "SoundOff.png");
    EXPECT_EQ(audio.getEffectsVolume(), 0.0f);
    EXPECT_EQ(audio.getMusicVolume(), 0.0f);
    ASSERT_GE(audio.calls().size(), 2u);
    EXPECT_EQ(audio.calls()[0].op, "stopMusic");
    EXPECT_EQ(audio.calls()[1].op, "playMusic");
    EXPECT_EQ(audio.calls()[1].file, "BG1.mp3");
    EXPECT_EQ(audio.calls()[1].loop, true);
}

// --- Play ---

TEST_F(HomeScreenTest, PlayLeadsToTheBrideSelectionThroughTheAdLoadingScreenAndTakesOneTap) {
    launch({640, 1136}, /*ads=*/false);
    seconds(0.5);
    tap(home()->playButton);
    EXPECT_EQ(timesPlayed("ToolDone.mp3"), 1);
    EXPECT_FALSE(home()->touchListener->isEnabled());
    tap(home()->playButton);
    EXPECT_EQ(timesPlayed("ToolDone.mp3"), 1);

    EXPECT_GT(runUntilScreen("Loading", 1.5), 0);
    EXPECT_EQ(ReplaceNo, screen::kSelection);
    EXPECT_GT(runUntilScreen("SelectionScreen", 1.5), 0);
}

// --- Back key and the quit dialog ---

TEST_F(HomeScreenTest, BackDoesNothingForTwoSecondsThenAsksWhetherToQuitAndNoKeepsTheScreen) {
    launch({640, 1136}, /*ads=*/false);
    seconds(1.9);
    driver->keyRelease(static_cast<int>(eng::KeyCode::Back));
    frames(1);
    EXPECT_EQ(hostCalls("nativeAlert"), 0);

    seconds(0.2);
    driver->keyRelease(static_cast<int>(eng::KeyCode::Back));
    frames(1);
    ASSERT_EQ(hostCalls("nativeAlert"), 1);
    const nlohmann::json& alert = *lastHostCall("nativeAlert");
    EXPECT_EQ(alert["title"], "Quit");
    EXPECT_EQ(alert["message"], "Do you want to quit the game?");
    // Other, return and cancel, in the host's order.
    EXPECT_EQ(alert["buttons"], nlohmann::json({"", "Yes", "No"}));

    ASSERT_TRUE(desktop->dismissTop(DesktopHost::kNegativeButton));
    frames(5);
    EXPECT_EQ(screen(), "HomeScreen");
    EXPECT_FALSE(eng::Director::get().hasEnded());

    // Any key asks, not only back; "Yes" ends the game.
    driver->keyRelease(static_cast<int>(eng::KeyCode::Other));
    frames(1);
    EXPECT_EQ(hostCalls("nativeAlert"), 2);
    ASSERT_TRUE(desktop->dismissTop(DesktopHost::kPositiveButton));
    EXPECT_TRUE(eng::Director::get().hasEnded());
}

// Headless and in a window (which tears down its renderer and window as well): under the
// sanitizers a use of anything already gone on the way out fails the run.
class HomeQuit : public ::testing::TestWithParam<bool> {};

TEST_P(HomeQuit, YesEndsTheProcessWithExitCodeZeroAndTheSettingsOnDisk) {
    engtest::TempDir dir;
    const SalonRun run =
        runSalon(dir, "wait 2.5\nkey back\nwait 0.2\ndialog -1\nwait 1\ndump never.json\n", "", GetParam());
    EXPECT_EQ(run.exitCode, 0) << run.log;
    // The game ended at the dialog: the rest of the script never ran.
    EXPECT_FALSE(std::filesystem::exists(dir.file("never.json")));
    const std::string stored = readText(dir.file("data/settings.txt"));
    for (const char* key : {"isFirstTime", "remove_ads", "UnlockLevel", "NewOpenLevel"})
        EXPECT_NE(stored.find(key), std::string::npos) << key << " in\n" << stored;
}

INSTANTIATE_TEST_SUITE_P(Runs, HomeQuit, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& run) {
                             return run.param ? std::string("headless") : std::string("window");
                         });

// --- Share capture (drawn for real, offscreen) ---

class HomeShare : public HomeScreenTest {
  protected:
    void SetUp() override {
        HomeScreenTest::SetUp();
        gpu = eng::OffscreenContext::create({640, 1136});
        ASSERT_TRUE(gpu) << "offscreen GL is part of the test environment (SDL_VIDEODRIVER=offscreen)";
        eng::Director::get().getFileUtils().setWritablePath(dir.str());
    }
    void TearDown() override {
        gpu.reset();
        HomeScreenTest::TearDown();
    }
    [[nodiscard]] std::string picture() const { return dir.file(HomeScreen::kSharePicture); }

    std::unique_ptr<eng::OffscreenContext> gpu;
    engtest::TempDir dir;
};

TEST_F(HomeShare, TwoSharesWithinThreeSecondsMakeOnePictureAndOneShare) {
    launch({640, 1136}, /*ads=*/false);
    seconds(3);
    tap(home()->shareButton);
    EXPECT_TRUE(std::filesystem::exists(picture()));
    EXPECT_EQ(hostCalls("share"), 0) << "the share follows the save 0.3 s later";
    seconds(0.3);
    ASSERT_EQ(hostCalls("share"), 1);
    EXPECT_EQ((*lastHostCall("share"))["file"], "Lookbella.png");

    // A second share 1 s after the first neither captures nor shares.
    std::filesystem::remove(picture());
    seconds(0.7);
    tap(home()->shareButton);
    seconds(1);
    EXPECT_FALSE(std::filesystem::exists(picture()));
    EXPECT_EQ(hostCalls("share"), 1);
    EXPECT_EQ(timesPlayed("Other button.mp3"), 1);

    // Three seconds after the first, sharing works again.
    seconds(1.1);
    tap(home()->shareButton);
    seconds(0.3);
    EXPECT_TRUE(std::filesystem::exists(picture()));
    EXPECT_EQ(hostCalls("share"), 2);
}

TEST_F(HomeShare, AFailedSaveKeepsThePreviousPictureLogsOneLineAndSharesNothing) {
    launch({640, 1136}, /*ads=*/false);
    seconds(3);
    tap(home()->shareButton);
    seconds(0.3);
    ASSERT_EQ(hostCalls("share"), 1);
    const auto previous = eng::FileUtils::readFile(picture());
    ASSERT_TRUE(previous);

    blockWritesOf(picture());
    LoggedLines logged;
    seconds(3);
    tap(home()->shareButton);
    seconds(0.5);
    EXPECT_EQ(eng::FileUtils::readFile(picture()), previous);
    ASSERT_EQ(logged.lines.size(), 1u);
    EXPECT_NE(logged.lines[0].find("Lookbella.png"), std::string::npos) << logged.lines[0];
    EXPECT_EQ(hostCalls("share"), 1) << "a picture that was not written is not shared";
}

TEST_F(HomeShare, ThePictureShowsTheScreenWithoutTheButtonColumn) {
    launch({640, 1136}, /*ads=*/false);
    seconds(3);
    HomeScreen* h = home();
    tap(h->shareButton);
    const PngPixels shared(picture());
    ASSERT_NE(shared.surface, nullptr);
    ASSERT_EQ(shared.surface->w, 640);
    ASSERT_EQ(shared.surface->h, 1136);
    // The screen is whole again after the capture.
    EXPECT_EQ(h->getScaleX(), iScaleX);
    EXPECT_TRUE(h->soundButton->isVisible());

    // What the background alone gives, saved the same way.
    eng::Ptr<eng::RenderTexture> ref = eng::RenderTexture::create(640, 1136);
    ref->draw(h->background);
    ASSERT_TRUE(ref->saveToFile("background.png"));
    const PngPixels background(dir.file("background.png"));
    // And what the same capture gives with the column shown: the buttons differ from the
    // background there, so the comparison below can tell.
    eng::Ptr<eng::RenderTexture> whole = eng::RenderTexture::create(640, 1136);
    whole->draw(h);
    ASSERT_TRUE(whole->saveToFile("whole.png"));
    const PngPixels withColumn(dir.file("whole.png"));

    // A grid over the middle of each button; the background's stars may cross a few points.
    int points = 0, likeBackground = 0, columnShows = 0;
    for (eng::Sprite* button :
         {h->soundButton, h->shareButton, h->rateButton, h->moreButton, h->privacyButton}) {
        const eng::Rect box = button->getBoundingBox();
        for (int i = 1; i <= 4; ++i)
            for (int j = 1; j <= 4; ++j) {
                const eng::Vec2 p{box.minX() + box.size.width * (0.1f + 0.16f * i),
                                  box.minY() + box.size.height * (0.1f + 0.16f * j)};
                ++points;
                if (samePixel(shared.at(p), background.at(p))) ++likeBackground;
                if (!samePixel(withColumn.at(p), background.at(p))) ++columnShows;
            }
    }
    EXPECT_GE(likeBackground, points * 9 / 10) << likeBackground << " of " << points;
    EXPECT_GE(columnShows, points * 9 / 10) << columnShows << " of " << points;

    // The icon and the play button are part of the picture.
    for (const eng::Sprite* shown : {h->iconAd->icon, h->playButton}) {
        const eng::Rect box = shown->getWorldBoundingBox();
        const eng::Vec2 p{box.midX(), box.midY()};
        EXPECT_FALSE(samePixel(shared.at(p), background.at(p))) << *shown->pictureName();
    }
}

} // namespace
} // namespace gametest
