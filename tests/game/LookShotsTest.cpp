// Screenshots of the makeup's categories and the dress-up's tools, for looking at: every item
// of a list put on one after the other, for each bride. Written to <build>/look-shots.

#include "LookTestSupport.h"

namespace gametest {
namespace {

class LookShots : public LookTest, public ::testing::WithParamInterface<int> {};

TEST_P(LookShots, EveryMakeupCategory) {
    const int bride = GetParam();
    openMakeOver(false, bride, {640, 1136}, true);
    waitForItemList();
    unlockEverything();
    shot("makeup-bride" + std::to_string(bride) + "-start");
    for (int c = 1; c <= MakeOver::kCategories; ++c) {
        if (c != 1) {
            tapCategory(c);
            waitForSlide();
            unlockEverything();
        }
        tapItem(1 + (c + bride) % 5);
        seconds(0.5);
        shot("makeup-bride" + std::to_string(bride) + "-category" + std::to_string(c));
    }
}

TEST_P(LookShots, EveryDressupTool) {
    const int bride = GetParam();
    openDressup(false, bride, {640, 1136}, true);
    waitForItemList();
    unlockEverything();
    shot("dressup-bride" + std::to_string(bride) + "-start");
    for (int t = 1; t <= Dressup::kOfferedTools; ++t) {
        if (t != 1) {
            tapTool(t);
            waitForSlide();
            unlockEverything();
        }
        tapItem(1 + (t + bride) % 5);
        seconds(0.5);
        shot("dressup-bride" + std::to_string(bride) + "-tool" + std::to_string(t));
    }
}

INSTANTIATE_TEST_SUITE_P(Brides, LookShots, ::testing::Values(1, 2, 3, 4, 5));

} // namespace
} // namespace gametest

namespace gametest {
namespace {

struct ScreenShape {
    std::string name;
    eng::Size frame;
};

class LookScreens : public LookTest, public ::testing::WithParamInterface<ScreenShape> {};

// Both scenes on other phones: the lists slide in at the right edge, the tools stand at the left
// one, Done and the menu in the top corners.
TEST_P(LookScreens, BothScenesFitTheScreen) {
    const ScreenShape& s = GetParam();
    openMakeOver(false, 4, s.frame, true);
    waitForItemList();
    tapItem(1);
    seconds(0.5);
    shot("screen-" + s.name + "-makeup");
    const eng::Size win = eng::Director::get().getWinSize();
    auto onScreen = [&win](const eng::Node* n) {
        const eng::Rect box = n->getWorldBoundingBox();
        return box.minX() >= -0.5f && box.maxX() <= win.width + 0.5f && box.minY() >= -0.5f &&
               box.maxY() <= win.height + 0.5f;
    };
    for (int i = 1; i <= LookActivity::kItems; ++i)
        EXPECT_TRUE(onScreen(activity()->pictures().itemButtons[static_cast<size_t>(i)])) << i;
    EXPECT_TRUE(onScreen(activity()->pictures().doneButton));

    goTo(1);
    goTo(7);
    waitForItemList();
    tapItem(2);
    seconds(0.5);
    shot("screen-" + s.name + "-dressup");
    for (int i = 1; i <= LookActivity::kItems; ++i)
        EXPECT_TRUE(onScreen(activity()->pictures().itemButtons[static_cast<size_t>(i)])) << i;
    for (int t = 1; t <= Dressup::kOfferedTools; ++t)
        EXPECT_TRUE(onScreen(dressup()->dressupPictures().tools[static_cast<size_t>(t)])) << t;
    EXPECT_TRUE(onScreen(activity()->pictures().doneButton));
}

INSTANTIATE_TEST_SUITE_P(Shapes, LookScreens,
                         ::testing::Values(ScreenShape{"tall", {1080, 2340}},
                                           ScreenShape{"wide", {768, 1024}}),
                         CaseName{});

} // namespace
} // namespace gametest
