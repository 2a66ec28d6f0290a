// Render textures as the screens use them: the rub-to-reveal snapshot, the nail mask, captures
// saved for sharing and read back, and the blend factors applied against a target's content.
#include "RenderTestSupport.h"

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureCache.h"

#include <cmath>
#include <filesystem>

using namespace eng;
using engtest::near;
using engtest::RenderTest;

namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kLeaf{0, 200, 0, 255};

// A white brush, opaque out to radius 16, its alpha falling to 0 at radius 32 (a soft eraser).
float brushAlphaAt(float distance) {
    return std::clamp((32.0f - distance) / 16.0f, 0.0f, 1.0f);
}

} // namespace

class RenderTextureTest : public RenderTest {
  protected:
    std::string softBrush() const {
        return picture("brush.png", 64, 64, [](int x, int y) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - 32, static_cast<float>(y) + 0.5f - 32);
            return Color4B{255, 255, 255, static_cast<uint8_t>(std::lround(brushAlphaAt(d) * 255))};
        });
    }
    Ptr<Sprite> eraser(Vec2 at) const {
        auto s = Sprite::create("brush.png");
        s->setBlendFunc({gl::kZero, gl::kOneMinusSrcAlpha});
        s->setPosition(at);
        return s;
    }
};

// The snapshot of the "before" picture lies over the live "after" picture; an eraser stamp makes
// it transparent so the picture below shows, and its soft edge mixes the two without darkening.
TEST_F(RenderTextureTest, EraserStampRevealsThePictureBelowWithACleanSoftEdge) {
    softBrush();
    solidPicture("before.png", 640, 1136, kRed);
    Scene* scene = runScene();
    scene->addChild(ColorLayer::create(kLeaf)); // the live "after" picture
    auto snapshot = RenderTexture::create();
    snapshot->setPosition({320, 568});
    scene->addChild(snapshot);

    auto before = Sprite::create("before.png");
    before->setPosition({320, 568});
    snapshot->begin();
    snapshot->draw(before.get());
    snapshot->end();
    snapshot->begin();
    auto stamp = eraser({300, 500});
    snapshot->draw(stamp.get());
    snapshot->end();
    snapshot->flush();

    // The snapshot itself: transparent under the stamp's core, premultiplied at its edge.
    auto content = contentOf(snapshot->getTexture());
    EXPECT_TRUE(near(content->atPoint(300, 500), {0, 0, 0, 0}));
    EXPECT_TRUE(near(content->atPoint(400, 500), kRed));
    // Design point (324, 500) is texel (56, 31) of the stamp, 24.5 texels right of its centre.
    const float a = brushAlphaAt(std::hypot(24.5f, 0.5f));
    const auto keep = static_cast<uint8_t>(std::lround(255 * (1 - a)));
    EXPECT_TRUE(near(content->atPoint(324, 500), {keep, 0, 0, keep}, 4));

    auto frame = drawFrame();
    EXPECT_TRUE(near(frame->atPoint(300, 500), kLeaf));
    EXPECT_TRUE(near(frame->atPoint(400, 500), kRed));
    // Half-way out the stamp leaves about half the snapshot: red and green mixed by coverage.
    // Straight-alpha handling would multiply the red by the remaining alpha twice (a dark ring).
    const Color4B mixed{keep, static_cast<uint8_t>(std::lround(200 * a)), 0, 255};
    EXPECT_TRUE(near(frame->atPoint(324, 500), mixed, 4));
}

