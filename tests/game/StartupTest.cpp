// Start-up as the `salon` process runs it: the screen adaptation with its six log lines, and the
// first-run defaults in the settings store.

#include "GameTestSupport.h"

#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sys/stat.h>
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

TEST(FirstRun, ADamagedOrMissingMarkerNeverResetsWhatWasRead) {
    // The first-run defaults fill only keys that are missing: whatever the marker's line says,
    // a long-played install keeps its level, its last open level and its ads choice.
    struct Case {
        std::string name;
        std::string text;
        eng::Settings::Value marker; // what the marker holds afterwards
    };
    const std::string played = "int UnlockLevel=5\nint NewOpenLevel=4\nbool remove_ads=true\n";
    const std::vector<Case> cases = {
        {"no marker", "# salon settings v1\n" + played, true},
        {"marker not a bool", "# salon settings v1\n" + played + "bool isFirstTime=yes\n", true},
        {"marker cut off", "# salon settings v1\n" + played + "bool isFirstT", true},
        {"marker an int", "# salon settings v1\n" + played + "int isFirstTime=0\n", int32_t{0}},
        {"CR-only line ends",
         "# salon settings v1\rint UnlockLevel=5\rint NewOpenLevel=4\rbool remove_ads=true\r"
         "bool isFirstTime=true\r",
         true},
    };
    for (const Case& c : cases) {
        engtest::TempDir dir;
        std::filesystem::create_directories(dir.file("data"));
        std::ofstream(dir.file("data/settings.txt"), std::ios::binary) << c.text;
        ASSERT_EQ(runSalon(dir, "dump d.json\n").exitCode, 0) << c.name;
        const std::map<std::string, eng::Settings::Value> after = {
            {"isFirstTime", c.marker}, {"remove_ads", true}, {"UnlockLevel", 5}, {"NewOpenLevel", 4}};
        EXPECT_EQ(storedSettings(dir), after) << c.name;
        const nlohmann::json settings = readDump(dir, "d.json")["settings"];
        EXPECT_EQ(settings["UnlockLevel"], 5) << c.name;
        EXPECT_EQ(settings["remove_ads"], true) << c.name;
    }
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

namespace gametest {
namespace {

// Runs salon in `dir` as runSalonIn does, but stopped with SIGTERM after `seconds` (killed 10 s
// later if it does not stop), and with the data folder given as `data`, word for word.
SalonRun runSalonStopped(const engtest::TempDir& dir, const std::string& data, const std::string& arguments,
                         int seconds) {
    const std::string cmd = "cd '" + dir.str() + "' && timeout --preserve-status -k 10 -s TERM " +
                            std::to_string(seconds) + " '" SALON_BINARY_DIR "/salon' --headless --data '" +
                            data + "' " + arguments + " > stdout.txt 2> stderr.txt";
    SalonRun run;
    const int status = std::system(cmd.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.log = readText(dir.file("stderr.txt"));
    return run;
}

TEST(StoredFiles, AStoreThatIsAPipeNeitherHangsADumpNorIsClaimedWrittenAtTheEnd) {
    engtest::TempDir dir;
    std::filesystem::create_directories(dir.file("data"));
    ASSERT_EQ(::mkfifo(dir.file("data/settings.txt").c_str(), 0600), 0);
    writeText(dir.file("script.txt"), "dump d.json\nwait 86400\n");
    const SalonRun run = runSalonStopped(dir, dir.file("data"), "--script script.txt", 8);
    EXPECT_EQ(run.exitCode, 128 + SIGTERM) << run.log;
    const nlohmann::json d = readDump(dir, "d.json");
    ASSERT_TRUE(d.is_object()) << "the dump was written at once: " << run.log;
    EXPECT_EQ(d["settings"], nlohmann::json::object()) << "nothing is stored";
    EXPECT_NE(run.log.find("stopped by signal"), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("settings are written"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("settings are not written"), std::string::npos) << run.log;
    EXPECT_TRUE(std::filesystem::is_fifo(dir.file("data/settings.txt")));
}

TEST(StoredFiles, ARecordingThatCannotBeWrittenEndsTheRunNonZero) {
    engtest::TempDir dir;
    std::filesystem::create_directories(dir.file("rec.txt"));
    const SalonRun run = runSalon(dir, "wait 0.2\n", "--record rec.txt");
    EXPECT_EQ(run.exitCode, 3) << run.log;
    EXPECT_NE(run.log.find("cannot write the recording"), std::string::npos) << run.log;
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("rec.txt")));
}

} // namespace
} // namespace gametest

#ifdef SALON_DESTROY_WINDOW
namespace gametest {
namespace {

// The game's X window destroyed by another program (no close request): the game ends as a quit
// does, with exit status 0 and its --record file written, not with an X error.
TEST(StoredFiles, AWindowDestroyedFromOutsideEndsTheGameAsAQuitDoes) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "needs xvfb-run";
    engtest::TempDir dir;
    const std::string script = "SDL_VIDEODRIVER=x11 '" SALON_BINARY_DIR "/salon' --data '" +
                               dir.file("data") +
                               "' --record rec.txt > stdout.txt 2> stderr.txt &\n"
                               // Once it plays: a window gone while the game starts is a start that failed.
                               "sleep 5; i=0; until '" SALON_DESTROY_WINDOW
                               "' Glamorette; do i=$((i + 1)); [ $i -gt 300 ] && break; "
                               "sleep 0.1; done\n"
                               "wait $!; echo $? > status.txt\n";
    writeText(dir.file("run.sh"), script);
    // A display of its own (as the window tests take), never one another test's windows are on.
    const std::string cmd = "cd '" + dir.str() +
                            "' && timeout -k 5 120 sh '" SALON_SOURCE_DIR
                            "/tests/window/with-xvfb.sh' sh run.sh";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::string log = readText(dir.file("stderr.txt"));
    EXPECT_EQ(readText(dir.file("status.txt")), "0\n") << log;
    EXPECT_NE(log.find("closed from outside"), std::string::npos) << log;
    EXPECT_EQ(readText(dir.file("rec.txt")).rfind("# recorded by salon", 0), 0u) << log;
}

} // namespace
} // namespace gametest
#endif
