// Pictures and fonts from outside the game's own making: sizes read from headers before any
// decoding, enormous claims refused, cut-off files named in the log, and particle files that
// cannot reach out of the resource folders.
#include "ParticleTestSupport.h"
#include "TempDir.h"

#include "engine/io/PictureHeader.h"
#include "engine/render/Label.h"
#include "engine/render/TextureCache.h"
#include "engine/render/particles/EmbeddedPicture.h"

using namespace eng;
using engtest::ParticleTest;

namespace {

// A whole, valid 69-byte PNG whose header claims 60000 x 60000 pixels (14 GB once decoded).
const std::string kHugePng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\xea\x60\x00\x00\xea\x60\x08\x06"
    "\x00\x00\x00\x80\xd2\x75\x42\x00\x00\x00\x0c\x49\x44\x41\x54\x78\x9c\x63\x60\xa0\x0c\x00\x00\x00\x40\x00"
    "\x01\xb7\x34\x7c\xef\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    69);
// The same picture, zlib-compressed and in base64, as a particle file embeds it.
const char* kHugePngEmbedded =
    "eJzrDPBz5+WS4mJgYOD19HAJYmB4lQDCHGxAkYZLpU5AisfTxTGkYk5ywgIeIM+BgXG7Sc17IIvB09XPZZ1TQhMAGRcQww==";

// Saves through a file because the encoders here write to a path, then returns that file's bytes.
// A format other than the three names saves nothing. When the read yields nothing the result is an
// empty string, so callers see a failure as missing data.
std::string pictureBytes(const char* format, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    // Noise: most of a JPEG of it is scan data, so a cut lands in the pixels, not the header.
    uint32_t seed = 12345;
    // The seed is fixed, so each run draws the same picture for a given size.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            // pitch counts bytes and the pointer steps by 4-byte pixels, hence the division: at 64
            // pixels wide a row is 256 bytes, so row 1 starts at index 64. The shift leaves 24
            // bits, which fill the three colour channels and drop the generator's least random low
            // bits.
            static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x] = seed >> 8;
        }
    engtest::TempDir dir;
    const std::string path = dir.file("p");
    if (std::string(format) == "png") IMG_SavePNG(s, path.c_str());
    if (std::string(format) == "jpg") IMG_SaveJPG(s, path.c_str(), 90);
    if (std::string(format) == "bmp") SDL_SaveBMP(s, path.c_str());
    SDL_FreeSurface(s);
    // The bytes are copied into the result before dir goes out of scope.
    return FileUtils::readFile(path).value_or("");
}

} // namespace

TEST(PictureHeader, ReadsTheSizeOfEveryFormatTheArtComesIn) {
    for (const char* format : {"png", "jpg", "bmp"}) {
        const auto d = readPictureDimensions(pictureBytes(format, 37, 21));
        ASSERT_TRUE(d) << format;
        EXPECT_EQ(d->width, 37) << format;
        EXPECT_EQ(d->height, 21) << format;
    }
    // The length is given because the header holds zero bytes; without it the string would end
    // after the 0x25. Sizes are little-endian 16-bit: 0x25 is 37, 0x15 is 21.
    const auto gif = readPictureDimensions(std::string("GIF89a\x25\x00\x15\x00", 10));
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->width, 37);
    EXPECT_EQ(gif->height, 21);
    // Little-endian TIFF, one IFD of two SHORT entries: width 37, height 21.
    const std::string tiff("II*\0\x08\0\0\0\x02\0"
                           "\x00\x01\x03\0\x01\0\0\0\x25\0\0\0"
                           "\x01\x01\x03\0\x01\0\0\0\x15\0\0\0",
                           34);
    // The 34 bytes are an 8-byte header, a 2-byte entry count and two 12-byte entries. They stop
    // before the offset of a next IFD, so the size must be found without it.
    const auto t = readPictureDimensions(tiff);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width, 37);
    EXPECT_EQ(t->height, 21);
    // In a PNG the width fills bytes 16 to 19 and the height bytes 20 to 23. The 20-byte cut below
    // therefore keeps a whole width but no height, and half a size must count as none.
    const auto huge = readPictureDimensions(kHugePng);
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->width, 60000);
    // Cut-off headers and other formats say nothing.
    EXPECT_FALSE(readPictureDimensions(kHugePng.substr(0, 20)));
    EXPECT_FALSE(readPictureDimensions("plain text"));
    // The result is the reason for refusal, empty when the size is accepted. With 0 as the second
    // argument a side of 8192 passes and 8193 does not; with 2048 a side of 4096 is already too
    // much. A zero side is refused as well.
    EXPECT_FALSE(pictureTooLarge({8192, 8192}, 0).size());
    EXPECT_TRUE(pictureTooLarge({8193, 10}, 0).size());
    EXPECT_TRUE(pictureTooLarge({4096, 10}, 2048).size());
    EXPECT_TRUE(pictureTooLarge({0, 10}, 0).size());
}