// The nail cover: background and finger drawn into the target, then the nail outline drawn with
// (ZERO, ONE_MINUS_SRC_ALPHA) cuts a nail-shaped hole through which the nail below is seen. The
// cut-out: a mask drawn with (ONE, ZERO), then a picture with (DST_ALPHA, ZERO) keeps the picture
// only inside the mask.
TEST_F(RenderTextureTest, MasksCutHolesAndCutOutShapes) {
    picture("outline.png", 100, 100, [](int x, int y) {
        return (x - 50) * (x - 50) + (y - 50) * (y - 50) < 40 * 40 ? Color4B{255, 255, 255, 255}
                                                                   : Color4B{0, 0, 0, 0};
    });
    solidPicture("background.png", 640, 1136, kBlue);
    solidPicture("nail.png", 200, 200, kRed);
    Scene* scene = runScene();
    auto nail = Sprite::create("nail.png");
    nail->setPosition({320, 700});
    scene->addChild(nail);
    auto outline = Sprite::create("outline.png");
    outline->setPosition({320, 700});
    outline->setBlendFunc({gl::kZero, gl::kOneMinusSrcAlpha});
    outline->setLocalZOrder(-10); // never seen directly
    scene->addChild(outline);
    auto background = Sprite::create("background.png");
    background->setPosition({320, 568});
    auto cover = RenderTexture::create();
    cover->setPosition({320, 568});
    cover->setLocalZOrder(2);
    scene->addChild(cover);
    cover->begin();
    cover->draw(background.get());
    cover->draw(outline.get());
    cover->end();
    cover->flush();

    auto frame = drawFrame();
    EXPECT_TRUE(near(frame->atPoint(320, 700), kRed));  // through the hole
    EXPECT_TRUE(near(frame->atPoint(320, 760), kBlue)); // the nail picture outside its outline is covered
    EXPECT_TRUE(near(frame->atPoint(100, 200), kBlue));

    // Cut the background to the outline's shape in a target of the outline's size.
    auto cut = RenderTexture::create(100, 100);
    auto mask = Sprite::create("outline.png");
    mask->setPosition({50, 50});
    mask->setBlendFunc(BlendFunc::disabled());
    auto filling = Sprite::create("nail.png");
    filling->setPosition({50, 50});
    filling->setBlendFunc({gl::kDstAlpha, gl::kZero});
    cut->begin();
    cut->draw(mask.get());
    cut->draw(filling.get());
    cut->end();
    auto shape = contentOf(cut->getTexture());
    EXPECT_TRUE(near(shape->atPoint(50, 50), kRed));
    EXPECT_TRUE(near(shape->atPoint(3, 3), {0, 0, 0, 0}));
}

namespace {
struct BlendCase {
    std::string name;
    BlendFunc blend;
    Color4B expected; // premultiplied content after drawing the source over the cleared target
};
void PrintTo(const BlendCase& c, std::ostream* os) {
    *os << c.name;
}
} // namespace

class RenderTextureBlend : public RenderTest, public ::testing::WithParamInterface<BlendCase> {};

// Source: a picture of (200, 100, 40) at alpha 128. Target: cleared to (0, 0, 255) at alpha 0.5,
// which is held premultiplied as (0, 0, 128, 128). Colour channels use the pair as given; the
// alpha channel reads SRC_ALPHA as ONE so the content stays premultiplied.
TEST_P(RenderTextureBlend, FactorsApplyAgainstTheContent) {
    const BlendCase& c = GetParam();
    solidPicture("src.png", 16, 16, {200, 100, 40, 128});
    auto target = RenderTexture::create(16, 16);
    auto src = Sprite::create("src.png");
    src->setPosition({8, 8});
    src->setBlendFunc(c.blend);
    target->beginWithClear({0, 0, 1, 128.0f / 255.0f});
    target->draw(src.get());
    target->end();
    auto content = contentOf(target->getTexture());
    EXPECT_TRUE(near(content->at(8, 8), c.expected, 3));
}

