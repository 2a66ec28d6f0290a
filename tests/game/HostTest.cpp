// The host bridge: native dialogs and their callbacks, the consent entry point, and the desktop
// host's sharing, in process and by script.

#include "GameTestSupport.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "platform/AdHelper.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sys/mount.h>

using namespace salon;

namespace gametest {
namespace {

class Host : public FrameTest {
  protected:
    // The banner is up (the scene squeezed) before each dialog, so its return can be seen.
    void launchWithBanner() {
        launch();
        frames(60);
        ASSERT_LT(SceneScale, 1.0f);
    }
};

struct DismissCase {
    std::string name;
    int buttonIndex;
    NativeAlert::ButtonType expected;
};

class DialogButtons : public Host, public ::testing::WithParamInterface<DismissCase> {};

TEST_P(DialogButtons, TheHostsButtonIndexReachesTheCallbackAsItsButtonType) {
    const DismissCase& c = GetParam();
    launchWithBanner();
    const float squeezed = SceneScale;
    std::vector<std::pair<int, NativeAlert::ButtonType>> heard;
    NativeAlert::showWithCallback(
        "Quit", "Do you want to quit the game?", "No", "Yes", "", 7848,
        [&heard](int tag, NativeAlert::ButtonType b) { heard.emplace_back(tag, b); });
    // The dialog takes the banner away while it is up.
    EXPECT_FLOAT_EQ(SceneScale, 1.0f);
    const nlohmann::json& call = host->log().back();
    EXPECT_EQ(call["call"], "nativeAlert");
    EXPECT_EQ(call["buttons"], nlohmann::json({"", "Yes", "No"})) << "other, return, cancel";
    const std::string id = call["id"];
    ASSERT_TRUE(NativeAlert::isPending(id));

    ASSERT_TRUE(desktop->dismissTop(c.buttonIndex));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, 7848);
    EXPECT_EQ(heard[0].second, c.expected);
    EXPECT_FALSE(NativeAlert::isPending(id));
    EXPECT_FLOAT_EQ(SceneScale, squeezed) << "the banner comes back";

    // Reported twice: the table no longer knows it.
    alertDidDismiss(id, c.buttonIndex);
    EXPECT_EQ(heard.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Indexes, DialogButtons,
                         ::testing::Values(DismissCase{"negative", -2, NativeAlert::ButtonType::Cancel},
                                           DismissCase{"positive", -1, NativeAlert::ButtonType::Return},
                                           DismissCase{"neutral", -3, NativeAlert::ButtonType::Other},
                                           DismissCase{"anything_else", 5, NativeAlert::ButtonType::Other}),
                         CaseName{});

TEST_F(Host, AnUnknownAlertIdCallsNothingButBringsTheBannerBack) {
    launchWithBanner();
    const float squeezed = SceneScale;
    int called = 0;
    NativeAlert::showWithCallback("T", "M", "No", "Yes", "", 1,
                                  [&called](int, NativeAlert::ButtonType) { ++called; });
    AdHelper::hideAd();
    alertDidDismiss("no-such-alert", -1);
    EXPECT_EQ(called, 0);
    EXPECT_FLOAT_EQ(SceneScale, squeezed);
}

TEST_F(Host, TheDialogLeavesTheGameRunningKeepsTouchesFromItAndAnswersItsButtonsByTouch) {
    launchWithBanner();
    int touches = 0;
    countTouchesReachingTheScene(touches);
    std::vector<NativeAlert::ButtonType> heard;
    NativeAlert::showWithCallback("Quit", "Do you want to quit the game?", "No", "Yes", "", 7848,
                                  [&heard](int, NativeAlert::ButtonType b) { heard.push_back(b); });
    ASSERT_TRUE(desktop->hasOpenDialog());

    // The game loop goes on under the dialog: game time, actions and timers all advance.
    const double before = eng::Director::get().getGameTime();
    bool timerFired = false;
    scene()->scheduleOnce([&timerFired](float) { timerFired = true; }, 0.25f, "under the dialog");
    frames(30);
    EXPECT_NEAR(eng::Director::get().getGameTime() - before, 0.5, 1e-4);
    EXPECT_TRUE(timerFired);
    EXPECT_FALSE(eng::Director::get().isPaused());

    // Modal: a tap beside the buttons reaches neither the game nor the dialog's callback.
    driver->tap({320, 100});
    frames(2);
    EXPECT_EQ(touches, 0);
    EXPECT_TRUE(heard.empty());

    // Two buttons in a row, the negative ("No") on the left, as a phone lays them out; lifting
    // the finger on it dismisses with index -2.
    const eng::Vec2 noButton{195, 1136 - (1136 * 0.4f + 70)};
    driver->tap(noButton);
    frames(2);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], NativeAlert::ButtonType::Cancel);
    EXPECT_FALSE(desktop->hasOpenDialog());
    EXPECT_LT(SceneScale, 1.0f) << "the banner is back";
    driver->tap({320, 100});
    frames(2);
    EXPECT_EQ(touches, 1);
}