class PictureSafetyTest : public ParticleTest {};

TEST_F(PictureSafetyTest, AHugeClaimedSizeIsRefusedBeforeDecodingAsArtAndInsideAParticleFile) {
    writeFile("huge.png", kHugePng);
    Ptr<Texture> t = director().getTextureCache().addImage("huge.png");
    EXPECT_TRUE(t->isStandIn());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("huge.png"), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find("60000 x 60000"), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find("refused before decoding"), std::string::npos) << logged[0];

    // Without this the line logged for the art would be counted again below.
    logged.clear();
    const std::string path = writeFile("huge.plist", std::string(R"(<plist><dict>
        <key>maxParticles</key><integer>5</integer>
        <key>textureImageData</key><string>)") + kHugePngEmbedded +
                                                         R"(</string>
    </dict></plist>)");
    auto emitter = ParticleEmitter::create(path);
    EXPECT_FALSE(emitter->isLoaded());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("refused before decoding"), std::string::npos) << logged[0];
}

TEST_F(PictureSafetyTest, ACutOffJpegShowsWhatDecodedAndSaysSoOnce) {
    const std::string whole = pictureBytes("jpg", 64, 64);
    // Also stops the test if encoding failed and returned an empty string.
    ASSERT_GT(whole.size(), 200u);
    writeFile("whole.jpg", whole);
    writeFile("cut.jpg", whole.substr(0, whole.size() * 2 / 3));
    EXPECT_FALSE(director().getTextureCache().addImage("whole.jpg")->isStandIn());
    // The message after << is evaluated only when the check fails, so logged[0] is not touched
    // while the log is empty.
    EXPECT_TRUE(logged.empty()) << logged[0];
    Ptr<Texture> cut = director().getTextureCache().addImage("cut.jpg");
    EXPECT_FALSE(cut->isStandIn());
    // The header survives the cut, so the texture keeps its full width although some scan data is
    // gone.
    EXPECT_EQ(cut->getPixelsWide(), 64);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("cut.jpg"), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find("cut short"), std::string::npos) << logged[0];
}

TEST_F(PictureSafetyTest, ACutOffFontIsNamedInTheLog) {
    const char* system = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
    const std::optional<std::string> font = FileUtils::readFile(system);
    if (!font) GTEST_SKIP() << "needs fonts-liberation";
    writeFile("whole.ttf", *font);
    // The table directory sits at the front of a font file, so this half still lists tables that
    // lie past its end.
    writeFile("cut.ttf", font->substr(0, font->size() / 2));
    // Loaded first to show that an intact font logs nothing, so the single line counted later
    // belongs to the cut one.
    auto whole = Label::create("Hello", "whole.ttf", 20);
    EXPECT_TRUE(logged.empty()) << logged[0];
    auto cut = Label::create("Hello", "cut.ttf", 20);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("cut.ttf"), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find("cut short"), std::string::npos) << logged[0];
}

TEST_F(PictureSafetyTest, AParticleFilesTextureNameNeverLeavesTheResourceFolders) {
    // A picture beside the resource root, and one anywhere on the disk: neither may be read.
    const std::filesystem::path outside = std::filesystem::path(dir_).parent_path() /
                                          (std::filesystem::path(dir_).filename().string() + "-outside.png");
    std::filesystem::copy_file(dir_ + "/particle.png", outside);
    for (const std::string& name : {"../" + outside.filename().string(), outside.string(),
                                    "sub/../../" + outside.filename().string()}) {
        logged.clear();
        // Emptied so that each name is looked up afresh, not answered by a texture kept from an
        // earlier pass.
        director().getTextureCache().removeAllTextures();
        const std::string path = writeFile("reach.plist", R"(<plist><dict>
            <key>maxParticles</key><integer>5</integer>
            <key>textureFileName</key><string>)" + name + R"(</string>
        </dict></plist>)");
        auto emitter = ParticleEmitter::create(path);
        ASSERT_NE(emitter->getTexture(), nullptr) << name;
        EXPECT_TRUE(emitter->getTexture()->isStandIn()) << name;
        EXPECT_EQ(logged.size(), 1u) << name;
    }
    // Deleted by hand because it lies beside dir_, not in it.
    std::filesystem::remove(outside);
    // Inside the folders, names with folders of their own still work.
    std::filesystem::create_directories(dir_ + "/sub");
    std::filesystem::copy_file(dir_ + "/particle.png", dir_ + "/sub/p.png");
    EXPECT_FALSE(director().getTextureCache().addImage("sub/p.png")->isStandIn());
}
