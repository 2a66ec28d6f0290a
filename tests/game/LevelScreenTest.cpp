// The level screen: which levels are open after a fresh install and after playing, the page it
// opens on, its two arrows, and the way into a level with and without an interstitial ready.

#include "MenuTestSupport.h"

#include "engine/io/Settings.h"
#include "engine/ui/PageView.h"
#include "menus/LevelScreen.h"
#include "platform/AdHelper.h"
#include "state/StoredSettings.h"

using namespace salon;

namespace gametest {
namespace {

class LevelScreenTest : public MenuTest {
  protected:
    LevelScreen* levels() { return running<LevelScreen>(); }
    eng::ui::Button* level(int n) { return levels()->levelButtons[static_cast<size_t>(n - 1)]; }
    bool locked(int n) { return levels()->locks[static_cast<size_t>(n - 1)]->getScaleX() != 0; }
    int page() { return levels()->pageView->getCurrentPageIndex(); }
    static eng::Settings& store() { return eng::Director::get().getSettings(); }

    // The level screen of a process that has not shown it yet, its glimpse of page 2 over.
    void firstVisit() {
        goTo(1);
        ASSERT_NE(levels(), nullptr);
        seconds(0.7);
        ASSERT_EQ(page(), 0);
    }
    // Turns to the other page with its arrow.
    void turnTo(int index) {
        tap(index == 0 ? levels()->leftArrow : levels()->rightArrow);
        seconds(0.4);
        ASSERT_EQ(page(), index);
    }
    // Picks open level n from the screen shown now; true once its activity runs.
    bool enter(int n) {
        if (page() != (n > LevelScreen::kLastLevelOfFirstPage ? 1 : 0))
            turnTo(n > LevelScreen::kLastLevelOfFirstPage ? 1 : 0);
        tap(level(n));
        return runUntil([&] { return screen() != "LevelScreen" && screen() != "Loading"; }, 10) >= 0;
    }
    // Exactly one arrow every frame, the one leading to the other page. The screen reads the page
    // in its update, which may come before the view's own step of the same frame: while a turn
    // crosses the middle, the arrow may follow the page one frame late.
    void watchArrows(int count) {
        int before = page();
        for (int i = 0; i < count; ++i) {
            frames(1);
            const std::string shown = arrowShown();
            const int now = page();
            EXPECT_TRUE(shown == (now == 0 ? "right" : "left") || shown == (before == 0 ? "right" : "left"))
                << "frame " << i << ": " << shown << " on page " << now;
            before = now;
        }
    }
    // The one arrow shown: "left", "right", or what is wrong.
    std::string arrowShown() {
        const bool left = levels()->leftArrow->getScaleX() != 0,
                   right = levels()->rightArrow->getScaleX() != 0;
        if (left == right) return left ? "both" : "none";
        return left ? "left" : "right";
    }
};

TEST_F(LevelScreenTest, AFreshInstallShowsOnlyLevelOneOpen) {
    launch({640, 1136}, /*ads=*/false);
    ASSERT_EQ(store().getInt(settings_key::kUnlockLevel), 1);
    firstVisit();
    EXPECT_FALSE(locked(1));
    for (int n = 2; n <= LevelScreen::kLevelCount; ++n) {
        EXPECT_TRUE(locked(n)) << "level " << n;
        const eng::Sprite* lock = levels()->locks[static_cast<size_t>(n - 1)];
        EXPECT_EQ(lock->getOpacity(), 200);
        EXPECT_EQ(lock->getColor(), (eng::Color3B{0, 0, 0}));
        EXPECT_EQ(lock->getPosition(), (eng::Vec2{level(n)->getContentSize().width * 0.5f,
                                                  level(n)->getContentSize().height * 0.5f}));
    }
}

TEST_F(LevelScreenTest, AStoreThatLostItsLevelStillOpensLevelOne) {
    launch({640, 1136}, /*ads=*/false);
    // What a damaged settings file reads back as: the key absent, 0.
    store().setInt(settings_key::kUnlockLevel, 0);
    firstVisit();
    EXPECT_FALSE(locked(1));
    for (int n = 2; n <= LevelScreen::kLevelCount; ++n)
        EXPECT_TRUE(locked(n)) << "level " << n;
    ASSERT_TRUE(enter(1));
    EXPECT_EQ(screen(), "SpaView");
    EXPECT_EQ(store().getInt(settings_key::kUnlockLevel), 2);
}

class LockedLevel : public LevelScreenTest, public ::testing::WithParamInterface<int> {};

TEST_P(LockedLevel, TakesThePressButNothingPlaysAndNothingChanges) {
    const int n = GetParam();
    launch({640, 1136}, /*ads=*/false);
    firstVisit();
    if (n > LevelScreen::kLastLevelOfFirstPage) turnTo(1);
    audio.clearCalls();
    int began = 0, ended = 0;
    LevelScreen* screenShown = levels();
    level(n)->setTouchCallback([&began, &ended, screenShown](eng::ui::Button* b, eng::ui::TouchEventType t) {
        began += t == eng::ui::TouchEventType::Began;
        ended += t == eng::ui::TouchEventType::Ended;
        screenShown->SelectLevel(b, t);
    });
    tap(level(n));
    EXPECT_EQ(began, 1);
    EXPECT_EQ(ended, 1);
    seconds(1);
    ASSERT_EQ(screen(), "LevelScreen");
    EXPECT_TRUE(audio.calls().empty());
    EXPECT_EQ(SelectedLevel, 0);
    EXPECT_EQ(ReplaceNo, screen::kLevels);
    EXPECT_EQ(toolDoneBurstOn(level(n)), nullptr);
    EXPECT_TRUE(levels()->pageView->isTouchEnabled());
}

INSTANTIATE_TEST_SUITE_P(FreshInstall, LockedLevel, ::testing::Values(2, 4, 5, 7), NumberCase{"level"});

TEST_F(LevelScreenTest, OnlyTheArrowToTheOtherPageShowsAndAHiddenOneCannotBeTapped) {
    launch({640, 1136}, /*ads=*/false);
    goTo(1);
    // From the first frame drawn on, through the glimpse of page 2 and back.
    EXPECT_EQ(arrowShown(), "left");
    watchArrows(45);
    ASSERT_EQ(page(), 0);
    EXPECT_EQ(arrowShown(), "right");

    // Where the left arrow would be, on page 1: no click, no turn.
    audio.clearCalls();
    const eng::Vec2 leftArrowSpot = viewPointOfDesign(levels()->leftArrow->getPosition());
    tapView(leftArrowSpot);
    seconds(0.4);
    EXPECT_EQ(timesPlayed("Other button.mp3"), 0);
    EXPECT_EQ(page(), 0);

    // The right arrow turns to page 2 in 0.3 s; then the left one turns back.
    tap(levels()->rightArrow);
    EXPECT_EQ(timesPlayed("Other button.mp3"), 1);
    watchArrows(24);
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(arrowShown(), "left");
    EXPECT_FLOAT_EQ(levels()->pageView->getInnerContainerPosition().x, -640);
    tapView(leftArrowSpot);
    EXPECT_EQ(timesPlayed("Other button.mp3"), 2);
    watchArrows(24);
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(arrowShown(), "right");
}

struct ReturnCase {
    std::string name;
    int entered;
    int page;
};

class LevelReturn : public LevelScreenTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(LevelReturn, OpensOnThePageOfTheLevelPlayedWithTheNextLevelOpen) {
    const ReturnCase& c = GetParam();
    launch({640, 1136}, /*ads=*/false);
    // Progress stored by earlier sessions: every level up to this one is open.
    store().setInt(settings_key::kUnlockLevel, c.entered);
    firstVisit();
    ASSERT_FALSE(locked(c.entered));
    ASSERT_TRUE(locked(c.entered + 1));
    ASSERT_TRUE(enter(c.entered));
    EXPECT_EQ(store().getInt(settings_key::kUnlockLevel), c.entered + 1);

