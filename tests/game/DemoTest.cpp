// `salon --demo` headless: it plays from launch to the shared photo, takes a screenshot of every
// screen it meets with one contact sheet of them, names the folder, and keeps the player's own
// progress out of it.

#include "tests/game/GameTestSupport.h"

#include <filesystem>

using namespace gametest;

namespace {

TEST(Demo, PlaysFromLaunchToTheSharedPhotoAndNamesItsPictures) {
    engtest::TempDir dir;
    const std::string cmd = "cd '" + dir.str() +
                            "' && '" SALON_BINARY_DIR "/salon' --headless --demo --data '" +
                            dir.file("data") + "' > stdout.txt 2> stderr.txt";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    const std::string log = readText(dir.file("stderr.txt"));
    EXPECT_EQ(WEXITSTATUS(status), 0) << log;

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
