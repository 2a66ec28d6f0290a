// The desktop edition as a program: a headless run stops cleanly on SIGINT and SIGTERM, a
// recording notes the seed, screen and ads it was played with and replays from them alone, and
// Escape closes a test ad once its close button shows; a plain launch shows no ad and says
// nothing, and --help fits a terminal.

#include "GameTestSupport.h"

#include <csignal>
#include <filesystem>
#include <sstream>
#include <sys/wait.h>

namespace gametest {
namespace {

// The first ad-log entry with this call or event, or null.
const nlohmann::json* adEntry(const nlohmann::json& dump, const std::string& what) {
    for (const auto& e : dump["ads"])
        if (e.value("call", "") == what || e.value("event", "") == what) return &e;
    return nullptr;
}

TEST(DesktopEdition, EscapeClosesAFullScreenAdOnlyOnceItsCloseButtonShows) {
    engtest::TempDir dir;
    // The interstitial covers the ad loading screen half a second in; its close button shows
    // two seconds later (and headless it would close by itself only after five).
    const SalonRun run = runSalon(dir,
                                  "wait 3\ntap 130 548\nwait 1.7\nkey back\nwait 0.1\ndump early.json\n"
                                  "wait 2.2\nkey back\nwait 0.1\ndump late.json\n",
                                  "--ads test");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const nlohmann::json early = readDump(dir, "early.json"), late = readDump(dir, "late.json");
    ASSERT_NE(adEntry(early, "willPresentFullScreen"), nullptr) << early["ads"].dump();
    EXPECT_EQ(adEntry(early, "didDismissFullScreen"), nullptr) << "closed before its close button showed";
    const nlohmann::json* closed = adEntry(late, "didDismissFullScreen");
    ASSERT_NE(closed, nullptr) << late["ads"].dump();
    EXPECT_LT((*closed)["frame"].get<long>(), late["frame"].get<long>() - 1);
}

TEST(DesktopEdition, ARecordingNotesItsSeedScreenAndAdsAndReplaysFromThemAlone) {
    engtest::TempDir dir;
    const std::string play =
        "wait 3\ntap 130 548\nwait 2\ndrag 100 300 400 500 0.3\nwait 1\nkey back\nwait 0.5\n";
    const SalonRun first =
        runSalon(dir, play + "dump played.json\n", "--seed 77 --screen 720x1280 --ads none --record rec.txt");
    ASSERT_EQ(first.exitCode, 0) << first.log;
    const std::string recording = readText(dir.file("rec.txt"));
    EXPECT_NE(recording.find("# salon options: --seed 77 --screen 720x1280 --ads none"), std::string::npos)
        << recording;

    // Replayed with nothing but the recording on the command line.
    engtest::TempDir again;
    writeText(again.file("script.txt"), recording + "dump replayed.json\n");
    const std::string cmd = "cd '" + again.str() + "' && '" SALON_BINARY_DIR "/salon' --headless --data '" +
                            again.file("data") + "' --script script.txt > out.txt 2> err.txt";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << readText(again.file("err.txt"));
    nlohmann::json played = readDump(dir, "played.json"), replayed = readDump(again, "replayed.json");
    ASSERT_TRUE(replayed.is_object());
    EXPECT_EQ(replayed["frame"], played["frame"]);
    EXPECT_EQ(replayed["scene"], played["scene"]);
    EXPECT_EQ(replayed["tree"], played["tree"]);
    EXPECT_EQ(replayed["ads"], played["ads"]);

    // A recording without a seed of its own still notes the one it was played with.
    engtest::TempDir unseeded;
    ASSERT_EQ(runSalon(unseeded, "wait 0.5\n", "--record rec.txt").exitCode, 0);
    EXPECT_NE(readText(unseeded.file("rec.txt")).find("# salon options: --seed "), std::string::npos);
}

TEST(DesktopEdition, AHeadlessRunEndsCleanlyOnSigintAndSigterm) {
    for (const int signal : {SIGINT, SIGTERM}) {
        engtest::TempDir dir;
        writeText(dir.file("script.txt"), "wait 3\ntap 130 548\nwait 86400\n");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::chdir(dir.str().c_str());
            ::execl(SALON_BINARY_DIR "/salon", "salon", "--headless", "--data", "data", "--script",
                    "script.txt", "--record", "rec.txt", static_cast<char*>(nullptr));
            _exit(127);
        }
        // Until the game has written its first-run settings, then a little more.
        for (int i = 0; i < 600 && !std::filesystem::exists(dir.file("data/settings.txt")); ++i)
            ::usleep(50000);
        ::usleep(300000);
        ::kill(child, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "killed by the signal instead of ending";
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
        EXPECT_NE(readText(dir.file("rec.txt")).find("# recorded by salon"), std::string::npos);
        EXPECT_NE(readText(dir.file("data/settings.txt")).find("UnlockLevel"), std::string::npos);
    }
}

TEST(DesktopEdition, VersionAndHelpAnswerWithoutStartingTheGame) {
    engtest::TempDir dir;
    const std::string cmd = "'" SALON_BINARY_DIR "/salon' --version > '" + dir.file("v.txt") +
                            "' && '" SALON_BINARY_DIR "/salon' --help > '" + dir.file("h.txt") + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(readText(dir.file("v.txt")).rfind("salon (Glamorette) ", 0), 0u) << readText(dir.file("v.txt"));
    const std::string help = readText(dir.file("h.txt"));
    EXPECT_NE(help.find("--name=value"), std::string::npos);
    EXPECT_NE(help.find("no ads (the default)"), std::string::npos);
    // Every line within 80 columns (the manual page is made from this text too).
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(line.size(), 79u) << line;
}

// Without options the game shows no ad anywhere a test ad would come (after Play, after picking
// a bride, on entering a level, on stepping back) and writes nothing to standard error; the
// screen adaptation figures come with --verbose only.
TEST(DesktopEdition, APlainLaunchShowsNoAdAndIsQuietUnlessVerbose) {
    const std::string play = "wait 3\ntap 130 548\nwait 3\ntap 317 700\nwait 3\ntap 112 243\nwait 3\n"
                             "dump spa.json\nkey back\nwait 3\nshot seen.png\ndump played.json\n";
    engtest::TempDir dir;
    const SalonRun run = runSalon(dir, play);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(run.log, "");
    EXPECT_EQ(readDump(dir, "spa.json")["scene"], "SpaView") << "the level was entered";
    const nlohmann::json played = readDump(dir, "played.json");
    ASSERT_TRUE(played.is_object());
    EXPECT_EQ(adEntry(played, "willPresentFullScreen"), nullptr) << played["ads"].dump();
    // The game still asks for its ads; nothing ever loads.
    EXPECT_NE(adEntry(played, "show"), nullptr) << played["ads"].dump();
    EXPECT_EQ(adEntry(played, "adReceived"), nullptr) << played["ads"].dump();

    engtest::TempDir verbose;
    const SalonRun told = runSalon(verbose, "wait 0.5\n", "--verbose");
    ASSERT_EQ(told.exitCode, 0) << told.log;
    for (const char* figure : {"width", "height", "iScaleX", "iScaleY", "iGapX", "iGapY"})
        EXPECT_NE(told.log.find(std::string("SalonApp::") + figure + " : "), std::string::npos) << told.log;
}

} // namespace
} // namespace gametest
