// The shared rub-to-reveal piece on its own: what a stroke erases from the snapshot (all of the
// way however fast, nothing beyond the stamp's reach, a soft edge without a dark fringe), the
// capture at design points whatever the layer's scale, and the points a probe must pass.

#include "tests/engine/RenderTestSupport.h"

#include "common/RubToReveal.h"
#include "engine/render/RenderTexture.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>

using namespace salon;

using namespace eng;
using engtest::near;

namespace {
constexpr Color4B kFace{240, 120, 60, 255};
constexpr Color4B kClean{0, 200, 0, 255};
constexpr float kLineY = 550;
} // namespace

class RubToRevealTest : public engtest::RenderTest {
  protected:
    // A white brush, opaque out to radius 16, its alpha falling to 0 at radius 32.
    void brushAndFace() {
        picture("brush.png", 64, 64, [](int x, int y) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - 32, static_cast<float>(y) + 0.5f - 32);
            const float a = std::clamp((32.0f - d) / 16.0f, 0.0f, 1.0f);
            return Color4B{255, 255, 255, static_cast<uint8_t>(std::lround(a * 255))};
        });
        solidPicture("face.png", 600, 400, kFace);
    }
};

TEST_F(RubToRevealTest, AStrokeErasesAllOfItsWayWithACleanEdgeAndNothingBeyond) {
    brushAndFace();
    Scene* scene = runScene();
    scene->addChild(ColorLayer::create(kClean)); // the live "after" picture
    Ptr<Layer> layer = Layer::create();
    scene->addChild(layer);
    RubToReveal rub;
    rub.build(layer.get(), 2, {"brush.png", 1, 0, 361});

    // Captured at design points while the layer is squeezed, and the squeeze comes back.
    layer->setScale(0.8f, 0.9f);
    Ptr<Sprite> face = Sprite::create("face.png");
    face->setPosition({320, 560});
    const std::array<Node*, 1> parts = {face.get()};
    rub.capture(layer.get(), parts);
    EXPECT_FLOAT_EQ(layer->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(layer->getScaleY(), 0.9f);
    layer->setScale(1);

    // One fast stroke, 360 points in one call, each stamp 50 above the stroke.
    rub.stroke({140, kLineY - 50}, {500, kLineY - 50}, {0, 50});
    EXPECT_EQ(rub.stampCount(), 360);
    const long drawn = rub.stampCount();
    rub.stroke({200, 200}, {200, 200}, {0, 50});
    EXPECT_EQ(rub.stampCount(), drawn) << "a stroke of no length draws nothing";

    auto content = contentOf(rub.snapshot()->getTexture());
    for (float x = 140; x < 500; x += 1)
        ASSERT_LE(content->atPoint(x, kLineY).a, 8) << "a gap at x " << x;
    EXPECT_TRUE(near(content->atPoint(320, kLineY + 45), kFace)) << "beyond the stamps' reach";
    EXPECT_TRUE(near(content->atPoint(320, kLineY - 45), kFace));
    EXPECT_TRUE(near(content->atPoint(560, kLineY), kFace)) << "past the stroke's end";
    EXPECT_TRUE(near(content->atPoint(100, kLineY), kFace)) << "before its start";
    // Across the soft edge the snapshot keeps the face in proportion to what is left of it
    // (premultiplied): never darker than that, which would show as a dark ring.
    for (float dy = 16; dy <= 32; dy += 1) {
        const Color4B c = content->atPoint(320, kLineY + dy);
        const int keep = c.a;
        EXPECT_GE(c.r + 3, kFace.r * keep / 255) << "dy " << dy;
        EXPECT_GE(c.g + 3, kFace.g * keep / 255) << "dy " << dy;
        EXPECT_GE(c.b + 3, kFace.b * keep / 255) << "dy " << dy;
        EXPECT_LE(c.r, keep) << "dy " << dy;
    }

    // On screen the clean picture shows exactly where the stroke passed, mixed at the edge.
    auto frame = drawFrame();
    EXPECT_TRUE(near(frame->atPoint(320, kLineY), kClean));
    EXPECT_TRUE(near(frame->atPoint(320, kLineY + 45), kFace));
    for (float dy = 16; dy <= 32; dy += 2) {
        const Color4B c = frame->atPoint(320, kLineY + dy);
        const float left = content->atPoint(320, kLineY + dy).a / 255.0f;
        const Color4B mixed{static_cast<uint8_t>(std::lround(kFace.r * left)),
                            static_cast<uint8_t>(std::lround(kFace.g * left + kClean.g * (1 - left))),
                            static_cast<uint8_t>(std::lround(kFace.b * left)), 255};
        EXPECT_TRUE(near(c, mixed, 4)) << "dy " << dy;
    }

    rub.clear();
    EXPECT_EQ(contentOf(rub.snapshot()->getTexture())->atPoint(320, 700).a, 0);
}

TEST_F(RubToRevealTest, PointsGoOneACallAndTheEndingRunsOnceAndMayLayOutMore) {
    brushAndFace();
    Scene* scene = runScene();
    RubToReveal rub;
    rub.build(scene, 0, {"brush.png"});
    const std::array<Vec2, 4> points = {{{10, 10}, {12, 10}, {100, 100}, {14, 10}}};
    int endings = 0;
    rub.setPoints(points, 1, [&] {
        ++endings;
        if (endings == 1) rub.setPoints(std::span<const Vec2>(points).first(2), 1, [&] { endings += 10; });
    });
    const Rect reach{0, 0, 20, 20};
    EXPECT_FALSE(rub.takePointIn({50, 50, 10, 10}));
    EXPECT_TRUE(rub.takePointIn(reach));
    EXPECT_THAT(rub.points(), ::testing::ElementsAre(Vec2{12, 10}, Vec2{100, 100}, Vec2{14, 10}));
    EXPECT_TRUE(rub.takePointIn(reach));
    EXPECT_EQ(endings, 0);
    EXPECT_TRUE(rub.takePointIn(reach));
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(rub.points().size(), 2u) << "the ending laid out new points";
    EXPECT_TRUE(rub.takePointIn(reach));
    EXPECT_EQ(endings, 11);
    EXPECT_FALSE(rub.takePointIn({50, 50, 10, 10}));
    EXPECT_TRUE(rub.takePointIn(reach));
    EXPECT_EQ(endings, 11) << "once per layout";
}
