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
