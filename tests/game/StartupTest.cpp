// Start-up as the `salon` process runs it: the screen adaptation with its six log lines, and the
// first-run defaults in the settings store.

#include "GameTestSupport.h"

#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

namespace gametest {
namespace {

struct AdaptationCase {
    std::string name;
    int width, height;
    float scaleX, scaleY, gapX, gapY;
};

class Adaptation : public ::testing::TestWithParam<AdaptationCase> {};

TEST_P(Adaptation, GlobalsAndLogLinesFollowTheScreen) {
    const AdaptationCase& c = GetParam();
    engtest::TempDir dir;
    const SalonRun run =
        runSalon(dir, "dump d.json\n",
                 "--verbose --screen " + std::to_string(c.width) + "x" + std::to_string(c.height));
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const nlohmann::json d = readDump(dir, "d.json");
    ASSERT_TRUE(d.is_object());
    const nlohmann::json& g = d["globals"];
    EXPECT_NEAR(g["iScaleX"].get<double>(), c.scaleX, 1e-5);
    EXPECT_NEAR(g["iScaleY"].get<double>(), c.scaleY, 1e-5);
    EXPECT_NEAR(g["iGapX"].get<double>(), c.gapX, 0.01);
    EXPECT_NEAR(g["iGapY"].get<double>(), c.gapY, 0.01);
    EXPECT_EQ(g["Screen_Size"], nlohmann::json({c.width, c.height}));
    // Never both scales below 1.
    EXPECT_TRUE(g["iScaleX"].get<double>() == 1.0 || g["iScaleY"].get<double>() == 1.0);

    // With --verbose, the six lines in order at SDL's debug priority, each value printed with %f.
    auto line = [](const char* name, double v) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "DEBUG: SalonApp::%s : %f\n", name, v);
        return std::string(buf);
    };
    const std::string expected =
        line("width", c.width) + line("height", c.height) + line("iScaleX", g["iScaleX"].get<double>()) +
        line("iScaleY", g["iScaleY"].get<double>()) + line("iGapX", g["iGapX"].get<double>()) +
        line("iGapY", g["iGapY"].get<double>());
    EXPECT_NE(run.log.find(expected), std::string::npos) << run.log;
}

INSTANTIATE_TEST_SUITE_P(Screens, Adaptation,
                         ::testing::Values(
                             // The two worked examples.
                             AdaptationCase{"phone_1080x2340", 1080, 2340, 1.0f, 0.81923f, 0.0f, 125.33f},
                             AdaptationCase{"tablet_768x1024", 768, 1024, 0.75117f, 1.0f, 106.0f, 0.0f},
                             AdaptationCase{"design_640x1136", 640, 1136, 1.0f, 1.0f, 0.0f, 0.0f},
                             // Taller and wider than the canvas.
                             AdaptationCase{"tall_1440x3200", 1440, 3200, 1.0f, 0.798750f, 0.0f, 143.11f},
                             AdaptationCase{"wide_1200x1920", 1200, 1920, 0.901408f, 1.0f, 35.0f, 0.0f}),
                         CaseName{});

std::map<std::string, eng::Settings::Value> storedSettings(const engtest::TempDir& dir) {
    std::map<std::string, eng::Settings::Value> values;
    const auto text = eng::FileUtils::readFile(dir.file("data/settings.txt"));
    if (text) eng::Settings::parse(*text, values);
    return values;
}

TEST(FirstRun, WritesExactlyTheFourDefaultsAndALaterLaunchKeepsWhatIsStored) {
    engtest::TempDir dir;
    ASSERT_EQ(runSalon(dir, "dump first.json\n").exitCode, 0);
    const std::map<std::string, eng::Settings::Value> defaults = {
        {"isFirstTime", true}, {"remove_ads", false}, {"UnlockLevel", 1}, {"NewOpenLevel", 1}};
    EXPECT_EQ(storedSettings(dir), defaults);
    EXPECT_EQ(readDump(dir, "first.json")["settings"],
              nlohmann::json(
                  {{"isFirstTime", true}, {"remove_ads", false}, {"UnlockLevel", 1}, {"NewOpenLevel", 1}}));

    // What a long-played install holds: the next launch must not reset any of it.
    eng::Settings store;
    store.open(dir.file("data/settings.txt"));
    store.setInt("UnlockLevel", 5);
    store.setInt("NewOpenLevel", 3);
    store.setBool("remove_ads", true);
    ASSERT_TRUE(store.flush());
    const auto played = storedSettings(dir);

    ASSERT_EQ(runSalon(dir, "dump second.json\n").exitCode, 0);
    EXPECT_EQ(storedSettings(dir), played);
    const nlohmann::json second = readDump(dir, "second.json");
    EXPECT_EQ(second["settings"]["UnlockLevel"], 5);
    EXPECT_EQ(second["settings"]["remove_ads"], true);
    // Globals are not stored: the new process starts from its initial values.
    EXPECT_EQ(second["globals"]["SelectedChar"], 1);
    EXPECT_EQ(second["globals"]["music"], true);
}

TEST(FirstRun, AStoreWithoutTheMarkerGetsTheDefaultsOverItsValues) {
    engtest::TempDir dir;
    eng::Settings store;
    std::filesystem::create_directories(dir.file("data"));
    store.open(dir.file("data/settings.txt"));
    store.setInt("UnlockLevel", 4);
    ASSERT_TRUE(store.flush());
    ASSERT_EQ(runSalon(dir, "").exitCode, 0);
    EXPECT_EQ(std::get<int32_t>(storedSettings(dir).at("UnlockLevel")), 1);
}

TEST(FirstRun, KeysMissingBesideTheMarkerReadAsTheirFirstRunValuesAtEveryLaunch) {
    // What a launch killed between the old first-run writes left behind, and a store that lost
    // a key to a bad line: the level keys come back, what is stored stays.
    struct Case {
        std::string stored;
        std::map<std::string, eng::Settings::Value> after;
    };
    const std::vector<Case> cases = {
        {"bool isFirstTime=true\nbool remove_ads=false\n",
         {{"isFirstTime", true}, {"remove_ads", false}, {"UnlockLevel", 1}, {"NewOpenLevel", 1}}},
        {"bool isFirstTime=true\nint UnlockLevel=4\n",
         {{"isFirstTime", true}, {"remove_ads", false}, {"UnlockLevel", 4}, {"NewOpenLevel", 1}}},
    };
    for (const Case& c : cases) {
        engtest::TempDir dir;
        std::filesystem::create_directories(dir.file("data"));
        std::ofstream(dir.file("data/settings.txt")) << "# salon settings v1\n" << c.stored;
        ASSERT_EQ(runSalon(dir, "dump d.json\n").exitCode, 0);
        EXPECT_EQ(storedSettings(dir), c.after) << c.stored;
        EXPECT_EQ(readDump(dir, "d.json")["settings"]["UnlockLevel"],
                  std::get<int32_t>(c.after.at("UnlockLevel")));
    }
}

} // namespace
} // namespace gametest
