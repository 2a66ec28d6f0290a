// The renderer's savings change no pixel: each case draws the same scene with the shortcuts off
// (every quad whole, linear sampling, a clear every frame) and on, and compares every pixel of
// the frame, at the design size and at a phone size that scales the canvas. Then what the frame
// statistics say was left out, sampled nearest, cleared and uploaded.
#include "RenderTestSupport.h"

#include "engine/core/Sprite.h"
#include "engine/render/Label.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SdlRenderer.h"

#include <filesystem>
#include <functional>
#include <sstream>

using namespace eng;
using engtest::Pixels;
using engtest::RenderTest;

namespace {

// A picture with a wide transparent margin round a soft-edged, striped middle: every texel of the
// middle differs from its neighbours, so a shifted or resampled texel shows.
constexpr int kW = 120, kH = 90;
Color4B framedTexel(int x, int y) {
    const bool inside = x >= 30 && x < 85 && y >= 25 && y < 70;
    if (!inside) return {200, 40, 90, 0}; // colour under zero alpha, as exported art often has
    const bool edge = x == 30 || x == 84 || y == 25 || y == 69;
    return {static_cast<uint8_t>(x * 5), static_cast<uint8_t>(y * 7), static_cast<uint8_t>((x + y) % 2 * 255),
            static_cast<uint8_t>(edge ? 90 : 255)};
}

// Fine stripes over all of a picture: nearest and linear sampling differ wherever a pixel centre
// misses a texel centre.
Color4B stripedTexel(int x, int y) {
    return {static_cast<uint8_t>(x % 2 * 255), static_cast<uint8_t>(y % 3 * 120), 90, 255};
}

struct Placement {
    std::string name;
    std::function<void(Sprite&)> place;
};
void PrintTo(const Placement& p, std::ostream* os) {
    *os << p.name;
}

const std::vector<Placement> kPlacements = {
    {"whole_pixels", [](Sprite& s) { s.setPosition(200, 300); }},
    {"half_pixels", [](Sprite& s) { s.setPosition(200.5f, 300.25f); }},
    {"scaled", [](Sprite& s) { s.setScale(1.7f, 0.8f); }},
    {"turned", [](Sprite& s) { s.setRotation(33); }},
    {"mirrored",
     [](Sprite& s) {
         s.setFlippedX(true);
         s.setFlippedY(true);
     }},
    // A texture rectangle reaching past the picture: its edge texels stretch.
    {"oversized_rect",
     [](Sprite& s) {
         s.setTextureRect({-20, -10, kW + 50, kH + 40});
     }},
    {"inner_rect",
     [](Sprite& s) {
         s.setTextureRect({40, 10, 60, 70});
     }},
    {"additive", [](Sprite& s) { s.setBlendFunc(BlendFunc::additive()); }},
    {"colour_adds_without_alpha",
     [](Sprite& s) {
         s.setBlendFunc({gl::kOne, gl::kOne});
     }},
    {"premultiplied_blend", [](Sprite& s) { s.setBlendFunc(BlendFunc::alphaPremultiplied()); }},
    {"half_off_the_frame", [](Sprite& s) { s.setPosition(10, 1130); }},
    {"tinted_faded",
     [](Sprite& s) {
         s.setColor({200, 255, 120});
         s.setOpacity(140);
     }},
};

// Same frame, shortcuts off then on; the first pixel that differs by more than `tolerance` in
// a channel, if any. A trimmed quad samples the same texels but interpolates them from other
// corners, which may round one step differently where the quad is scaled or turned; where texels
// meet pixels one to one nothing may differ at all.
class ShortcutsCompare : public RenderTest {
  protected:
    ::testing::AssertionResult sameBothWays(int tolerance = 0) {
        renderer().setShortcuts(false);
        auto plain = drawFrame();
        renderer().setShortcuts(true);
        auto quick = drawFrame();
        return identical(*plain, *quick, tolerance);
    }
    static ::testing::AssertionResult identical(const Pixels& a, const Pixels& b, int tolerance) {
        return engtest::samePixels(a, b, tolerance) << " (drawn whole, then with the shortcuts)";
    }
    // A grey backdrop under everything, so blending shows.
    Scene* sceneOnGrey() {
        Scene* scene = runScene();
        scene->addChild(ColorLayer::create({90, 90, 90, 255}));
        return scene;
    }
};

class ShortcutsAtDesignSize : public ShortcutsCompare, public ::testing::WithParamInterface<Placement> {};
class ShortcutsOnAPhone : public ShortcutsCompare, public ::testing::WithParamInterface<Placement> {
  protected:
    Size frameSize() const override { return {480, 800}; }
};

void addSprite(Scene* scene, const Placement& p, const std::string& picture) {
    auto sprite = Sprite::create(picture);
    sprite->setPosition(320, 500);
    p.place(*sprite);
    scene->addChild(sprite);
}

} // namespace