    // The activity's way out: the back key, and the level screen after the ad loading screen.
    seconds(2.1);
    driver->keyRelease(static_cast<int>(eng::KeyCode::Back));
    ASSERT_GE(runUntilScreen("LevelScreen", 3), 0);
    seconds(0.25);
    EXPECT_EQ(page(), c.page);
    for (int n = 1; n <= LevelScreen::kLevelCount; ++n)
        EXPECT_EQ(locked(n), n > c.entered + 1) << "level " << n;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelReturn,
                         ::testing::Values(ReturnCase{"hair_on_page_1", 4, 0},
                                           ReturnCase{"nails_on_page_2", 5, 1}),
                         CaseName{});

struct EnterCase {
    std::string name;
    bool interstitial;
    eng::Size screen; // a tall one squeezes the layer, and the banner the scene
};

class LevelEnter : public LevelScreenTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(LevelEnter, PickingAnOpenLevelStartsItHalfASecondAfterTheRelease) {
    const EnterCase& c = GetParam();
    launch(c.screen, /*ads=*/c.interstitial);
    firstVisit();
    seconds(1); // the interstitial has loaded by now, when there is one
    ASSERT_EQ(AdHelper::isAdAvailable(kAdInterstitial), c.interstitial);
    audio.clearCalls();

    tap(level(1));
    EXPECT_EQ(SelectedLevel, 1);
    EXPECT_EQ(ReplaceNo, screen::kSpa);
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"Tap Button New.mp3", "ToolDone.mp3"}));
    const eng::ParticleEmitter* burst = toolDoneBurstOn(level(1));
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->getLocalZOrder(), 100000);
    EXPECT_FALSE(levels()->pageView->isTouchEnabled());
    EXPECT_FALSE(level(1)->isTouchEnabled());

    bool sawLoading = false;
    const int toSpa = runUntil(
        [&] {
            sawLoading = sawLoading || screen() == "Loading";
            return screen() == "SpaView";
        },
        10);
    EXPECT_EQ(sawLoading, c.interstitial);
    if (!c.interstitial) {
        EXPECT_GE(toSpa, 28);
        EXPECT_LE(toSpa, 31);
    } else {
        EXPECT_GT(toSpa, 30 + 60);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ads, LevelEnter,
    ::testing::Values(EnterCase{"no_interstitial_goes_straight_in", false, {640, 1136}},
                      EnterCase{"interstitial_ready_shows_the_ad_loading_screen", true, {640, 1136}},
                      EnterCase{"tall_screen_straight_in", false, {1080, 2340}},
                      EnterCase{"tall_screen_with_the_banner_up", true, {1080, 2340}}),
    CaseName{});

