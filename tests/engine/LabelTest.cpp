// Text labels: their size comes from the font without any drawing, their texture is made again
// only when what it shows changes, and a missing font costs one log line, not the screen.
#include "TestSupport.h"
#include "UiRecordingRenderer.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Label.h"

#include <SDL_ttf.h>
#include <filesystem>
#include <nlohmann/json.hpp>

using namespace eng;
using engtest::EngineTest;
using engtest::RecordingRenderer;

namespace {
const char* const kFontFolder = "/usr/share/fonts/truetype/liberation";
const char* const kFont = "LiberationSans-Regular.ttf";

// The size SDL_ttf itself gives the text, measured apart from the label.
Size measuredBySdlTtf(const std::string& text, int pointSize) {
    if (!TTF_WasInit()) TTF_Init();
    TTF_Font* font = TTF_OpenFont((std::string(kFontFolder) + "/" + kFont).c_str(), pointSize);
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    TTF_CloseFont(font);
    return {static_cast<float>(w), static_cast<float>(h)};
}
} // namespace

class LabelTest : public EngineTest {
  protected:
    RecordingRenderer renderer;
    void SetUp() override {
        EngineTest::SetUp();
        if (!std::filesystem::exists(std::string(kFontFolder) + "/" + kFont))
            GTEST_SKIP() << "fonts-liberation is not installed (scripts/install-deps.sh)";
        director().getFileUtils().setRoots({kFontFolder});
    }
    void TearDown() override {
        setLogSink(nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(LabelTest, SizeIsTheRenderedTextsAndFollowsTheText) {
    auto label = Label::create("Loading ads.", kFont, 50);
    EXPECT_TRUE(label->hasFont());
    EXPECT_EQ(label->getContentSize(), measuredBySdlTtf("Loading ads.", 50));
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));

    // Left-anchored, as the loading caption is: its start stays put while the dots change.
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(170, 568);
    const float left = label->getBoundingBox().minX();
    label->setString("Loading ads...");
    EXPECT_EQ(label->getString(), "Loading ads...");
    EXPECT_EQ(label->getContentSize(), measuredBySdlTtf("Loading ads...", 50));
    EXPECT_GT(label->getContentSize().width, measuredBySdlTtf("Loading ads.", 50).width);
    EXPECT_EQ(label->getBoundingBox().minX(), left);
}

TEST_F(LabelTest, TextureIsMadeAgainOnlyWhenTextOrColourChanges) {
    director().setRenderer(&renderer);
    Scene* scene = runScene();
    auto label = Label::create("Loading ads.", kFont, 50);
    label->setTextColor(Color3B{254, 240, 10});
    scene->addChild(label);

    frames(3);
    ASSERT_EQ(renderer.handles.size(), 1u);
    EXPECT_EQ(renderer.handles[0].firstOpaquePixel, (Color4B{254, 240, 10, 255}));
    ASSERT_EQ(renderer.quads.size(), 1u);
    const Size s = label->getContentSize();
    EXPECT_EQ(renderer.quads[0].rect, Rect(0, 0, s.width, s.height));

    label->setString("Loading ads."); // the same text: nothing to redo
    label->setTextColor(Color3B{254, 240, 10});
    frames(2);
    EXPECT_EQ(renderer.handles.size(), 1u);

    label->setString("Loading ads..");
    frames(2);
    EXPECT_EQ(renderer.handles.size(), 2u);
    // The old text's texture is kept: a caption that cycles shows it again without a new one.
    EXPECT_EQ(renderer.destroyed, 0);
    label->setString("Loading ads.");
    frames(1);
    EXPECT_EQ(renderer.handles.size(), 2u);

    label->setTextColor(Color4B{10, 20, 200, 255});
    frames(1);
    ASSERT_EQ(renderer.handles.size(), 3u);
    EXPECT_EQ(renderer.handles[2].firstOpaquePixel, (Color4B{10, 20, 200, 255}));

    // Tint and opacity of the node apply when drawing, without a new texture.
    label->setOpacity(100);
    frames(1);
    EXPECT_EQ(renderer.handles.size(), 3u);
    ASSERT_EQ(renderer.quads.size(), 1u);
    EXPECT_EQ(renderer.quads[0].color.a, 100);
}

TEST_F(LabelTest, MissingFontLogsOnceAndDrawsNothing) {
    std::vector<std::string> lines;
    setLogSink([&lines](const std::string& l) { lines.push_back(l); });
    director().setRenderer(&renderer);
    Scene* scene = runScene();

    auto a = Label::create("Loading ads.", "arial-missing.ttf", 50);
    auto b = Label::create("Loading ads.", "arial-missing.ttf", 50);
    scene->addChild(a);
    scene->addChild(b);
    frames(2);

    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("arial-missing.ttf"), std::string::npos);
    EXPECT_FALSE(a->hasFont());
    // A size in proportion to the text and the font size keeps layouts around it sensible.
    EXPECT_GT(a->getContentSize().width, 150);
    EXPECT_LT(a->getContentSize().width, 600);
    EXPECT_GT(a->getContentSize().height, 40);
    EXPECT_LT(a->getContentSize().height, 100);
    EXPECT_TRUE(renderer.quads.empty());
    EXPECT_TRUE(renderer.handles.empty());
}

TEST_F(LabelTest, TreeDumpShowsTheText) {
    auto label = Label::create("Loading ads.", kFont, 50);
    nlohmann::json j;
    label->dump(j);
    EXPECT_EQ(j["class"], "Label");
    EXPECT_EQ(j["text"], "Loading ads.");
    EXPECT_TRUE(j["picture"].is_null());
}
