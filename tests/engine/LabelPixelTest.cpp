// A label through real GL: the glyphs land inside the label's box, in the text colour, and
// nowhere else.
#include "RenderTestSupport.h"

#include "engine/render/Label.h"

#include <filesystem>

using namespace eng;
using engtest::near;
using engtest::RenderTest;

namespace {
const char* const kFontPath = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
} // namespace

class LabelPixelTest : public RenderTest {};

TEST_F(LabelPixelTest, GlyphsAreDrawnInTheTextColourInsideTheBox) {
    if (!std::filesystem::exists(kFontPath)) GTEST_SKIP() << "fonts-liberation is not installed";
    Scene* scene = runScene();
    scene->addChild(ColorLayer::create({254, 181, 196, 255}));
    auto label = Label::create("Loading ads.", kFontPath, 50);
    label->setTextColor(Color3B{254, 240, 10});
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(170, 568);
    scene->addChild(label);

    auto px = drawFrame();
    ASSERT_TRUE(px->valid());
    if (const char* out = std::getenv("SALON_SCREENSHOT_DIR"))
        renderer().saveScreenshot(std::string(out) + "/label.png");

    const Rect box = label->getBoundingBox();
    int inText = 0, strayOutside = 0;
    for (int y = 450; y < 690; ++y)
        for (int x = 100; x < 600; ++x) {
            const Color4B c = px->atPoint(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const bool yellow = near(c, {254, 240, 10, 255}, 8);
            const bool inside =
                box.containsPoint({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            if (yellow && inside) ++inText;
            if (!inside && !near(c, {254, 181, 196, 255}, 2)) ++strayOutside;
        }
    EXPECT_GT(inText, 1000) << "solid glyph strokes in the text colour";
    EXPECT_EQ(strayOutside, 0);
    // The "L" starts at the left of the box: its stem is solid a few points in.
    bool stem = false;
    for (int x = 170; x < 185 && !stem; ++x)
        stem = near(px->atPoint(static_cast<float>(x), 568), {254, 240, 10, 255}, 8);
    EXPECT_TRUE(stem);

    // New text, new pixels: the trailing dots reach further right.
    label->setString("Loading ads...");
    auto after = drawFrame();
    const float right = label->getBoundingBox().maxX();
    bool dotsFurther = false;
    for (int x = static_cast<int>(box.maxX()) + 2; x < static_cast<int>(right) && !dotsFurther; ++x)
        for (int y = 530; y < 570 && !dotsFurther; ++y)
            dotsFurther =
                near(after->atPoint(static_cast<float>(x), static_cast<float>(y)), {254, 240, 10, 255}, 8);
    EXPECT_TRUE(dotsFurther);
}