TEST_P(ShortcutsAtDesignSize, TrimmedPicturesDrawTheSamePixels) {
    Scene* scene = sceneOnGrey();
    addSprite(scene, GetParam(), picture("framed.png", kW, kH, framedTexel));
    EXPECT_TRUE(sameBothWays(GetParam().name == "whole_pixels" ? 0 : 1));
}

TEST_P(ShortcutsOnAPhone, TrimmedPicturesDrawTheSamePixels) {
    Scene* scene = sceneOnGrey();
    addSprite(scene, GetParam(), picture("framed.png", kW, kH, framedTexel));
    EXPECT_TRUE(sameBothWays(1));
}

TEST_P(ShortcutsAtDesignSize, FineStripesDrawTheSamePixels) {
    Scene* scene = sceneOnGrey();
    addSprite(scene, GetParam(), picture("stripes.png", 64, 48, stripedTexel));
    EXPECT_TRUE(sameBothWays());
}

TEST_P(ShortcutsOnAPhone, FineStripesDrawTheSamePixels) {
    Scene* scene = sceneOnGrey();
    addSprite(scene, GetParam(), picture("stripes.png", 64, 48, stripedTexel));
    EXPECT_TRUE(sameBothWays());
}

INSTANTIATE_TEST_SUITE_P(Placements, ShortcutsAtDesignSize, ::testing::ValuesIn(kPlacements),
                         engtest::CaseName());
INSTANTIATE_TEST_SUITE_P(Placements, ShortcutsOnAPhone, ::testing::ValuesIn(kPlacements),
                         engtest::CaseName());

namespace {

SDL_ScaleMode samplingOf(Texture* t) {
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(static_cast<SDL_Texture*>(t->getHandle()), &mode);
    return mode;
}

} // namespace

// One texel a pixel at whole pixels samples nearest; anything else stays linear.
TEST_F(ShortcutsAtDesignSize, NearestOnlyWhereTexelsMeetPixelsOneToOne) {
    Scene* scene = sceneOnGrey();
    picture("stripes.png", 64, 48, stripedTexel);
    auto sprite = Sprite::create("stripes.png");
    sprite->setPosition(200, 300); // even size: corners on whole pixels
    scene->addChild(sprite);
    frames(1);
    EXPECT_EQ(samplingOf(sprite->getTexture()), SDL_ScaleModeNearest);
    sprite->setPosition(200.5f, 300);
    frames(1);
    EXPECT_EQ(samplingOf(sprite->getTexture()), SDL_ScaleModeLinear);
    sprite->setPosition(200, 300);
    sprite->setScale(1.01f);
    frames(1);
    EXPECT_EQ(samplingOf(sprite->getTexture()), SDL_ScaleModeLinear);
}

TEST_F(ShortcutsOnAPhone, NearestNeverWhereTheCanvasIsScaled) {
    Scene* scene = sceneOnGrey();
    picture("stripes.png", 64, 48, stripedTexel);
    auto sprite = Sprite::create("stripes.png");
    sprite->setPosition(200, 300);
    scene->addChild(sprite);
    frames(1);
    EXPECT_EQ(samplingOf(sprite->getTexture()), SDL_ScaleModeLinear);
}

// What cannot show is not drawn, and the statistics say so.
TEST_F(ShortcutsAtDesignSize, InvisibleQuadsAreLeftOut) {
    Scene* scene = runScene();
    solidPicture("red.png", 40, 40, {255, 0, 0, 255});
    solidPicture("clear.png", 40, 40, {255, 0, 0, 0});
    auto add = [&](const std::function<void(Sprite&)>& how, const std::string& name = "red.png") {
        auto s = Sprite::create(name);
        s->setPosition(100, 100);
        how(*s);
        scene->addChild(s);
    };
    add([](Sprite& s) { s.setPosition(-100, 500); });
    add([](Sprite& s) { s.setPosition(300, 1300); });
    add([](Sprite& s) { s.setOpacity(0); });
    add([](Sprite& s) { s.setScale(0); });
    add([](Sprite&) {}, "clear.png");
    frames(1);
    FrameStats s = director().getLastFrameStats();
    EXPECT_EQ(s.quads, 0);
    EXPECT_EQ(s.drawCalls, 0);
    EXPECT_EQ(s.skipped, 5);
    EXPECT_EQ(s.pixelsFilled, 0);
    EXPECT_TRUE(s.cleared);

    // Drawn whole, they are all counted (and show nothing either way).
    EXPECT_TRUE(sameBothWays());
}

