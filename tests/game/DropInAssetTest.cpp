// An artist's file dropped into the source tree's assets/<folder>/ under a stand-in's name is what
// the game loads, with no other change: the game's own lookup set-up (UseResourceFolders) puts the
// source tree before the generated stand-ins within each folder. A temporary folder plays the
// source tree's assets/.

#include "app/SalonApp.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/TempDir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace salon;

namespace fs = std::filesystem;

namespace {

// Per generated folder, one of its stand-ins that the game finds in that folder (a name an earlier
// folder also holds is found there instead, and a drop-in there would rightly not count).
std::vector<std::pair<std::string, std::string>> oneStandInPerFolder(const std::string& kind) {
    eng::FileUtils files;
    files.setRoots({SALON_GENERATED_ASSETS});
    UseResourceFolders(files);
    std::vector<std::pair<std::string, std::string>> out;
    for (const char* folder : kResourceFolders) {
        const fs::path dir = fs::path(SALON_GENERATED_ASSETS) / folder;
        if (!fs::is_directory(dir)) continue;
        std::vector<fs::path> names;
        for (const auto& f : fs::directory_iterator(dir))
            if (f.is_regular_file() && (kind.empty() || f.path().extension() == kind))
                names.push_back(f.path());
        std::sort(names.begin(), names.end());
        for (const fs::path& p : names) {
            if (files.fullPathFor(p.filename().string()) != p.string()) continue;
            out.emplace_back(folder, p.filename().string());
            break;
        }
    }
    return out;
}

class DroppedInFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Director::resetForTests();
        ASSERT_TRUE(fs::is_directory(fs::path(SALON_GENERATED_ASSETS) / "Common"))
            << "no stand-in assets in " << SALON_GENERATED_ASSETS << " (build the salon_assets target)";
    }
    void TearDown() override { eng::Director::resetForTests(); }
    engtest::TempDir source;
};

} // namespace

TEST_F(DroppedInFiles, AreFoundBeforeTheStandInsOfEveryFolder) {
    const auto standIns = oneStandInPerFolder("");
    ASSERT_FALSE(standIns.empty());
    for (const auto& [folder, name] : standIns) {
        fs::create_directories(source.path() / folder);
        std::ofstream(source.path() / folder / name) << "an artist's " << name;
    }
    eng::FileUtils files;
    files.setRoots({source.str(), SALON_GENERATED_ASSETS});
    UseResourceFolders(files);
    for (const auto& [folder, name] : standIns)
        EXPECT_EQ(files.fullPathFor(name), (source.path() / folder / name).string()) << folder << "/" << name;
}

// End to end: the picture the game shows is the artist's (here 7 x 5 points), not the stand-in.
TEST_F(DroppedInFiles, ArePicturesTheGameShows) {
    const auto standIns = oneStandInPerFolder(".png");
    ASSERT_FALSE(standIns.empty());
    const auto& [folder, name] = standIns.front();
    fs::create_directories(source.path() / folder);
    SDL_Surface* art = SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(art, nullptr);
    SDL_FillRect(art, nullptr, SDL_MapRGBA(art->format, 200, 40, 90, 255));
    ASSERT_EQ(IMG_SavePNG(art, (source.path() / folder / name).c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(art);

    eng::FileUtils& files = eng::Director::get().getFileUtils();
    files.setRoots({source.str(), SALON_GENERATED_ASSETS});
    UseResourceFolders(files);
    const eng::Ptr<eng::Texture> shown = eng::Director::get().getTextureCache().addImage(name);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->isStandIn());
    EXPECT_EQ(shown->getPixelsWide(), 7) << folder << "/" << name;
    EXPECT_EQ(shown->getPixelsHigh(), 5) << folder << "/" << name;
}
