// Pictures decoded in the background: a texture has its header's size the moment it is asked
// for, draws exactly what decoding on the main thread draws, and a file whose pixels do not
// decode still logs one line and shows the stand-in. Workers are 0 where a case needs the decode
// not to have happened yet (then only a draw decodes), so nothing here depends on timing.
#include "RenderTestSupport.h"

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <fstream>
#include <vector>

using namespace eng;
using engtest::Pixels;
using engtest::RenderTest;

namespace {

Color4B gradient(int x, int y) {
    return {static_cast<uint8_t>(x * 6), static_cast<uint8_t>(y * 9), static_cast<uint8_t>((x ^ y) * 5),
            static_cast<uint8_t>(x < 4 ? 0 : 255)};
}

class BackgroundDecodeTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        setLogSink([this](const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override {
        setLogSink(nullptr);
        RenderTest::TearDown();
    }
    TextureCache& cache() { return director().getTextureCache(); }

    // A few pictures, placed whole, scaled and turned, on a grey backdrop.
    static Ptr<Scene> scenePictures(const std::vector<std::string>& names) {
        Ptr<Scene> scene = Scene::create();
        scene->addChild(ColorLayer::create({90, 90, 90, 255}));
        float y = 100;
        for (const std::string& name : names) {
            auto s = Sprite::create(name);
            s->setPosition(200, y);
            s->setScale(1.5f);
            s->setRotation(y / 10);
            scene->addChild(s);
            y += 150;
        }
        return scene;
    }
    std::unique_ptr<Pixels> drawPictures(const std::vector<std::string>& names) {
        director().runWithScene(scenePictures(names));
        return drawFrame();
    }
    // `count` pictures of growing sizes, and how they look decoded on the main thread (the cache
    // emptied after, so the next draw loads them again).
    std::vector<std::string> somePictures(int count, std::unique_ptr<Pixels>& onMainThread) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i)
            names.push_back(picture("p" + std::to_string(i) + ".png", 30 + i * 7, 20 + i * 5, gradient));
        cache().setBackgroundDecoding(false, 0);
        onMainThread = drawPictures(names);
        cache().removeAllTextures();
        return names;
    }

    // The bytes of a PNG whose header (signature and size) is whole and whose pixels are not.
    void writeBrokenPng(const std::string& name, int w, int h) {
        picture("whole.png", w, h, gradient);
        std::ifstream in(dir().file("whole.png"), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        bytes.resize(40);
        bytes += std::string(200, '\x5a');
        std::ofstream(dir().file(name), std::ios::binary) << bytes;
    }

    std::vector<std::string> logged;
};

TEST_F(BackgroundDecodeTest, TheSizeIsKnownAtOnceAndTheFirstDrawBringsThePixels) {
    cache().setBackgroundDecoding(true, 0);
    picture("p.png", 37, 21, gradient);
    auto sprite = Sprite::create("p.png");
    Texture* t = sprite->getTexture();
    EXPECT_TRUE(t->isPending());
    EXPECT_FALSE(t->isDecoded());
    EXPECT_EQ(t->getPixelsWide(), 37);
    EXPECT_EQ(t->getPixelsHigh(), 21);
    EXPECT_EQ(sprite->getContentSize(), Size(37, 21));

    runScene()->addChild(sprite);
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(100, 100);
    auto frame = drawFrame();
    EXPECT_FALSE(t->isPending());
    EXPECT_EQ(renderer().lastFrameStats().uploads, 1);
    EXPECT_FALSE(t->isStandIn());
    // Texel (10, 5) of the picture, at one to one from the sprite's bottom-left corner.
    const Vec2 corner = sprite->convertToWorldSpace({0, 0});
    EXPECT_TRUE(engtest::near(frame->atPoint(corner.x + 10.5f, corner.y + 21 - 5.5f), gradient(10, 5), 0));
    EXPECT_TRUE(logged.empty());
}

TEST_F(BackgroundDecodeTest, DrawsExactlyWhatDecodingOnTheMainThreadDraws) {
    std::unique_ptr<Pixels> onMainThread;
    const std::vector<std::string> names = somePictures(6, onMainThread);
    // Every kind of helper: workers racing the draw, and the draw decoding what is still queued.
    for (unsigned workers : {0u, 1u, 3u}) {
        cache().setBackgroundDecoding(true, workers);
        auto inBackground = drawPictures(names);
        EXPECT_TRUE(engtest::samePixels(*onMainThread, *inBackground)) << workers << " workers";
        cache().removeAllTextures();
    }
    EXPECT_TRUE(logged.empty());
}

TEST_F(BackgroundDecodeTest, PixelsThatDoNotDecodeLogOneLineAndShowTheStandInAtTheHeadersSize) {
    cache().setBackgroundDecoding(true, 0);
    writeBrokenPng("broken.png", 40, 30);
    auto sprite = Sprite::create("broken.png");
    EXPECT_EQ(sprite->getContentSize(), Size(40, 30));
    runScene()->addChild(sprite);
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(100, 100);
    auto frame = drawFrame();
    frames(2);
    EXPECT_TRUE(sprite->getTexture()->isStandIn());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("broken.png"), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find("stand-in"), std::string::npos) << logged[0];
    // The stand-in's magenta corner square, stretched over the sprite's box.
    const Vec2 corner = sprite->convertToWorldSpace({0, 0});
    EXPECT_TRUE(engtest::near(frame->atPoint(corner.x + 2, corner.y + 28), {255, 0, 255, 255}, 0));
    EXPECT_EQ(sprite->getContentSize(), Size(40, 30));