TEST_F(Host, TheLastConsentValueStays) {
    launch();
    EXPECT_EQ(isGdpr, 3);
    setGDPR(0);
    setGDPR(1);
    EXPECT_EQ(isGdpr, 1);
}

TEST_F(Host, SharingCopiesThePictureUnderANewNameEveryTime) {
    engtest::TempDir dir;
    eng::Director::get().getFileUtils().setWritablePath(dir.file("files"));
    ASSERT_TRUE(eng::FileUtils::writeFileAtomically(dir.file("files/Lookbella.png"), "first"));
    std::filesystem::create_directories(dir.file("pictures"));
    ASSERT_TRUE(eng::FileUtils::writeFileAtomically(dir.file("pictures/Lookbella-1.png"), "someone else's"));

    DesktopHost shares(DesktopHost::Options{dir.file("pictures"), nullptr});
    shares.saveImage("Lookbella.png");
    ASSERT_TRUE(eng::FileUtils::writeFileAtomically(dir.file("files/Lookbella.png"), "second"));
    shares.saveImage("Lookbella.png");

    EXPECT_EQ(eng::FileUtils::readFile(dir.file("pictures/Lookbella-1.png")), "someone else's");
    EXPECT_EQ(eng::FileUtils::readFile(dir.file("pictures/Lookbella-2.png")), "first");
    EXPECT_EQ(eng::FileUtils::readFile(dir.file("pictures/Lookbella-3.png")), "second");
    EXPECT_EQ(shares.lastSharedPath(), dir.file("pictures/Lookbella-3.png"));

    std::vector<std::string> logged;
    eng::setLogSink([&logged](const std::string& line) { logged.push_back(line); });
    shares.saveImage("Missing.png");
    eng::setLogSink(nullptr);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("Missing.png"), std::string::npos);
}

TEST_F(Host, SharingSkipsTakenNamesDanglingLinksIncluded) {
    engtest::TempDir dir;
    eng::Director::get().getFileUtils().setWritablePath(dir.file("files"));
    ASSERT_TRUE(eng::FileUtils::writeFileAtomically(dir.file("files/Lookbella.png"), "picture"));
    std::filesystem::create_directories(dir.file("pictures/Lookbella-2.png"));
    std::filesystem::create_symlink(dir.file("nowhere/at-all.png"), dir.file("pictures/Lookbella-1.png"));
    DesktopHost shares(DesktopHost::Options{dir.file("pictures"), nullptr});
    shares.saveImage("Lookbella.png");
    shares.saveImage("Lookbella.png");
    EXPECT_EQ(eng::FileUtils::readFile(dir.file("pictures/Lookbella-3.png")), "picture");
    EXPECT_EQ(eng::FileUtils::readFile(dir.file("pictures/Lookbella-4.png")), "picture");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("pictures/Lookbella-1.png")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("nowhere")));
    // The host says where the picture went, on screen.
    EXPECT_TRUE(shares.noteShowing());
    EXPECT_EQ(shares.note(), "Picture saved in pictures/Lookbella-4.png");
    // Nothing was launched here, so no driver: the frames go straight to the director.
    for (int i = 0; i < 4 * 60 + 1; ++i)
        eng::Director::get().mainLoopStep();
    EXPECT_FALSE(shares.noteShowing());
}

