// The hair style picker: what a tap on each style does, taps that must do nothing, and the
// level it opens on the level screen.

#include "tests/game/HairTestSupport.h"

#include "engine/io/Settings.h"
#include "state/StoredSettings.h"

#include <gmock/gmock.h>

using namespace salon;

using namespace hairtest;
using ::testing::ElementsAre;

namespace {

// Drives the running picker through the HairTest fixture and checks the globals, sounds, screen
// and stored level that follow. Tests go through openPicker, which launches the game and switches
// to the picker, except the level test, which makes those steps itself. tapChoice returns once the
// release has been handled, so a pick can be read at once, while the scene change needs a further
// wait. SelectedHair, ReplaceNo and the settings store are shared state that the checks read
// directly.
struct PickCase {
    std::string name;
    int style;
};

const std::vector<PickCase> kPicks = {{"style1", 1}, {"style2", 2}, {"style3", 3}, {"style5", 5}};

// A node without a picture gives an empty string, so a comparison fails with a message instead of
// dereferencing null.
std::string pictureOf(const eng::Node* n) {
    const std::string* p = n->pictureName();
    return p ? *p : "";
}

} // namespace

class HairPick : public HairTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(HairPick, TapStoresTheStyleAndHandsOverAfterFourTenths) {
    openPicker();
    wait(0.5);
    audio.clearCalls();
    tapChoice(GetParam().style);
    EXPECT_EQ(SelectedHair, GetParam().style);
    EXPECT_THAT(effectsPlayed(), ElementsAre("Tap Button New.mp3", "ToolDone.mp3"));
    // The two waits straddle the hand-over: 0.3 s is still too early, 0.3 + 0.15 = 0.45 s is past
    // it.
    wait(0.3);
    EXPECT_EQ(screen(), "HairPopup") << "the picture pulses first";
    wait(0.15);
    ASSERT_EQ(screen(), "HairSetup");
    EXPECT_EQ(ReplaceNo, 5) << "the hand-over goes without a screen number";
    EXPECT_EQ(pictureOf(setup()->pictures().hair), hair::HairPicture(GetParam().style, 1));
    EXPECT_TRUE(setup()->pictures().arrow->isVisible()) << "the first arrow shows at once";
}

INSTANTIATE_TEST_SUITE_P(Styles, HairPick, ::testing::ValuesIn(kPicks), gametest::CaseName{});

TEST_F(HairTest, PickerIgnoresASecondTapBeforeTheHandOver) {
    openPicker();
    tapChoice(1);
    audio.clearCalls();
    // No wait separates the taps, so this one lands while the picker is still up with style 1
    // pending.
    tapChoice(5);
    EXPECT_EQ(SelectedHair, 1);
    EXPECT_TRUE(effectsPlayed().empty());
    wait(0.5);
    ASSERT_EQ(screen(), "HairSetup");
    EXPECT_EQ(pictureOf(setup()->pictures().hair), "HSHair_1_1.png");
}

TEST_F(HairTest, PickerTapBetweenPicturesDoesNothingAndKeepsTouchOn) {
    openPicker();
    HairPopup* p = picker();
    // Between the two top pictures, and between the rows, where no picture's box reaches.
    const eng::Rect a = p->choice(0)->getBoundingBox(), b = p->choice(1)->getBoundingBox();
    const eng::Rect c = p->choice(2)->getBoundingBox();
    const std::vector<eng::Vec2> gaps = {{(a.maxX() + b.minX()) / 2, a.midY()},
                                         {a.midX(), (a.minY() + c.maxY()) / 2}};
    for (eng::Vec2 gap : gaps) {
        // Guards the test itself: if a layout change moved a picture over a gap, the tap would no
        // longer be a miss.
        ASSERT_FALSE(a.containsPoint(gap) || b.containsPoint(gap) || c.containsPoint(gap));
        down(view(p, gap));
        up(view(p, gap));
    }
    EXPECT_EQ(SelectedHair, 0);
    EXPECT_TRUE(effectsPlayed().empty());
    EXPECT_TRUE(p->touchListener->isEnabled());
    // Longer than the hand-over delay, so a pick started by mistake would have changed the screen
    // by now.
    wait(1);
    EXPECT_EQ(screen(), "HairPopup");
    tapChoice(3);
    EXPECT_EQ(SelectedHair, 3) << "a tap after a miss still picks";
}

// The expected level is the larger of the stored one and 5: 3 becomes 5, 6 stays 6.
struct UnlockCase {
    std::string name;
    int stored;
    int expected;
};

class HairUnlock : public HairTest, public ::testing::WithParamInterface<UnlockCase> {};

// Entering level 4 opens level 5; a store already past it keeps what it holds; the styling scene
// does not write it again.
TEST_P(HairUnlock, PickerOpensTheNextLevelOnlyWhenItIsStillClosed) {
    // openPicker can't be used here: the store must be set after the launch but before ChangeView
    // enters the picker.
    launch({640, 1136}, /*ads=*/false);
    frames(2);
    eng::Settings& store = eng::Director::get().getSettings();
    store.setInt(settings_key::kUnlockLevel, GetParam().stored);
    SelectedLevel = 4;
    ReplaceNo = screen::kHair;
    ChangeView();
    frames(1);
    ASSERT_EQ(screen(), "HairPopup");
    EXPECT_EQ(store.getInt(settings_key::kUnlockLevel), GetParam().expected);
    // Lowered below 5 so that another write during the hand-over would show; left at 5, it would
    // go unnoticed.
    store.setInt(settings_key::kUnlockLevel, 2);
    tapChoice(2);
    wait(0.5);
    ASSERT_EQ(screen(), "HairSetup");
    EXPECT_EQ(store.getInt(settings_key::kUnlockLevel), 2);
}

INSTANTIATE_TEST_SUITE_P(Stored, HairUnlock,
                         ::testing::Values(UnlockCase{"closed", 3, 5}, UnlockCase{"just_reached", 4, 5},
                                           UnlockCase{"already_open", 6, 6}, UnlockCase{"all_open", 8, 8}),
                         gametest::CaseName{});
