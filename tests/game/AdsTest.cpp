// The ads controller against the test ad network: the banner squeeze, "remove_ads", the order of
// full-screen events with the game in the background around them, and rewards.

#include "GameTestSupport.h"

#include "common/SceneFlow.h"
#include "engine/io/Settings.h"
#include "platform/AdHelper.h"
#include "platform/AdListener.h"

using namespace salon;

namespace gametest {
namespace {

// The tests here run the game frame by frame and then read the test network's log, which holds
// both the calls made to it ("call") and the events it sent ("event"), stamped with their frame.
// The two helpers filter that log from a given frame on, so a test can note frame() first and
// judge only what came after.
class Ads : public FrameTest {
  protected:
    // Everything the game cached at launch has loaded one second later.
    void launchAndLoad(eng::Size screen = {640, 1136}) {
        launch(screen);
        frames(60);
    }
    [[nodiscard]] std::vector<std::string> eventsSince(uint64_t from) const {
        std::vector<std::string> out;
        for (const auto& e : adLog())
            if (e.contains("event") && e["frame"].get<uint64_t>() >= from && e["event"] != "adReceived")
                out.push_back(e["event"].get<std::string>() + " " + e["unit"].get<std::string>());
        return out;
    }
    [[nodiscard]] int callsSince(uint64_t from, const std::string& call, const std::string& unit) const {
        int n = 0;
        // The "" defaults make an entry that lacks "call" or "unit" simply not match; the
        // network's events share this log.
        for (const auto& e : adLog())
            if (e["frame"].get<uint64_t>() >= from && e.value("call", "") == call &&
                e.value("unit", "") == unit)
                ++n;
        return n;
    }
};

// At scale 0.95 the 1136-high scene must measure 1079.2, with its width and bottom edge unchanged.
// The fatal check on `s` leaves only this helper, so the calling test goes on after it.
void expectSqueezed(eng::Scene* s, float scaleY) {
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(s->getScaleY(), scaleY);
    const eng::Rect box = s->getWorldBoundingBox();
    // Squeezed toward the bottom edge: the free strip is at the top, where the banner is.
    EXPECT_NEAR(box.minY(), 0.0f, 1e-3);
    EXPECT_NEAR(box.size.height, 1136.0f * scaleY, 1e-2);
    EXPECT_NEAR(box.size.width, 640.0f, 1e-3);
}

TEST_F(Ads, BannerSqueezesTheRunningSceneAndEveryNextOneWithTheBottomEdgeFixed) {
    // The banner takes 100 of the screen's 2000 in height, a twentieth, hence the 0.95 expected
    // once it has arrived.
    launch({1000, 2000}, true, /*bannerHeight=*/100);
    expectSqueezed(scene(), 1.0f);
    frames(60);
    ASSERT_NE(adFrame("event", "adReceived", kAdBanner), 0u);
    EXPECT_FLOAT_EQ(SceneScale, 0.95f);
    EXPECT_TRUE(network->isBannerShown());
    expectSqueezed(scene(), 0.95f);

    ReplaceNo = screen::kLevels;
    ChangeView();
    frames(1);
    ASSERT_EQ(screen(), "LevelScreen");
    expectSqueezed(scene(), 0.95f);

    // A full-screen ad takes the banner away and gives the scene its height back.
    frames(60);
    AdHelper::showFullAd();
    frames(1);
    EXPECT_FLOAT_EQ(SceneScale, 1.0f);
    EXPECT_FALSE(network->isBannerShown());
    expectSqueezed(scene(), 1.0f);
}

TEST_F(Ads, OnlyTheBannerUnitIsShownWhenItArrives) {
    launch();
    for (const char* unit : {kAdInterstitial, kAdRewarded})
        AdListener::instance().onAdReceived(unit);
    EXPECT_EQ(callsSince(0, "show", kAdBanner), 0);
    EXPECT_FLOAT_EQ(SceneScale, 1.0f);
}

TEST_F(Ads, RemovedAdsShowNoBannerAndNoInterstitialYetEverythingIsCachedAndTheVideoPlays) {
    eng::Settings& store = eng::Director::get().getSettings();
    // The store is filled before the launch, so the game starts with its ads already removed.
    store.setBool("isFirstTime", true);
    store.setBool("remove_ads", true);
    launchAndLoad();
    for (const char* unit : {kAdBanner, kAdInterstitial, kAdRewarded}) {
        EXPECT_EQ(callsSince(0, "cache", unit), 1) << unit;
        EXPECT_TRUE(AdHelper::isAdAvailable(unit)) << unit;
    }
    EXPECT_EQ(callsSince(0, "show", kAdBanner), 0);
    EXPECT_FLOAT_EQ(SceneScale, 1.0f);

    // An unchanged count shows that both calls gave up before touching the sound. With ads on, the
    // same showFullAd() leaves "pauseAllEffects" as the last audio call.
    const size_t soundCalls = audio.calls().size();
    AdHelper::showFullAd();
    AdHelper::showAd();
    EXPECT_EQ(callsSince(0, "show", kAdInterstitial), 0);
    EXPECT_EQ(callsSince(0, "show", kAdBanner), 0);
    EXPECT_EQ(audio.calls().size(), soundCalls) << "nothing to pause the music for";

    // "remove_ads" does not hold back the rewarded video: the show call is logged at once, and the
    // card covers the game by the next frame.
    AdHelper::showRewardAd();
    EXPECT_EQ(callsSince(0, "show", kAdRewarded), 1);
    frames(1);
    EXPECT_TRUE(network->isCovering());
}

// `events` holds bare event names in the order expected; the test appends a space and the unit to
// each, to match what eventsSince() returns.
struct FullScreenCase {
    std::string name;
    std::string unit;
    bool closeEarly; // closed after 1 s, before the video's reward
    std::vector<std::string> events;
};

class FullScreen : public Ads, public ::testing::WithParamInterface<FullScreenCase> {};

TEST_P(FullScreen, EventsComeInANetworksOrderWithTheGameInTheBackgroundMeanwhile) {
    const FullScreenCase& c = GetParam();
    launchAndLoad();
    // Taken before the ad is shown, so the log of the launch, with its own first cache calls,
    // stays out of the counts below.
    const uint64_t from = frame();
    if (c.unit == kAdRewarded)
        AdHelper::showRewardAd();
    else
        AdHelper::showFullAd();
    // Checked before another frame runs: the sound is paused within the show call itself, not when
    // the network reports the ad on screen.
    EXPECT_EQ(audio.calls().back().op, "pauseAllEffects");
    frames(2);
    EXPECT_TRUE(eng::Director::get().isPaused()) << "the game is in the background under the ad";
    const double gameTime = eng::Director::get().getGameTime();
    frames(60);
    EXPECT_EQ(eng::Director::get().getGameTime(), gameTime) << "game time stands still under the ad";
    // About one second has been played here (2 + 60 frames), short of the five that earn the
    // reward.
    if (c.closeEarly) network->closeFullScreen();
    // Bounded at 600 frames, ten seconds, so an ad that stays open fails the checks below instead
    // of hanging the run.
    for (int i = 0; i < 600 && network->isCovering(); ++i)
        frames(1);
    frames(2);
    EXPECT_FALSE(eng::Director::get().isPaused());
    std::vector<std::string> expected;
    for (const std::string& e : c.events)
        expected.push_back(e + " " + c.unit);
    EXPECT_EQ(eventsSince(from), expected);
    // Only a video left to run sets the flag; an interstitial or a video closed early must leave
    // it false.
    EXPECT_EQ(isCheckUnlock, c.unit == kAdRewarded && !c.closeEarly);
    // Used up by showing; the next one is asked for as the ad goes.
    EXPECT_EQ(callsSince(from, "cache", c.unit), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Units, FullScreen,
    ::testing::Values(
        FullScreenCase{"interstitial",
                       kAdInterstitial,
                       false,
                       {"willPresentFullScreen", "willDismissFullScreen", "didDismissFullScreen"}},
        FullScreenCase{"video",
                       kAdRewarded,
                       false,
                       {"willPresentFullScreen", "reward", "willDismissFullScreen", "didDismissFullScreen"}},
        FullScreenCase{"video_closed_early",
                       kAdRewarded,
                       true,
                       {"willPresentFullScreen", "willDismissFullScreen", "didDismissFullScreen"}}),
    CaseName{});

// What the makeup and dress-up scenes do each frame with the reward flag.
class UnlockPoller final : public eng::Node {
  public:
    void update(float /*dt*/) override {
        if (!isCheckUnlock) return;
        // Cleared as it is read, so a reward is spent once. A bool keeps no count: two rewards
        // between two updates still make one unlock.
        isCheckUnlock = false;
        ++unlocks;
    }
    int unlocks = 0;
};

TEST_F(Ads, TwoRewardsBeforeTheScenesNextFrameUnlockOnce) {
    launch();
    eng::Ptr<UnlockPoller> poller = eng::make<UnlockPoller>();
    scene()->addChild(poller);
    poller->scheduleUpdate();
    // Both rewards are queued with no frame between them, so the poller finds the flag set just
    // once. The single reward sent later brings the total to 2, not 3.
    for (int i = 0; i < 2; ++i)
        eng::Director::get().post([] { AdListener::instance().onReward(kAdRewarded, "coins", 1); });
    frames(3);
    EXPECT_EQ(poller->unlocks, 1);
    AdListener::instance().onReward(kAdRewarded, "coins", 1);
    frames(1);
    EXPECT_EQ(poller->unlocks, 2);
}

TEST_F(Ads, InAWindowTheVideoPaysAtFiveSecondsYetStaysUntilClosedAndAdRewardPaysAtOnce) {
    launch({640, 1136}, true, 100, /*closeByItself=*/false);
    frames(60);
    AdHelper::showRewardAd();
    frames(2);
    ASSERT_TRUE(network->isCovering());
    frames(60 * 5);
    EXPECT_TRUE(isCheckUnlock) << "the reward comes after 5 s of frames";
    frames(60 * 5);
    EXPECT_TRUE(network->isCovering()) << "a window's card waits for its close button";
    network->closeFullScreen();
    frames(2);
    EXPECT_FALSE(network->isCovering());
    EXPECT_FALSE(eng::Director::get().isPaused());

    // The next video, loaded a second after the last one went: the script's "ad reward" runs it
    // to its reward on the next frame.
    isCheckUnlock = false;
    frames(61);
    ASSERT_TRUE(AdHelper::isAdAvailable(kAdRewarded));
    AdHelper::showRewardAd();
    frames(2);
    // Only two frames of this video have run, far from five seconds, so the reward can only come
    // from this call. The flag had to be cleared first because the earlier video left it set.
    // Paying the reward does not close the card.
    network->runToReward();
    frames(1);
    EXPECT_TRUE(isCheckUnlock);
    EXPECT_TRUE(network->isCovering());
}

TEST_F(Ads, WithAdsOffNothingEverLoads) {
    launch({640, 1136}, /*ads=*/false);
    // Three seconds, well past the one second in which the other tests see every unit load.
    frames(180);
    for (const char* unit : {kAdBanner, kAdInterstitial, kAdRewarded})
        EXPECT_FALSE(AdHelper::isAdAvailable(unit));
    for (const auto& e : adLog())
        EXPECT_FALSE(e.contains("event")) << e.dump();
    // With nothing loaded, asking for the video must leave the game uncovered.
    AdHelper::showRewardAd();
    frames(2);
    EXPECT_FALSE(network->isCovering());
}

TEST_F(Ads, ACardCoveringTheGameKeepsTouchesFromItUntilItsCloseButtonIsPressed) {
    launchAndLoad();
    int touches = 0;
    // The count goes into the local `touches`, which stays in scope until the last frame of the
    // test.
    countTouchesReachingTheScene(touches);
    AdHelper::showFullAd();
    frames(2);
    // The close button (top right) shows after two seconds; before that a press there does nothing.
    const eng::Vec2 closeButton{640 - 75, 75};
    driver->tap(closeButton);
    frames(2);
    EXPECT_TRUE(network->isCovering());
    // Together with the four frames already run this passes 120 frames, two seconds, so the close
    // button is there for the second press.
    frames(130);
    driver->tap({320, 568});
    frames(2);
    driver->tap(closeButton);
    frames(4);
    EXPECT_FALSE(network->isCovering());
    EXPECT_EQ(touches, 0);
    // The same point the card swallowed above now reaches the scene. A total of exactly 1 also
    // shows that none of the covered taps was merely held back and delivered late.
    driver->tap({320, 568});
    frames(2);
    EXPECT_EQ(touches, 1);
}

} // namespace
} // namespace gametest