TEST_F(LevelScreenTest, HomeAndBackLeadToTheBrideSelection) {
    launch({640, 1136}, /*ads=*/false);
    firstVisit();
    tap(levels()->homeButton);
    EXPECT_EQ(timesPlayed("Other button.mp3"), 1);
    EXPECT_FALSE(levels()->touchListener->isEnabled());
    const int toSelection = runUntilScreen("SelectionScreen", 1);
    EXPECT_GE(toSelection, 22);
    EXPECT_LE(toSelection, 26);
    EXPECT_EQ(ReplaceNo, screen::kSelection);

    goTo(1);
    seconds(1.9);
    driver->keyRelease(static_cast<int>(eng::KeyCode::Back));
    frames(2);
    EXPECT_EQ(screen(), "LevelScreen") << "the back key counts from 2.0 s on";
    seconds(0.2);
    // Another key is not the back key.
    driver->keyRelease(static_cast<int>(eng::KeyCode::Other));
    frames(2);
    EXPECT_EQ(screen(), "LevelScreen");
    const unsigned effect = audio.playEffect("ToolDone.mp3", true);
    driver->keyRelease(static_cast<int>(eng::KeyCode::Back));
    frames(2);
    EXPECT_EQ(screen(), "SelectionScreen");
    EXPECT_EQ(audio.effectState(effect), eng::PlayState::Stopped);
}

// After the photo shoot, the last level: it leaves the stored progress as the dress-up left it, and
// the map the child comes back to has every level open on the page of the photo shoot.
TEST_F(LevelScreenTest, AfterThePhotoShootEveryLevelIsOpen) {
    launch({640, 1136}, /*ads=*/false);
    store().setInt(settings_key::kUnlockLevel, LevelScreen::kLevelCount - 1);
    firstVisit();
    ASSERT_TRUE(locked(LevelScreen::kLevelCount));
    ASSERT_TRUE(enter(LevelScreen::kLevelCount - 1));
    seconds(2.1);
    driver->keyRelease(static_cast<int>(eng::KeyCode::Back));
    ASSERT_GE(runUntilScreen("LevelScreen", 3), 0);
    seconds(0.25);
    ASSERT_TRUE(enter(LevelScreen::kLevelCount));
    EXPECT_EQ(screen(), "PhotoShootView");
    EXPECT_EQ(store().getInt(settings_key::kUnlockLevel), LevelScreen::kLevelCount);

    seconds(2.1);
    driver->keyRelease(static_cast<int>(eng::KeyCode::Back));
    ASSERT_GE(runUntilScreen("LevelScreen", 3), 0);
    seconds(0.25);
    EXPECT_EQ(page(), 1) << "the page of the level played last";
    EXPECT_EQ(arrowShown(), "left");
    for (int n = 1; n <= LevelScreen::kLevelCount; ++n)
        EXPECT_FALSE(locked(n)) << "level " << n;
    EXPECT_EQ(store().getInt(settings_key::kUnlockLevel), LevelScreen::kLevelCount);
}

struct ReplayCase {
    std::string name;
    int level;
    std::string activity;
};

class LevelReplay : public LevelScreenTest, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(LevelReplay, AnyLevelPlaysAgainFromTheOpenMapAndKeepsEveryLevelOpen) {
    const ReplayCase& c = GetParam();
    launch({640, 1136}, /*ads=*/false);
    store().setInt(settings_key::kUnlockLevel, LevelScreen::kLevelCount);
    firstVisit();
    ASSERT_TRUE(enter(c.level));
    EXPECT_EQ(screen(), c.activity);
    EXPECT_EQ(SelectedLevel, c.level);
    EXPECT_EQ(store().getInt(settings_key::kUnlockLevel), LevelScreen::kLevelCount) << "never lowered";
    seconds(2.1);
    driver->keyRelease(static_cast<int>(eng::KeyCode::Back));
    ASSERT_GE(runUntilScreen("LevelScreen", 3), 0);
    for (int n = 1; n <= LevelScreen::kLevelCount; ++n)
        EXPECT_FALSE(locked(n)) << "level " << n;
}

INSTANTIATE_TEST_SUITE_P(EveryLevelOpen, LevelReplay,
                         ::testing::Values(ReplayCase{"spa", 1, "SpaView"}, ReplayCase{"bath", 2, "BathView"},
                                           ReplayCase{"makeup", 3, "MakeOver"},
                                           ReplayCase{"hair", 4, "HairPopup"},
                                           ReplayCase{"nails", 5, "NailHand"},
                                           ReplayCase{"dress_up", 6, "Dressup"},
                                           ReplayCase{"photo_shoot", 7, "PhotoShootView"}),
                         CaseName{});

} // namespace
} // namespace gametest
