// The `salon` command's scripted, headless mode: the dump's layout, a bad script line, native
// dialogs answered by script, and a recording that replays frame for frame.

#include "GameTestSupport.h"

#include <filesystem>

namespace gametest {
namespace {

TEST(Script, ADumpHoldsEveryPartOfTheStableLayout) {
    engtest::TempDir dir;
    const SalonRun run = runSalon(dir, "wait 0.5 # half a second\n\ndump d.json\n", "--consent 1 --seed 4");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const nlohmann::json d = readDump(dir, "d.json");
    ASSERT_TRUE(d.is_object());
    for (const char* key : {"frame", "time", "scene", "globals", "settings", "files", "sounds", "host", "ads", "tree"})
        EXPECT_TRUE(d.contains(key)) << key;
    EXPECT_EQ(d["frame"], 30);
    EXPECT_NEAR(d["time"].get<double>(), 0.5, 1e-6);
    EXPECT_EQ(d["scene"], "HomeScreen");
    EXPECT_EQ(d["globals"]["isGdpr"], 1);
    EXPECT_EQ(d["globals"]["MaintainedItem"].size(), 50u);
    EXPECT_EQ(d["globals"]["MaintainedItem"][26], 1);
    EXPECT_EQ(d["globals"]["ItemNo"].size(), 20u);
    EXPECT_EQ(d["files"], nlohmann::json::array());
    // The launch's own calls to the ad plugin, first of all.
    ASSERT_GE(d["ads"].size(), 2u);
    EXPECT_EQ(d["ads"][0]["call"], "init");
    const nlohmann::json& tree = d["tree"];
    EXPECT_EQ(tree["class"], "Scene");
    for (const char* key : {"class", "name", "tag", "picture", "position", "anchor", "size", "scale", "rotation",
                            "opacity", "visible", "z", "box", "actions", "children"})
        EXPECT_TRUE(tree.contains(key)) << key;
}

struct BadLineCase {
    std::string name;
    std::string line;
    std::string message;
};

class BadScript : public ::testing::TestWithParam<BadLineCase> {};

TEST_P(BadScript, StopsWithTheLineNumberAndWritesNothing) {
    const BadLineCase& c = GetParam();
    engtest::TempDir dir;
    const SalonRun run = runSalon(dir, "wait 0.1\ndump before.json\n" + c.line + "\ndump after.json\n");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.log.find("script.txt:3:"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find(c.message), std::string::npos) << run.log;
    EXPECT_FALSE(std::filesystem::exists(dir.file("before.json")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("after.json")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("data"))) << "not even the settings";
}

INSTANTIATE_TEST_SUITE_P(Lines, BadScript,
                         ::testing::Values(BadLineCase{"unknown_command", "jump 3", "unknown command"},
                                           BadLineCase{"bad_number", "tap 10 abc", "bad number \"abc\""},
                                           BadLineCase{"negative_wait", "wait -1", "bad number"},
                                           BadLineCase{"missing_number", "drag 1 2 3 4", "takes 5 numbers"},
                                           BadLineCase{"fractional_button", "dialog 1.5", "bad number"},
                                           BadLineCase{"unknown_key", "key home", "unknown command"}),
                         CaseName{});

struct QuitCase {
    std::string name;
    int buttonIndex;
    bool ends;
};

class QuitDialog : public ::testing::TestWithParam<QuitCase> {};

TEST_P(QuitDialog, TheHomeScreensBackKeyAsksAndOnlyYesEndsTheGame) {
    const QuitCase& c = GetParam();
    engtest::TempDir dir;
    const std::string script = "wait 2.1\nkey back\nwait 0.1\ndump open.json\ndialog " +
                               std::to_string(c.buttonIndex) + "\ndump closed.json\nwait 1\ndump later.json\n";
    const SalonRun run = runSalon(dir, script);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const nlohmann::json open = readDump(dir, "open.json");
    ASSERT_TRUE(open.is_object());
    const nlohmann::json& alert = open["host"].back();
    EXPECT_EQ(alert["call"], "nativeAlert");
    EXPECT_EQ(alert["title"], "Quit");
    EXPECT_EQ(alert["message"], "Do you want to quit the game?");
    const nlohmann::json closed = readDump(dir, "closed.json");
    EXPECT_EQ(closed["host"].back()["call"] == "end", c.ends);
    // The run stops with the game: nothing after the end runs.
    EXPECT_EQ(std::filesystem::exists(dir.file("later.json")), !c.ends);
    if (!c.ends) {
        EXPECT_EQ(readDump(dir, "later.json")["scene"], "HomeScreen");
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, QuitDialog,
                         ::testing::Values(QuitCase{"no", -2, false}, QuitCase{"yes", -1, true},
                                           QuitCase{"other", -3, false}),
                         CaseName{});

TEST(Script, ARecordingReplaysTheSessionFrameForFrame) {
    engtest::TempDir played, replayed;
    const std::string session = "wait 0.4\ntap 320 300\nwait 0.3\ndrag 100 900 500 200 0.25\nwait 2.2\nkey back\n"
                                "wait 0.2\nbackground\nwait 0.5\nforeground\ndown 50 60\nmove 70 80\nwait 0.1\n"
                                "up 70 80\nwait 1.3\ndump end.json\n";
    ASSERT_EQ(runSalon(played, session, "--seed 9 --record rec.txt").exitCode, 0);
    const std::string recording = readText(played.file("rec.txt"));
    ASSERT_FALSE(recording.empty());
    const SalonRun replay = runSalon(replayed, recording + "dump end.json\n", "--seed 9");
    ASSERT_EQ(replay.exitCode, 0) << replay.log << recording;
    const nlohmann::json a = readDump(played, "end.json"), b = readDump(replayed, "end.json");
    ASSERT_TRUE(a.is_object());
    EXPECT_EQ(a["frame"], b["frame"]);
    EXPECT_EQ(a["scene"], b["scene"]);
    EXPECT_EQ(a["globals"], b["globals"]);
    EXPECT_EQ(a["sounds"], b["sounds"]);
    EXPECT_EQ(a["host"], b["host"]);
    EXPECT_EQ(a["ads"], b["ads"]);
    EXPECT_EQ(a["tree"], b["tree"]);
}

} // namespace
} // namespace gametest