    // A missing file and a file with no picture header are answered at once, as before.
    logged.clear();
    std::ofstream(dir().file("text.png")) << "not a picture";
    EXPECT_TRUE(cache().addImage("text.png")->isStandIn());
    EXPECT_EQ(cache().addImage("text.png")->getPixelsWide(), 64);
    EXPECT_TRUE(cache().addImage("nowhere.png")->isStandIn());
    EXPECT_EQ(logged.size(), 2u);
}

TEST_F(BackgroundDecodeTest, APictureOutlivingItsDecoderOrItsCacheEntryStillDrawsOrGoesQuietly) {
    cache().setBackgroundDecoding(true, 0);
    picture("kept.png", 24, 24, gradient);
    picture("dropped.png", 24, 24, gradient);
    auto kept = Sprite::create("kept.png");
    // Only the cache holds this one: emptying the cache drops it before any decode.
    cache().addImage("dropped.png");
    cache().removeAllTextures();
    // A new decoder: the old one's queue goes, the kept sprite decodes when drawn.
    cache().setBackgroundDecoding(true, 2);
    runScene()->addChild(kept);
    kept->setAnchorPoint({0, 0});
    kept->setPosition(300, 300);
    auto frame = drawFrame();
    EXPECT_FALSE(kept->getTexture()->isStandIn());
    EXPECT_TRUE(engtest::near(frame->atPoint(300 + 10.5f, 300 + 24 - 5.5f), gradient(10, 5), 0));
    EXPECT_TRUE(logged.empty());
}

TEST_F(BackgroundDecodeTest, ASwitchThatWaitsForPicturesComesInSoonAndDrawsThemAll) {
    std::unique_ptr<Pixels> onMainThread;
    const std::vector<std::string> names = somePictures(4, onMainThread);

    cache().setBackgroundDecoding(true, 0);
    director().setSwitchWaitsForPictures(true);
    runScene();
    frames(1);
    Ptr<Scene> next = scenePictures(names);
    director().replaceScene(next, 0);
    const auto allDecoded = [&] {
        return std::all_of(names.begin(), names.end(), [&](const std::string& n) {
            const Texture* t = cache().find(n);
            return t && t->isDecoded();
        });
    };
    int waited = 0;
    bool decodedBeforeTheFrame = allDecoded();
    int uploadsWhenItCameIn = -1;
    while (director().getRunningScene() != next.get() && waited <= Director::kMostSwitchWaits) {
        decodedBeforeTheFrame = allDecoded();
        frames(1);
        ++waited;
        uploadsWhenItCameIn = renderer().lastFrameStats().uploads;
    }
    EXPECT_EQ(director().getRunningScene(), next.get());
    EXPECT_LE(waited, Director::kMostSwitchWaits + 1);
    // The switch comes in a frame of its own: the decoding and the uploads were done by the
    // frames before it.
    EXPECT_TRUE(decodedBeforeTheFrame);
    EXPECT_EQ(uploadsWhenItCameIn, 0);
    // The frame that brings the scene in already had every picture decoded.
    EXPECT_TRUE(engtest::samePixels(*onMainThread, *drawFrame()));
    director().setSwitchWaitsForPictures(false);
}

} // namespace
