// Pictures of the hair level to look at: the picker, the first arrow, a bent
// stroke half traced, and the style after every stroke up to the finished one. Written to
// <build>/hair-shots; the pixel check is that the trace shows along the bent arrow behind the
// finger and not ahead of it. Draws every frame: labelled slow.

#include "tests/game/HairTestSupport.h"

#include <gmock/gmock.h>

using namespace hairtest;

namespace {

struct LookCase {
    std::string name;
    int style, bride;
    int bentStroke; // the first stroke with the bent arrow, 0 for none
};

} // namespace

class HairPicturesVisit : public HairTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(HairPicturesVisit, TheStyleBuildsUpStrokeByStroke) {
    const LookCase& c = GetParam();
    openPicker({640, 1136}, /*draw=*/true, c.bride);
    if (!offscreen) GTEST_SKIP() << "no offscreen drawing here";
    const std::string prefix = "look-" + c.name + "-";
    wait(0.3);
    shot(prefix + "00-picker");
    tapChoice(c.style);
    wait(0.45);
    ASSERT_EQ(screen(), "HairSetup");
    HairSetup* s = setup();
    wait(0.8);
    shot(prefix + "01-first-arrow");

    const int strokes = hair::kStrokesPerStyle[static_cast<size_t>(c.style)];
    for (int b = 1; b <= strokes; ++b) {
        SCOPED_TRACE("stroke " + std::to_string(b));
        if (b == c.bentStroke) {
            // Halfway along the bent arrow: the trace lies behind the finger, nothing ahead.
            const std::vector<eng::Vec2> line = shownArrowLine();
            const std::vector<eng::Vec2> half(line.begin(),
                                              line.begin() + static_cast<long>(line.size() / 2));
            downOnArrow(line.front());
            glideOnArrow(half, [] { return true; });
            EXPECT_THAT(traceAlphaAt({half[half.size() / 2], half[half.size() - 2]}),
                        ::testing::Each(::testing::Gt(200)));
            EXPECT_THAT(traceAlphaAt({line[line.size() - 3]}), ::testing::Each(0));
            shot(prefix + "02-bent-halfway");
            upOnArrow(half.back());
        }
        ASSERT_TRUE(traceStroke());
        wait(b < strokes ? 1.05 : 3.1);
        shot(prefix + "1" + (b < 10 ? "0" : "") + std::to_string(b) + "-after-stroke");
    }
    EXPECT_GT(s->pictures().overlay->nextButton->getScale(), 0.8f);
}

// Two styles with two brides keep this within the test budget; the other styles and brides are
// checked by geometry (HairArtTest) and by play without drawing (HairVisitTest).
INSTANTIATE_TEST_SUITE_P(Brides, HairPicturesVisit,
                         ::testing::Values(LookCase{"bun_bride2", 2, 2, 4},
                                           LookCase{"waves_bride3", 3, 3, 0}),
                         gametest::CaseName{});