TEST_F(Host, SharingOnAFullDiskLeavesNoCutOffPictureAndSaysSoOnce) {
    engtest::TempDir dir;
    const std::string small = dir.file("small");
    std::filesystem::create_directories(small);
    // A 64 KB disk of its own; only where this test may mount one.
    if (::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a small disk here";
    struct Unmount {
        std::string at;
        ~Unmount() { ::umount(at.c_str()); }
    } unmount{small};
    eng::Director::get().getFileUtils().setWritablePath(dir.file("files"));
    ASSERT_TRUE(
        eng::FileUtils::writeFileAtomically(dir.file("files/Lookbella.png"), std::string(20000, 'p')));
    std::vector<std::string> logged;
    eng::setLogSink([&logged](const std::string& line) { logged.push_back(line); });
    DesktopHost shares(DesktopHost::Options{small, nullptr});
    for (int i = 0; i < 12; ++i)
        shares.saveImage("Lookbella.png");
    eng::setLogSink(nullptr);
    int whole = 0;
    for (const auto& e : std::filesystem::directory_iterator(small)) {
        EXPECT_EQ(e.file_size(), 20000u) << e.path() << " is cut off";
        ++whole;
    }
    EXPECT_GE(whole, 1);
    EXPECT_LT(whole, 12);
    int full = 0;
    for (const std::string& line : logged)
        if (line.find("is full") != std::string::npos) ++full;
    EXPECT_EQ(full, 1) << "said once\n" << testing::PrintToString(logged);
}

// The first node in a dumped tree that shows `picture`, or null.
const nlohmann::json* nodeShowing(const nlohmann::json& node, const std::string& picture) {
    if (node["picture"].is_string() && node["picture"] == picture) return &node;
    for (const auto& c : node["children"])
        if (const nlohmann::json* f = nodeShowing(c, picture)) return f;
    return nullptr;
}

TEST(HostByScript, EachShareOfTheHomeScreenLandsInThePicturesFolderUnderItsOwnName) {
    engtest::TempDir dir;
    ASSERT_EQ(runSalon(dir, "wait 3\ndump home.json\n").exitCode, 0);
    const nlohmann::json home = readDump(dir, "home.json");
    ASSERT_TRUE(home.is_object());
    const nlohmann::json* share = nodeShowing(home["tree"], "Share.png");
    ASSERT_NE(share, nullptr) << "the home screen's share button";
    // On the 640 x 1136 screen a view pixel is a design point, with y turned over.
    const nlohmann::json& box = (*share)["box"];
    const std::string tap =
        "tap " + std::to_string(std::lround(box[0].get<double>() + box[2].get<double>() / 2)) + " " +
        std::to_string(std::lround(1136 - box[1].get<double>() - box[3].get<double>() / 2)) + "\n";

    // The button blocks itself for 3 s after a share, so the second waits that long.
    const SalonRun run = runSalon(dir, "wait 3\n" + tap + "wait 4\n" + tap + "wait 1\ndump shared.json\n");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const nlohmann::json shared = readDump(dir, "shared.json");
    int shares = 0;
    for (const auto& call : shared["host"])
        if (call["call"] == "share" && call["file"] == "Lookbella.png") ++shares;
    EXPECT_EQ(shares, 2);
    EXPECT_NE(std::find(shared["files"].begin(), shared["files"].end(), "Lookbella.png"),
              shared["files"].end());
    // A headless run's pictures folder is inside its data folder; nothing is ever overwritten.
    for (const char* name : {"Lookbella-1.png", "Lookbella-2.png"})
        EXPECT_TRUE(std::filesystem::exists(dir.file(std::string("data/Pictures/") + name))) << name;
    EXPECT_NE(run.log.find("data/Pictures/Lookbella-2.png"), std::string::npos) << "where it went\n"
                                                                                << run.log;
}

} // namespace
} // namespace gametest