INSTANTIATE_TEST_SUITE_P(Cases, RenderTextureBlend,
                         ::testing::Values(
                             // rgb = src * a + dst * (1 - a); alpha = a + dst.a * (1 - a)
                             BlendCase{"normal", BlendFunc::alphaNonPremultiplied(), {100, 50, 84, 192}},
                             // rgb = src + dst * (1 - a)
                             BlendCase{
                                 "premultiplied", BlendFunc::alphaPremultiplied(), {200, 100, 104, 192}},
                             // rgb = src * a + dst; alpha = a + dst.a
                             BlendCase{"additive", BlendFunc::additive(), {100, 50, 148, 255}},
                             // everything scaled by 1 - a
                             BlendCase{"erase", {gl::kZero, gl::kOneMinusSrcAlpha}, {0, 0, 64, 64}},
                             BlendCase{"replace", BlendFunc::disabled(), {200, 100, 40, 128}},
                             // rgb = src * dst.a
                             BlendCase{"inside_mask", {gl::kDstAlpha, gl::kZero}, {100, 50, 20, 64}},
                             // rgb = src * (1 - dst.a) + dst
                             BlendCase{"under", {gl::kOneMinusDstAlpha, gl::kOne}, {100, 50, 148, 192}},
                             // rgb = src * dst (multiply)
                             BlendCase{"multiply", {gl::kDstColor, gl::kZero}, {0, 0, 20, 64}}),
                         engtest::CaseName());

// Drawing a node places it by its own transform in an unscaled window: the layer's scale and the
// scene's squeeze do not move it in the capture.
TEST_F(RenderTextureTest, DrawnNodesIgnoreTheirLayersScaleAndTheScenesSqueeze) {
    solidPicture("dot.png", 10, 10, kRed);
    Scene* scene = runScene();
    scene->setScale(1, 0.9f);
    auto layer = Layer::create();
    layer->setScale(0.5f, 0.7f);
    scene->addChild(layer);
    auto dot = Sprite::create("dot.png");
    dot->setPosition({100, 900});
    layer->addChild(dot);
    auto capture = RenderTexture::create();
    capture->beginWithClear({0, 0, 0, 0});
    capture->draw(dot.get());
    capture->end();
    auto content = contentOf(capture->getTexture());
    EXPECT_TRUE(near(content->atPoint(100, 900), kRed));
    EXPECT_TRUE(near(content->atPoint(100, 908), {0, 0, 0, 0}));
    // Hidden nodes draw nothing, also when drawn on their own.
    dot->setVisible(false);
    capture->clear({0, 0, 0, 0});
    capture->draw(dot.get());
    EXPECT_TRUE(near(contentOf(capture->getTexture())->atPoint(100, 900), {0, 0, 0, 0}));
}

// A capture saved as a PNG keeps its alpha (straight, not premultiplied), replaces the old file
// whole, and loading it by name right after gives the new picture, not a cached old one.
TEST_F(RenderTextureTest, SavedCaptureReadsBackWithAlphaAndReplacesTheOldOne) {
    solidPicture("glass.png", 40, 40, {255, 0, 0, 128});
    solidPicture("paint.png", 40, 40, kBlue);
    auto capture = RenderTexture::create(40, 40);
    auto glass = Sprite::create("glass.png");
    glass->setPosition({20, 20});
    capture->beginWithClear({0, 0, 0, 0});
    capture->draw(glass.get());
    capture->end();
    ASSERT_TRUE(capture->saveToFile("Lookbella.png"));
    const std::string path = dir().file("Lookbella.png");
    SDL_Surface* raw = IMG_Load(path.c_str());
    ASSERT_NE(raw, nullptr);
    engtest::Pixels saved(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(raw);
    EXPECT_TRUE(near(saved.at(20, 20), {255, 0, 0, 128}, 3));

    // The game shows the saved file, then saves a new capture under the same name.
    auto shown = Sprite::create(path);
    Texture* old = shown->getTexture();
    auto paint = Sprite::create("paint.png");
    paint->setPosition({20, 20});
    capture->draw(paint.get());
    ASSERT_TRUE(capture->saveToFile("Lookbella.png"));
    auto again = Sprite::create(path);
    again->setPosition({20, 20});
    EXPECT_NE(again->getTexture(), old);
    auto reread = RenderTexture::create(40, 40);
    reread->draw(again.get());
    EXPECT_TRUE(near(contentOf(reread->getTexture())->at(20, 20), kBlue));
    // No temporary file is left next to it.
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(dir().path()))
        files.push_back(e.path().filename());
    EXPECT_EQ(std::count_if(files.begin(), files.end(),
                            [](const std::string& f) { return f.find("tmp") != f.npos; }),
              0);
}

