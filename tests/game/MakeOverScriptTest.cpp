// The makeup played by script in the `salon` program with the test ad network: from the home
// screen to level 3, an item on and off, a locked item opened by a video, Done and the share.

#include "GameTestSupport.h"

#include <cmath>

namespace gametest {
namespace {

// The banner (100 pixels on 1136) squeezes every scene toward its bottom edge.
constexpr double kSqueeze = 1 - 100.0 / 1136.0;

// A tap on a design point of the squeezed makeup scene, in view pixels.
std::string tapAt(double x, double y) {
    return "tap " + std::to_string(std::lround(x)) + " " + std::to_string(std::lround(1136 - y * kSqueeze)) +
           "\n";
}

// Item i of the item list once it has slid in.
std::string tapItem(int i) {
    return tapAt(575, 380 + 145 + 125 * (i - 1));
}

TEST(MakeOverByScript, AVideoOpensALockedItemAndTheMadeUpFaceIsShared) {
    engtest::TempDir dir;
    std::filesystem::create_directories(dir.file("data"));
    // Levels 1 to 7 open, as after a long play.
    writeText(dir.file("data/settings.txt"), "# salon settings v1\nint NewOpenLevel=1\nint UnlockLevel=7\n"
                                             "bool isFirstTime=true\nbool remove_ads=false\n");
    const std::string script = "wait 3\ntap 130 548\nwait 10\n" // play, past the interstitial
                               "tap 320 766\nwait 10\n"         // the first bride
                               "tap 166 803\nwait 10\n"         // level 3
                               "dump entered.json\nwait 8\n" +  // the item list slides in
                               tapItem(3) +
                               "wait 0.5\ndump on.json\nwait 2.5\n" + tapItem(3) +
                               "wait 0.5\ndump off.json\n" + tapItem(2) +
                               // The video closes by itself once it has paid out.
                               "wait 1\nad reward\nwait 3\n" + tapItem(2) + "wait 0.5\ndump unlocked.json\n" +
                               tapAt(60, 976) + "wait 1.5\n" + tapAt(60, 1076) + "wait 1\ndump shared.json\n";
    const SalonRun run = runSalon(dir, script, "--ads test");
    ASSERT_EQ(run.exitCode, 0) << run.log;

    const nlohmann::json entered = readDump(dir, "entered.json");
    ASSERT_EQ(entered["scene"], "MakeOver");
    std::vector<int32_t> fresh(50, 0);
    fresh[26] = fresh[27] = 1;
    EXPECT_EQ(entered["globals"]["MaintainedItem"], nlohmann::json(fresh));
    EXPECT_EQ(entered["settings"]["UnlockLevel"], 7);

    EXPECT_EQ(readDump(dir, "on.json")["globals"]["MaintainedItem"][11], 3);
    EXPECT_EQ(readDump(dir, "off.json")["globals"]["MaintainedItem"][11], 0);

    const nlohmann::json unlocked = readDump(dir, "unlocked.json");
    EXPECT_EQ(unlocked["globals"]["MaintainedItem"][11], 2);
    EXPECT_EQ(unlocked["globals"]["isCheckUnlock"], false);
    int videos = 0;
    for (const auto& e : unlocked["ads"])
        videos += e.value("call", "") == "show" && e.value("unit", "") == "rewarded";
    EXPECT_EQ(videos, 1);

    const nlohmann::json shared = readDump(dir, "shared.json");
    int shares = 0;
    for (const auto& call : shared["host"])
        shares += call["call"] == "share" && call["file"] == "Lookbella.png";
    EXPECT_EQ(shares, 1);
    EXPECT_NE(std::find(shared["files"].begin(), shared["files"].end(), "Lookbella.png"),
              shared["files"].end());
}

} // namespace
} // namespace gametest
