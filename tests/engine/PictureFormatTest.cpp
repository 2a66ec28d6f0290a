// Which picture formats the game decodes: the art's PNG and JPEG, and PNG or TIFF inside a
// particle file, each by the decoder its own first bytes name; every other format is refused
// unread with one line and the stand-in.
#include "ParticleTestSupport.h"
#include "TempDir.h"

#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/render/particles/EmbeddedPicture.h"

#include <SDL_image.h>
#include <filesystem>

using namespace eng;
using engtest::ParticleTest;

namespace {

std::string jpegBytes(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 200, 100, 50));
    engtest::TempDir dir;
    const std::string path = dir.file("p.jpg");
    IMG_SaveJPG(s, path.c_str(), 90);
    SDL_FreeSurface(s);
    return FileUtils::readFile(path).value_or("");
}

class PictureFormatTest : public ParticleTest {};

} // namespace

// Files in formats the game does not ship, each of which its decoder would have made gigabytes
// of (a GIF frame larger than its screen, a TIFF giving its width twice, ...): refused unread,
// with one line naming the file and a stand-in, whatever their name says.
TEST_F(PictureFormatTest, OnlyTheFormatsTheGameShipsAreDecodedAndTheDecoderIsChosenByTheBytes) {
    // The embedded-picture fuzz target's seeds, beside the test data.
    const std::filesystem::path corpus =
        std::filesystem::path(engtest::particleData("")).parent_path().parent_path().parent_path() /
        "fuzz/corpus/embedded_picture";
    struct Case {
        const char* file;
        const char* said;
    };
    const Case cases[] = {
        {"gif-frame-larger-than-screen.gif", "it is not a PNG or JPEG file"},
        {"xcf-huge.xcf", "it is not a PNG or JPEG file"},
        {"ppm-huge.ppm", "it is not a PNG or JPEG file"},
        {"pgm-huge.pgm", "it is not a PNG or JPEG file"},
        {"xpm-huge.xpm", "it is not a PNG or JPEG file"},
        {"pcx-huge.pcx", "it is not a PNG or JPEG file"},
        {"svg-huge.svg", "it is not a PNG or JPEG file"},
        // Art is PNG or JPEG: a TIFF among the art is not read at all...
        {"tiff-size-given-twice.tif", "it is a TIFF file, and only PNG or JPEG is read here"},
    };
    for (const Case& c : cases) {
        logged.clear();
        const std::optional<std::string> bytes = FileUtils::readFile((corpus / c.file).string());
        ASSERT_TRUE(bytes) << c.file;
        // Named as art, so only the bytes can tell.
        const std::string name = std::string(c.file) + ".png";
        writeFile(name, *bytes);
        Ptr<Texture> t = director().getTextureCache().addImage(name);
        EXPECT_TRUE(t->isStandIn()) << c.file;
        ASSERT_EQ(logged.size(), 1u) << c.file;
        EXPECT_NE(logged[0].find(name), std::string::npos) << logged[0];
        EXPECT_NE(logged[0].find(c.said), std::string::npos) << logged[0];
    }
    // ...and inside a particle file, where TIFF is taken, one whose size the check cannot trust
    // is refused before decoding.
    for (const char* file : {"tiff-size-given-twice.tif", "tiff-width-not-short-or-long.tif"}) {
        const std::optional<std::string> bytes = FileUtils::readFile((corpus / file).string());
        ASSERT_TRUE(bytes) << file;
        std::string error;
        EXPECT_EQ(loadPictureFromMemory(*bytes, &error, nullptr, kEmbeddedFormats), nullptr) << file;
        EXPECT_NE(error.find("refused before decoding"), std::string::npos) << error;
    }
    // A real JPEG named .png is still decoded, by the JPEG decoder.
    logged.clear();
    writeFile("photo-named.png", jpegBytes(20, 10));
    Ptr<Texture> jpeg = director().getTextureCache().addImage("photo-named.png");
    EXPECT_FALSE(jpeg->isStandIn());
    EXPECT_EQ(jpeg->getPixelsWide(), 20);
    EXPECT_TRUE(logged.empty()) << logged[0];
}
