// `salon --demo` headless: it plays from launch to the shared photo, takes a screenshot of every
// screen it meets with one contact sheet of them, names the folder, and keeps the player's own
// progress out of it; without ads it takes free items instead of locked ones.

#include "tests/game/GameTestSupport.h"

#include "autoplay/DemoPlayer.h"
#include "makeover/Dressup.h"
#include "state/LookRecord.h"

#include <filesystem>

using namespace salon;

using namespace gametest;

namespace {

TEST(Demo, PlaysFromLaunchToTheSharedPhotoAndNamesItsPictures) {
    engtest::TempDir dir;
    const SalonRun run = runDemo(dir);
    const std::string& log = run.log;
    EXPECT_EQ(run.exitCode, 0) << log;

    const std::string screens = dir.file("data") + "/demo/screens";
    EXPECT_NE(log.find("contact sheet in " + screens), std::string::npos) << log;
    EXPECT_TRUE(std::filesystem::exists(screens + "/contact-sheet.png"));
    std::vector<std::string> shots;
    for (const auto& f : std::filesystem::directory_iterator(screens))
        shots.push_back(f.path().filename().string());
    std::sort(shots.begin(), shots.end());
    for (const char* screen : {"HomeScreen", "SelectionScreen", "LevelScreen", "SpaView", "BathView",
                               "MakeOver", "NailHand", "Dressup", "PhotoShootView", "photo", "shared"})
        EXPECT_TRUE(std::any_of(shots.begin(), shots.end(), [&](const std::string& s) {
            return s.find(screen) != std::string::npos;
        })) << screen;
    EXPECT_FALSE(std::filesystem::exists(dir.file("data") + "/settings.txt"))
        << "the player's progress untouched";
    EXPECT_TRUE(std::filesystem::exists(dir.file("data") + "/demo/settings.txt"));
}

} // namespace

namespace {

// With no ads at all no video ever opens a locked item: the demo takes the free item next to
// each locked one it wanted and still plays through.
TEST(Demo, WithoutVideosTakesTheFreeItemsAndStillPlaysThrough) {
    engtest::TempDir dir;
    const SalonRun run = runDemo(dir, "--ads none");
    ASSERT_EQ(run.exitCode, 0) << run.log;

    std::vector<std::string> dumps;
    for (const auto& f : std::filesystem::directory_iterator(dir.file("data") + "/demo/screens"))
        if (f.path().extension() == ".json") dumps.push_back(f.path().string());
    ASSERT_FALSE(dumps.empty());
    std::sort(dumps.begin(), dumps.end());
    std::ifstream in(dumps.back());
    const nlohmann::json end = nlohmann::json::parse(in, nullptr, false);
    ASSERT_EQ(end["scene"], "LevelScreen");
    const DemoLook look;
    // (Slot 19 is left out: the dress-up's tool 2 changes it again.)
    const nlohmann::json& items = end["globals"]["MaintainedItem"];
    for (const auto& [category, item] : look.makeup) {
        if (item % 2 == 0 && category != 9) {
            EXPECT_EQ(items[LookRecord::MakeupSlot(category)], item + 1) << category;
        }
    }
    for (const auto& [tool, item] : look.garments) {
        if (item % 2 == 0) {
            EXPECT_EQ(items[Dressup::kToolTable[static_cast<size_t>(tool)].slot], item + 1)
                << "tool " << tool;
        }
    }
    EXPECT_EQ(end["settings"]["UnlockLevel"], 7);
}

} // namespace

namespace {

// A data folder given relative to where the game starts: the pictures the game saves there (the
// nail design, the photo) are still read back as files, not taken for asset names, so the design
// reaches the hand, the photo is no stand-in, and the demo plays through instead of going round
// the nail studio for ever.
TEST(Demo, PlaysThroughWithARelativeDataFolder) {
    engtest::TempDir dir;
    const std::string cmd = "cd '" + dir.str() +
                            "' && timeout -k 10 900 '" SALON_BINARY_DIR
                            "/salon' --headless --demo --data here > stdout.txt 2> stderr.txt";
    const int status = std::system(cmd.c_str());
    const std::string log = readText(dir.file("stderr.txt"));
    ASSERT_TRUE(WIFEXITED(status)) << log;
    EXPECT_EQ(WEXITSTATUS(status), 0) << log;
    EXPECT_NE(log.find("contact sheet in " + dir.file("here") + "/demo/screens"), std::string::npos) << log;
    EXPECT_EQ(log.find("stand-in"), std::string::npos) << log;
    EXPECT_TRUE(std::filesystem::exists(dir.file("here/demo/screens/photo-file.png")));
}

} // namespace
