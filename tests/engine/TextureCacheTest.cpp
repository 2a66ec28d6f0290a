// The cache hands out one texture per name, and emptying it never breaks what is on screen.
#include "TempDir.h"
#include "TestSupport.h"

#include "engine/core/Log.h"
#include "engine/core/Sprite.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

using namespace eng;
using engtest::EngineTest;
using engtest::TempDir;

namespace {
void writePicture(const std::string& path, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 100, 50, 255));
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}
} // namespace

class TextureCacheTest : public EngineTest {
  protected:
    TempDir dir;
    void SetUp() override {
        // The director is reset first, so the search root below is set on the one the test will
        // use.
        EngineTest::SetUp();
        director().getFileUtils().setRoots({dir.str()});
        writePicture(dir.file("shown.png"), 30, 20);
        writePicture(dir.file("unused.png"), 8, 8);
    }
};

TEST_F(TextureCacheTest, OneTexturePerNameAndSizesWithoutDrawing) {
    auto& cache = director().getTextureCache();
    auto a = cache.addImage("shown.png");
    auto b = cache.addImage("shown.png");
    EXPECT_EQ(a.get(), b.get());
    auto sprite = Sprite::create("shown.png");
    // No frame has run by now, so the size has to come from loading the picture, not from drawing
    // it.
    EXPECT_EQ(sprite->getContentSize(), Size(30, 20));
    EXPECT_EQ(*sprite->pictureName(), "shown.png");
}

TEST_F(TextureCacheTest, PurgeKeepsShownTexturesAliveAndLoadsAfreshLater) {
    auto& cache = director().getTextureCache();
    auto sprite = Sprite::create("shown.png");
    // The returned pointer is dropped at once, so the test holds nothing that keeps this texture
    // in use.
    cache.addImage("unused.png");
    // A raw pointer keeps nothing alive; after the purge only the sprite's own hold makes it valid
    // to read.
    Texture* shown = sprite->getTexture();
    cache.removeAllTextures();
    cache.removeUnusedTextures();
    // Zero even though the sprite still shows its texture: the purge drops entries in use as well.
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(sprite->getTexture(), shown);
    EXPECT_EQ(shown->getPixelsWide(), 30);
    // The picture changed on disk: the next request reads the new one.
    writePicture(dir.file("shown.png"), 40, 10);
    auto fresh = cache.addImage("shown.png");
    // The old texture is still alive in the sprite, so the new one cannot have reused its address
    // and comparing pointers is sound.
    EXPECT_NE(fresh.get(), shown);
    EXPECT_EQ(fresh->getPixelsWide(), 40);
}

TEST_F(TextureCacheTest, UnusedTexturesAreDroppedShownOnesStay) {
    auto& cache = director().getTextureCache();
    auto sprite = Sprite::create("shown.png");
    cache.addImage("unused.png");
    cache.removeUnusedTextures();
    // Two pictures were loaded, and the one that remains is the one the sprite holds.
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_NE(cache.find("shown.png"), nullptr);
}

TEST_F(TextureCacheTest, MissingOrBrokenPictureShowsAStandInAndLogsOnce) {
    std::vector<std::string> logged;
    // The sink writes into a local vector, so it is taken out again before that vector goes out of
    // scope.
    setLogSink([&](const std::string& l) { logged.push_back(l); });
    {
        FILE* f = std::fopen(dir.file("broken.png").c_str(), "wb");
        std::fputs("not a picture", f);
        std::fclose(f);
    }
    auto a = Sprite::create("nowhere.png");
    auto b = Sprite::create("nowhere.png");
    auto c = Sprite::create("broken.png");
    setLogSink(nullptr);
    EXPECT_EQ(a->getContentSize(), Size(64, 64));
    EXPECT_TRUE(a->getTexture()->isStandIn());
    EXPECT_TRUE(c->getTexture()->isStandIn());
    // Three sprites but two lines, because the second request for nowhere.png logs nothing. ASSERT
    // stops the test here, as the next lines index into the vector.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0].find("nowhere.png"), std::string::npos);
    EXPECT_NE(logged[1].find("broken.png"), std::string::npos);
}

TEST_F(TextureCacheTest, ChangingThePictureResetsRectAndSize) {
    auto sprite = Sprite::create("shown.png");
    // The rect runs from -10 to 30 over a picture 20 high, so it overhangs by 10 at both ends, and
    // the content size follows the rect.
    sprite->setTextureRect({0, -10, 30, 40});
    EXPECT_EQ(sprite->getContentSize(), Size(30, 40));
    sprite->setTexture("unused.png");
    EXPECT_EQ(sprite->getContentSize(), Size(8, 8));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 8, 8));
}
