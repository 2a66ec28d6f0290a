// The bride selection: the sweep past every bride on the first visit and the return to the chosen
// one later, picking only the bride on screen and only on release, and the ways out.

#include "MenuTestSupport.h"

#include "engine/ui/PageView.h"
#include "menus/SelectionScreen.h"
#include "platform/AdHelper.h"

#include <set>

using namespace salon;

namespace gametest {
namespace {

constexpr float kPageWidth = 640;

class SelectionTest : public MenuTest {
  protected:
    SelectionScreen* selection() { return running<SelectionScreen>(); }
    eng::ui::Button* bride(int d) { return selection()->brideButtons[static_cast<size_t>(d - 1)]; }
    float offsetX() { return selection()->pageView->getInnerContainerPosition().x; }
    int page() { return selection()->pageView->getCurrentPageIndex(); }

    // The first visit, played to the end of its sweep.
    void firstVisit() {
        goTo(100);
        ASSERT_NE(selection(), nullptr);
        seconds(1.2);
        ASSERT_EQ(page(), 0);
    }
};

TEST_F(SelectionTest, TheFirstVisitStartsOnBrideFiveAndSweepsBackToBrideOne) {
    launch({640, 1136}, /*ads=*/false);
    ASSERT_TRUE(isFirstSelection);
    goTo(100);
    ASSERT_NE(selection(), nullptr);
    EXPECT_FALSE(isFirstSelection);
    EXPECT_EQ(page(), 4);
    EXPECT_FLOAT_EQ(offsetX(), -4 * kPageWidth);
    // The sweep waits 0.1 s, then passes every bride on its way back to the first.
    frames(5);
    EXPECT_FLOAT_EQ(offsetX(), -4 * kPageWidth);
    std::set<int> seen;
    float last = offsetX();
    for (int i = 0; i < 62; ++i) {
        frames(1);
        EXPECT_GE(offsetX(), last) << "the sweep only ever moves back towards bride 1";
        last = offsetX();
        seen.insert(page());
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(offsetX(), 0);
    EXPECT_TRUE(selection()->pageView->isTouchEnabled());
}

class SelectionReturn : public SelectionTest, public ::testing::WithParamInterface<int> {};

TEST_P(SelectionReturn, ALaterVisitOpensOnTheChosenBride) {
    const int chosen = GetParam();
    launch({640, 1136}, /*ads=*/false);
    firstVisit();
    goTo(0);
    SelectedChar = chosen;
    goTo(100);
    // No sweep this time: it turns to her page within 0.2 s.
    seconds(0.25);
    EXPECT_EQ(page(), chosen - 1);
    EXPECT_FLOAT_EQ(offsetX(), -kPageWidth * static_cast<float>(chosen - 1));
    seconds(0.2);
    EXPECT_TRUE(selection()->pageView->isTouchEnabled());
    // Her release picks her.
    tap(bride(chosen));
    EXPECT_EQ(timesPlayed("ToolDone.mp3"), 1);
}

// Bride 1 is what a process starts with when none was picked yet.
INSTANTIATE_TEST_SUITE_P(Brides, SelectionReturn, ::testing::Values(1, 3, 5), NumberCase{"bride"});

TEST_F(SelectionTest, ANeighbourPeekingInDoesNothingAndSwipingToHerThenTappingPicksHer) {
    launch({640, 1136}, /*ads=*/false);
    firstVisit();
    const eng::Vec2 middle = viewPointOf(bride(1));

    // A slow swipe that does not go far enough: bride 2 peeks in at the right edge, bride 1 stays.
    driver->drag(middle, middle - eng::Vec2{250, 0}, 1.0);
    frames(1);
    ASSERT_EQ(page(), 0);
    const std::optional<eng::Vec2> peeking = visibleViewPointOf(bride(2), selection()->pageView);
    ASSERT_TRUE(peeking.has_value()) << "bride 2 shows at the edge";
    // The release does reach her button, inside it.
    SelectionScreen* screenShown = selection();
    int released = 0;
    bride(2)->setTouchCallback([&released, screenShown](eng::ui::Button* b, eng::ui::TouchEventType t) {
        released += t == eng::ui::TouchEventType::Ended;
        screenShown->SelectLevel(b, t);
    });
    tapView(*peeking);
    EXPECT_EQ(released, 1);
    seconds(1);
    ASSERT_EQ(screen(), "SelectionScreen");
    EXPECT_EQ(SelectedChar, 1);
    EXPECT_EQ(timesPlayed("ToolDone.mp3"), 0);
    EXPECT_EQ(toolDoneBurstOn(bride(2)), nullptr);
    EXPECT_TRUE(bride(2)->isTouchEnabled());

    // Swiped all the way, she is the bride on screen and her release picks her.
    driver->drag(middle, middle - eng::Vec2{400, 0}, 0.5);
    seconds(0.5);
    ASSERT_EQ(page(), 1);
    tap(bride(2));
    EXPECT_EQ(SelectedChar, 2);
}

struct PickCase {
    std::string name;
    eng::Size screen;
    bool ads; // the test network: a banner squeezes the scene and the interstitial shows on the way
};

class SelectionPick : public SelectionTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(SelectionPick, ReleasingInsideTheBrideOnScreenPicksHerAndTheLevelScreenFollowsTheAdLoadingScreen) {
    const PickCase& c = GetParam();
    launch(c.screen, c.ads);
    firstVisit();
    SelectedChar = 4; // what an earlier pick left
    audio.clearCalls();

    // A press alone picks nobody.
    driver->touchDown(viewPointOf(bride(1)));
    seconds(0.5);
    EXPECT_EQ(SelectedChar, 4);
    EXPECT_TRUE(audio.calls().empty());
    driver->touchUp(viewPointOf(bride(1)));
    frames(1);

    EXPECT_EQ(SelectedChar, 1);
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"Tap Button New.mp3", "ToolDone.mp3"}));
    const eng::ParticleEmitter* burst = toolDoneBurstOn(bride(1));
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->getLocalZOrder(), 100000);
    EXPECT_EQ(burst->getPosition(),
              (eng::Vec2{bride(1)->getContentSize().width * 0.5f, bride(1)->getContentSize().height * 0.5f}));
    EXPECT_FALSE(selection()->pageView->isTouchEnabled());
    EXPECT_FALSE(bride(1)->isTouchEnabled());

    // No second pick while it leaves.
    tap(bride(1));
    EXPECT_EQ(timesPlayed("ToolDone.mp3"), 1);

    // 0.5 s after the release the ad loading screen, even with no ad to show, then the level screen.
    const int toLoading = runUntilScreen("Loading", 1);
    EXPECT_GE(toLoading, 27);
    EXPECT_LE(toLoading, 31);
    EXPECT_EQ(ReplaceNo, screen::kLevels);
    const int toLevels = runUntilScreen("LevelScreen", 10);
    if (c.ads) {
        // The interstitial covers the game, which waits in the background meanwhile.
        EXPECT_GT(adFrame("call", "show", kAdInterstitial), 0u);
        EXPECT_GT(toLevels, 60);
    } else {
        EXPECT_GE(toLevels, 58);
        EXPECT_LE(toLevels, 62);
    }
    EXPECT_EQ(SelectedChar, 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, SelectionPick,
                         ::testing::Values(PickCase{"design_no_ads", {640, 1136}, false},
                                           PickCase{"tall_with_test_ads", {1080, 2340}, true}),
                         CaseName{});

TEST_F(SelectionTest, TheHomeButtonLeavesOneSecondAfterItsLastTapAndAnyKeyAtOnce) {
    launch({640, 1136}, /*ads=*/false);
    firstVisit();
    tap(selection()->homeButton);
    EXPECT_EQ(timesPlayed("Other button.mp3"), 1);
    // A second tap starts the wait anew.
    seconds(0.6);
    tap(selection()->homeButton);
    seconds(0.8);
    EXPECT_EQ(screen(), "SelectionScreen");
    EXPECT_GT(runUntilScreen("Loading", 0.5), 0);
    EXPECT_EQ(ReplaceNo, screen::kHome);
    EXPECT_GT(runUntilScreen("HomeScreen", 1.5), 0);

    goTo(100);
    seconds(2.1);
    driver->keyRelease(static_cast<int>(eng::KeyCode::Other));
    frames(2);
    EXPECT_EQ(screen(), "Loading");
    EXPECT_EQ(ReplaceNo, screen::kHome);
}

} // namespace
} // namespace gametest