TEST_F(ShortcutsAtDesignSize, OverdrawCountsPixelsAsRasterised) {
    Scene* scene = runScene();
    solidPicture("full.png", 640, 1136, {10, 20, 30, 255});
    auto back = Sprite::create("full.png");
    back->setPosition(320, 568);
    scene->addChild(back);
    // Half of it hangs off the left edge; a quarter of the window is left.
    auto half = Sprite::create("full.png");
    half->setPosition(0, 568);
    half->setScale(1, 0.5f);
    scene->addChild(half);
    frames(1);
    const FrameStats s = director().getLastFrameStats();
    EXPECT_NEAR(s.overdraw(), 1.25, 1e-6);
    EXPECT_EQ(s.quads, 2);
    EXPECT_EQ(s.drawCalls, 1);
    // An opaque first quad over the whole frame: no clear under it.
    EXPECT_FALSE(s.cleared);
    EXPECT_TRUE(sameBothWays());
}

TEST_F(ShortcutsAtDesignSize, ClearKeptUnderAFirstQuadThatShowsThrough) {
    Scene* scene = runScene();
    for (const Color4B c : {Color4B{10, 20, 30, 254}, Color4B{10, 20, 30, 255}}) {
        scene->removeAllChildren();
        const std::string name = "full" + std::to_string(c.a) + ".png";
        solidPicture(name, 320, 1136, c); // half the width, stretched over all of it
        auto back = Sprite::create(name);
        back->setPosition(320, 568);
        back->setScaleX(c.a == 255 ? 1.0f : 2.0f);
        scene->addChild(back);
        frames(1);
        // Too narrow or not opaque: the frame is cleared first.
        EXPECT_TRUE(director().getLastFrameStats().cleared) << int(c.a);
        EXPECT_TRUE(sameBothWays());
    }
}

// A render texture shows only what has been drawn into it since its last transparent clear.
TEST_F(ShortcutsAtDesignSize, RenderTexturesDrawOnlyWhatTheyHold) {
    Scene* scene = sceneOnGrey();
    auto rt = RenderTexture::create();
    rt->setPosition(320, 568);
    scene->addChild(rt);
    frames(1);
    const double backdrop = director().getLastFrameStats().pixelsFilled;
    EXPECT_NEAR(backdrop, 640.0 * 1136.0, 1);

    picture("framed.png", kW, kH, framedTexel);
    auto stamp = Sprite::create("framed.png");
    stamp->setPosition(200, 700);
    stamp->setRotation(20);
    rt->draw(stamp.get());
    frames(1);
    const double shown = director().getLastFrameStats().pixelsFilled - backdrop;
    EXPECT_GT(shown, 55.0 * 45.0);
    EXPECT_LT(shown, 90.0 * 80.0);
    EXPECT_TRUE(sameBothWays(1));

    // Erasing takes nothing away from what may show; clearing to transparent empties it.
    auto eraser = Sprite::create("framed.png");
    eraser->setBlendFunc({gl::kZero, gl::kOneMinusSrcAlpha});
    eraser->setPosition(400, 300);
    rt->draw(eraser.get());
    frames(1);
    EXPECT_NEAR(director().getLastFrameStats().pixelsFilled - backdrop, shown, 1);
    rt->clear({0, 0, 0, 0});
    frames(1);
    EXPECT_NEAR(director().getLastFrameStats().pixelsFilled, backdrop, 1);
    rt->clear({0, 0, 1, 0.5f});
    frames(1);
    EXPECT_NEAR(director().getLastFrameStats().pixelsFilled, 2 * backdrop, 1);
    EXPECT_TRUE(sameBothWays(0));
}

// A caption cycling among a few texts makes each texture once.
TEST_F(ShortcutsAtDesignSize, CyclingLabelUploadsEachTextOnce) {
    Scene* scene = runScene();
    const char* const font = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
    if (!std::filesystem::exists(font)) GTEST_SKIP() << "fonts-liberation is not installed";
    auto label = Label::create("Loading ads.", font, 40);
    label->setPosition(320, 568);
    scene->addChild(label);
    const std::vector<std::string> texts{"Loading ads..", "Loading ads...", "Loading ads."};
    int uploads = 0;
    for (int round = 0; round < 4; ++round)
        for (const std::string& text : texts) {
            label->setString(text);
            frames(1);
            const int made = director().getLastFrameStats().uploads;
            if (round > 0) {
                EXPECT_EQ(made, 0) << text;
            }
            uploads += made;
        }
    EXPECT_EQ(uploads, 3);
}