TEST_F(RenderTextureTest, FailedSaveIsLoggedAndLeavesNoFile) {
    std::vector<std::string> lines;
    setLogSink([&](const std::string& l) { lines.push_back(l); });
    auto capture = RenderTexture::create(8, 8);
    EXPECT_FALSE(capture->saveToFile(dir().file("no-such-folder/Lookbella.png")));
    setLogSink(nullptr);
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(dir().file("no-such-folder")));
}

// The screenshot is the last frame drawn, at the frame's size.
TEST_F(RenderTextureTest, ScreenshotIsTheLastFrame) {
    Scene* scene = runScene();
    scene->addChild(ColorLayer::create(kLeaf, {320, 1136}));
    frames(1);
    const std::string path = dir().file("shot.png");
    ASSERT_TRUE(renderer().saveScreenshot(path));
    SDL_Surface* raw = IMG_Load(path.c_str());
    ASSERT_NE(raw, nullptr);
    engtest::Pixels shot(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(raw);
    ASSERT_EQ(shot.width(), 640);
    ASSERT_EQ(shot.height(), 1136);
    EXPECT_TRUE(near(shot.at(100, 500), kLeaf));
    EXPECT_TRUE(near(shot.at(500, 500), {0, 0, 0, 255}));
}

// Where nothing draws, render textures still have their size and every call is harmless.
TEST(RenderTextureWithoutRenderer, OperationsDoNothingAndSavingSaysSo) {
    Director::resetForTests();
    std::vector<std::string> lines;
    setLogSink([&](const std::string& l) { lines.push_back(l); });
    auto rt = RenderTexture::create();
    EXPECT_EQ(rt->getContentSize(), Size(640, 1136));
    EXPECT_EQ(rt->getSprite()->getTexture(), rt->getTexture());
    auto node = Node::create();
    rt->beginWithClear({1, 1, 1, 1});
    EXPECT_FALSE(rt->isDrawing());
    rt->draw(node.get());
    rt->end();
    rt->clear({0, 0, 0, 0});
    rt->flush();
    EXPECT_FALSE(rt->saveToFile("Lookbella.png"));
    setLogSink(nullptr);
    EXPECT_EQ(lines.size(), 1u);
    Director::resetForTests();
}

// Textures may outlive the renderer (a scene kept past the window): they forget their GPU side
// and later calls, drawing and destruction, are safe; a new renderer draws again.
TEST(RenderLifetime, TexturesOutlivingTheRendererAreHarmless) {
    Director::resetForTests();
    engtest::TempDir dir;
    Director::get().getFileUtils().setRoots({dir.str()});
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    IMG_SavePNG(s, dir.file("red.png").c_str());
    SDL_FreeSurface(s);

    auto gpu = OffscreenContext::create();
    ASSERT_TRUE(gpu);
    auto sprite = Sprite::create("red.png");
    auto rt = RenderTexture::create(8, 8);
    ASSERT_NE(sprite->getTexture()->getHandle(), nullptr);
    gpu.reset();
    EXPECT_EQ(Director::get().getRenderer(), nullptr);
    EXPECT_EQ(sprite->getTexture()->getHandle(), nullptr);
    EXPECT_EQ(rt->getTexture()->getHandle(), nullptr);
    rt->draw(sprite.get());

    // A render texture made before a renderer existed gets its GPU side on first use.
    auto gpu2 = OffscreenContext::create({8, 8});
    ASSERT_TRUE(gpu2);
    auto fresh = Sprite::create(dir.file("red.png"));
    fresh->setPosition({4, 4});
    rt->beginWithClear({0, 0, 0, 0});
    rt->draw(fresh.get());
    rt->end();
    engtest::Pixels content(gpu2->renderer().readPixels(rt->getTexture()));
    ASSERT_TRUE(content.valid());
    EXPECT_TRUE(near(content.at(4, 4), kRed));
    sprite.reset(); // its texture has no handle: nothing to free on the new renderer
    rt.reset();
    fresh.reset();
    Director::get().getTextureCache().removeAllTextures();
    gpu2.reset();
    Director::resetForTests();
}
