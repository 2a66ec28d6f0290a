// `salon --demo` headless: it plays from launch to the shared photo, takes a screenshot of every
// screen it meets with one contact sheet of them, names the folder, and keeps the player's own
// progress out of it; without ads it takes free items instead of locked ones.

#include "tests/game/GameTestSupport.h"

#include "autoplay/DemoPlayer.h"
#include "state/LookRecord.h"
#include "makeover/Dressup.h"

#include <filesystem>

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
