// What sprites and layers look like on the frame: transforms, tint and opacity, mirroring,
// oversized texture rectangles, the exact-fit canvas, clipping and batching.
#include "RenderTestSupport.h"

#include "engine/core/ClipNode.h"
#include "engine/render/SdlRenderer.h"

using namespace eng;
using engtest::near;
using engtest::RenderTest;

namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlack{0, 0, 0, 255};

struct Spot {
    Vec2 offset; // from the sprite's centre, design points
    Color4B expected;
};

struct SpriteCase {
    std::string name;
    float rotation;
    bool flipX;
    Color3B tint;
    uint8_t opacity;
    std::vector<Spot> spots;
};
void PrintTo(const SpriteCase& c, std::ostream* os) {
    *os << c.name;
}

} // namespace

class RenderSpriteLook : public RenderTest, public ::testing::WithParamInterface<SpriteCase> {};

// The picture is 60 x 30: its left half red, its right half green.
TEST_P(RenderSpriteLook, PixelsLandWhereTheTransformPutsThem) {
    const SpriteCase& c = GetParam();
    picture("halves.png", 60, 30, [](int x, int) { return x < 30 ? kRed : kGreen; });
    Scene* scene = runScene();
    auto sprite = Sprite::create("halves.png");
    sprite->setPosition({200, 300});
    sprite->setRotation(c.rotation);
    sprite->setFlippedX(c.flipX);
    sprite->setColor(c.tint);
    sprite->setOpacity(c.opacity);
    scene->addChild(sprite);
    auto frame = drawFrame();
    ASSERT_TRUE(frame->valid());
    for (const Spot& s : c.spots)
        EXPECT_TRUE(near(frame->atPoint(200 + s.offset.x, 300 + s.offset.y), s.expected))
            << "at offset (" << s.offset.x << ", " << s.offset.y << ")";
    // Outside the picture the frame stays cleared.
    EXPECT_TRUE(near(frame->atPoint(200, 360), kBlack));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderSpriteLook,
    ::testing::Values(
        SpriteCase{"plain",
                   0,
                   false,
                   {255, 255, 255},
                   255,
                   {{{-15, 0}, kRed}, {{15, 0}, kGreen}, {{-50, 0}, kBlack}}},
        SpriteCase{"mirrored", 0, true, {255, 255, 255}, 255, {{{-15, 0}, kGreen}, {{15, 0}, kRed}}},
        // Positive degrees turn clockwise on screen: the left half comes up on top.
        SpriteCase{"quarter_turn",
                   90,
                   false,
                   {255, 255, 255},
                   255,
                   {{{0, 15}, kRed}, {{0, -15}, kGreen}, {{-20, 0}, kBlack}}},
        SpriteCase{
            "quarter_turn_mirrored", 90, true, {255, 255, 255}, 255, {{{0, 15}, kGreen}, {{0, -15}, kRed}}},
        SpriteCase{"tinted",
                   0,
                   false,
                   {128, 255, 64},
                   255,
                   {{{-15, 0}, {128, 0, 0, 255}}, {{15, 0}, {0, 255, 0, 255}}}},
        SpriteCase{"half_opaque",
                   0,
                   false,
                   {255, 255, 255},
                   128,
                   {{{-15, 0}, {128, 0, 0, 255}}, {{15, 0}, {0, 128, 0, 255}}}},
        SpriteCase{"tinted_turned_mirrored",
                   30,
                   true,
                   {255, 128, 255},
                   255,
                   // 15 points right of centre along the turned picture's own x axis.
                   {{{12.99f, -7.5f}, kRed}, {{-12.99f, 7.5f}, {0, 128, 0, 255}}}}),
    engtest::CaseName());

class RenderSpriteTest : public RenderTest {};

// A texture rectangle taller than the picture stretches the edge rows (backgrounds on tall phones)
// instead of drawing nothing or repeating the picture.
TEST_F(RenderSpriteTest, TextureRectBeyondThePictureStretchesItsEdges) {
    picture("bands.png", 20, 20, [](int, int y) { return y < 10 ? kRed : kGreen; });
    Scene* scene = runScene();
    auto sprite = Sprite::create("bands.png");
    sprite->setTextureRect({0, -20, 20, 60}); // 20 rows above the picture, 20 below
    sprite->setPosition({100, 100});          // covers y 70 .. 130
    scene->addChild(sprite);
    auto frame = drawFrame();
    EXPECT_TRUE(near(frame->atPoint(100, 127), kRed));   // above the picture: its top row
    EXPECT_TRUE(near(frame->atPoint(100, 105), kRed));   // the picture's red half
    EXPECT_TRUE(near(frame->atPoint(100, 95), kGreen));  // its green half
    EXPECT_TRUE(near(frame->atPoint(100, 72), kGreen));  // below: its bottom row
    EXPECT_TRUE(near(frame->atPoint(100, 135), kBlack)); // outside the sprite
}

class RenderExactFitTest : public RenderTest {
  protected:
    Size frameSize() const override { return {320, 284}; }
};

// The whole design canvas fills the frame, x and y scaled on their own, y up.
TEST_F(RenderExactFitTest, DesignCanvasIsStretchedOntoTheFrame) {
    Scene* scene = runScene();
    scene->addChild(ColorLayer::create({255, 0, 0, 255}, {320, 568})); // the canvas' bottom-left quarter
    auto frame = drawFrame();
    ASSERT_EQ(frame->width(), 320);
    ASSERT_EQ(frame->height(), 284);
    EXPECT_TRUE(near(frame->at(10, 280), kRed));  // bottom-left corner
    EXPECT_TRUE(near(frame->at(155, 145), kRed)); // just inside its top-right corner
    EXPECT_TRUE(near(frame->at(165, 280), kBlack));
    EXPECT_TRUE(near(frame->at(10, 138), kBlack));
}

