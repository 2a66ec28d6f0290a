// The bar progress timer shows the part of its picture that the percentage, midpoint and change
// rate call for, and hands the renderer exactly that part of the texture.
#include "TestSupport.h"
#include "UiRecordingRenderer.h"

#include "engine/render/ProgressTimer.h"

using namespace eng;
using engtest::EngineTest;
using engtest::RecordingRenderer;

namespace {
// No picture file is needed: the texture has a size but a null handle, which suffices for geometry
// and recorded quads. Unequal sides expose mixed-up axes.
Ptr<ProgressTimer> barOf40x100() {
    return ProgressTimer::create(Sprite::createWithTexture(make<Texture>("bar.png", 40, 100, nullptr)));
}
} // namespace

class ProgressTimerTest : public EngineTest {};

TEST_F(ProgressTimerTest, VisibleRectAtZeroHalfAndFull) {
    struct Case {
        const char* what;
        Vec2 midpoint, rate;
        float percent;
        Rect expected;
    };
    // All rows fit one rule per axis: the shown share is 1 - rate * (1 - percent / 100), and the
    // origin is midpoint * (size - shown). Right to left at 25 % shows 40 * 0.25 = 10, starting at
    // 1 * (40 - 10) = 30. A rate of 0.5 at 0 % still shows 100 * 0.5 = 50.
    const Case cases[] = {
        {"fills upwards, empty", {0, 0}, {0, 1}, 0, {0, 0, 40, 0}},
        {"fills upwards, half", {0, 0}, {0, 1}, 50, {0, 0, 40, 50}},
        {"fills upwards, full", {0, 0}, {0, 1}, 100, {0, 0, 40, 100}},
        {"fills downwards from the top", {0, 1}, {0, 1}, 50, {0, 50, 40, 50}},
        {"fills left to right", {0, 0}, {1, 0}, 50, {0, 0, 20, 100}},
        {"fills right to left", {1, 0}, {1, 0}, 25, {30, 0, 10, 100}},
        {"widens from the middle", {0.5f, 0.5f}, {1, 0}, 50, {10, 0, 20, 100}},
        {"grows in both axes", {0.5f, 0.5f}, {1, 1}, 50, {10, 25, 20, 50}},
        {"half rate keeps half shown at zero", {0, 0}, {0, 0.5f}, 0, {0, 0, 40, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto bar = barOf40x100();
        bar->setType(ProgressTimer::Type::Bar);
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        bar->setPercentage(c.percent);
        EXPECT_EQ(bar->visibleRect(), c.expected);
        // Only the visible part shrinks; the node keeps its full size whatever the percentage.
        EXPECT_EQ(bar->getContentSize(), Size(40, 100));
    }
}

TEST_F(ProgressTimerTest, PercentageIsClamped) {
    auto bar = barOf40x100();
    bar->setPercentage(130);
    EXPECT_EQ(bar->getPercentage(), 100);
    bar->setPercentage(-5);
    EXPECT_EQ(bar->getPercentage(), 0);
}

TEST_F(ProgressTimerTest, DrawsTheBottomPartOfThePictureWhenFillingUpwards) {
    RecordingRenderer renderer;
    director().setRenderer(&renderer);
    Scene* scene = runScene();
    auto bar = barOf40x100();
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({0, 1});
    scene->addChild(bar);

    frames(1);
    // An empty bar must hand over no quad at all, not one of zero height.
    EXPECT_TRUE(renderer.quads.empty()) << "0 % shows nothing";

    bar->setPercentage(30);
    frames(1);
    ASSERT_EQ(renderer.quads.size(), 1u);
    EXPECT_EQ(renderer.quads[0].rect, Rect(0, 0, 40, 30));
    // Texture rows run top-down: the bottom 30 % of the picture starts at 70 % of its height.
    const Rect uv = renderer.quads[0].uv;
    EXPECT_FLOAT_EQ(uv.origin.x, 0);
    // The visible rectangle counts y upwards from 0, so its top-down start is 1 - 30 / 100 = 0.7.
    EXPECT_FLOAT_EQ(uv.origin.y, 0.7f);
    EXPECT_FLOAT_EQ(uv.size.width, 1);
    EXPECT_FLOAT_EQ(uv.size.height, 0.3f);

    bar->setPercentage(100);
    frames(1);
    // Still one quad after another drawn frame, so the recorder holds a single frame's quads.
    ASSERT_EQ(renderer.quads.size(), 1u);
    EXPECT_EQ(renderer.quads[0].uv, Rect(0, 0, 1, 1));
    // The renderer is a local of this test, so the director must let go of it before it is
    // destroyed.
    director().setRenderer(nullptr);
}