// A clip box (scroll views) keeps drawing inside the transformed rectangle; nested boxes intersect.
TEST_F(RenderSpriteTest, ClipsNestAndRestore) {
    auto& r = renderer();
    r.beginFrame();
    r.pushClip(Affine::translation(100, 100), {0, 0, 200, 200}); // design 100..300
    r.pushClip(Affine::identity(), {250, 250, 200, 200});        // design 250..450: leaves 250..300
    r.drawSolidRect(Affine::identity(), {0, 0, 640, 1136}, kRed, BlendFunc::alphaNonPremultiplied());
    r.popClip();
    r.drawSolidRect(Affine::identity(), {0, 0, 640, 200}, kGreen, BlendFunc::alphaNonPremultiplied());
    r.popClip();
    r.drawSolidRect(Affine::identity(), {0, 1000, 640, 136}, {0, 0, 255, 255},
                    BlendFunc::alphaNonPremultiplied());
    r.endFrame();
    engtest::Pixels frame(r.readPixels(nullptr));
    EXPECT_TRUE(near(frame.atPoint(275, 275), kRed));
    EXPECT_TRUE(near(frame.atPoint(200, 200), kBlack));           // inside the outer box only
    EXPECT_TRUE(near(frame.atPoint(150, 150), kGreen));           // outer box again after the pop
    EXPECT_TRUE(near(frame.atPoint(50, 150), kBlack));            // left of the outer box
    EXPECT_TRUE(near(frame.atPoint(50, 1100), {0, 0, 255, 255})); // no clip at all
}

// A clip node draws its children once inside each of its rectangles (in its own space) and
// nowhere else: a half-transparent child is blended once, not once per rectangle.
TEST_F(RenderSpriteTest, ClipNodeDrawsItsChildrenOnlyInsideItsRectanglesOnceEach) {
    solidPicture("half-red.png", 400, 400, {255, 0, 0, 128});
    Scene* scene = runScene();
    auto clip = ClipNode::create();
    clip->setPosition({100, 100});
    clip->setClipRects({{0, 0, 100, 100}, {100, 0, 100, 100}, {0, 200, 50, 50}});
    scene->addChild(clip);
    auto sprite = Sprite::create("half-red.png");
    sprite->setPosition({200, 200}); // covers design 100..500 in the scene
    clip->addChild(sprite);
    auto frame = drawFrame();
    const Color4B once{128, 0, 0, 255};
    EXPECT_TRUE(near(frame->atPoint(150, 150), once, 2)); // first rectangle
    EXPECT_TRUE(near(frame->atPoint(250, 150), once, 2)); // second, beside it
    EXPECT_TRUE(near(frame->atPoint(120, 320), once, 2)); // third
    EXPECT_TRUE(near(frame->atPoint(350, 150), kBlack));  // right of the second
    EXPECT_TRUE(near(frame->atPoint(150, 250), kBlack));  // between the rows
    EXPECT_TRUE(near(frame->atPoint(400, 400), kBlack));  // the rest of the sprite

    // Without rectangles it draws as a plain node.
    clip->setClipRects({});
    auto whole = drawFrame();
    EXPECT_TRUE(near(whole->atPoint(400, 400), once, 2));
}

namespace {
struct BatchCase {
    std::string name;
    int sprites;
    // For sprite i: which of two pictures and which of two blends.
    std::function<int(int)> pictureOf;
    std::function<int(int)> blendOf;
    int expectedCalls;
};
void PrintTo(const BatchCase& c, std::ostream* os) {
    *os << c.name;
}
} // namespace

class RenderBatching : public RenderTest, public ::testing::WithParamInterface<BatchCase> {};

// One SDL_RenderGeometry call per run of the same texture and blend.
TEST_P(RenderBatching, OneDrawCallPerRunOfTextureAndBlend) {
    const BatchCase& c = GetParam();
    solidPicture("a.png", 8, 8, kRed);
    solidPicture("b.png", 8, 8, kGreen);
    Scene* scene = runScene();
    for (int i = 0; i < c.sprites; ++i) {
        auto s = Sprite::create(c.pictureOf(i) == 0 ? "a.png" : "b.png");
        s->setPosition({static_cast<float>(10 + (i % 50) * 12), static_cast<float>(10 + (i / 50) * 12)});
        s->setRotation(static_cast<float>(i * 7));
        if (c.blendOf(i) == 1) s->setBlendFunc(BlendFunc::additive());
        scene->addChild(s);
    }
    frames(1);
    EXPECT_EQ(renderer().drawCallsLastFrame(), c.expectedCalls);
}

INSTANTIATE_TEST_SUITE_P(Cases, RenderBatching,
                         ::testing::Values(BatchCase{"same_texture", 200, [](int) { return 0; },
                                                     [](int) { return 0; }, 1},
                                           BatchCase{"two_runs", 200, [](int i) { return i < 100 ? 0 : 1; },
                                                     [](int) { return 0; }, 2},
                                           BatchCase{"alternating_textures", 20, [](int i) { return i % 2; },
                                                     [](int) { return 0; }, 20},
                                           BatchCase{"blend_change_splits", 30, [](int) { return 0; },
                                                     [](int i) { return i < 10 || i >= 20 ? 0 : 1; }, 3}),
                         engtest::CaseName());
