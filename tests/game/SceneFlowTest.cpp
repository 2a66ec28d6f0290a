// Switching screens by number, NextView's detour through the ad loading screen, the ad loading
// screen's own timing, all in game time, and its wait for a screen's files still on their way.

#include "GameTestSupport.h"

#include "common/SceneFlow.h"
#include "engine/platform/Arrivals.h"
#include "engine/render/Label.h"
#include "menus/Loading.h"
#include "platform/AdHelper.h"

#include <functional>
#include <limits>
#include <map>

using namespace salon;

namespace gametest {
namespace {

class SceneFlow : public FrameTest {};

TEST_F(SceneFlow, ChangeViewBuildsTheNumberedScreenAndLeavesOtherNumbersAlone) {
    launch();
    const std::vector<std::pair<int, std::string>> table = {{1, "LevelScreen"},
                                                            {2, "SpaView"},
                                                            {3, "BathView"},
                                                            {4, "MakeOver"},
                                                            {5, "HairPopup"},
                                                            {6, "NailHand"},
                                                            {7, "Dressup"},
                                                            {8, "PhotoShootView"},
                                                            {100, "SelectionScreen"},
                                                            {0, "HomeScreen"},
                                                            {9, ""},
                                                            {-1, ""},
                                                            {101, ""}};
    for (const auto& [number, expected] : table) {
        frames(1);
        eng::Scene* before = scene();
        const std::string beforeClass = screen();
        ReplaceNo = number;
        ChangeView();
        frames(1);
        if (expected.empty()) {
            EXPECT_EQ(scene(), before) << number;
            EXPECT_EQ(screen(), beforeClass) << number;
        } else {
            EXPECT_NE(scene(), before) << number;
            EXPECT_EQ(screen(), expected) << number;
        }
        // ChangeView does not reset the number.
        EXPECT_EQ(ReplaceNo, number);
    }
}

TEST_F(SceneFlow, NextViewDetoursThroughTheAdLoadingScreenOnlyWithAnInterstitialReady) {
    launch();
    ReplaceNo = screen::kLevels;
    ASSERT_FALSE(AdHelper::isAdAvailable(kAdInterstitial));
    NextView();
    frames(1);
    EXPECT_EQ(screen(), "LevelScreen");

    // The level screen cached the interstitial when it was created; it loads a second later.
    frames(61);
    ASSERT_TRUE(AdHelper::isAdAvailable(kAdInterstitial));
    ReplaceNo = screen::kSpa;
    NextView();
    frames(1);
    EXPECT_EQ(screen(), "Loading");
    // The test ad covers the game for 5 s of frames, then the loading screen ends its second.
    for (int i = 0; i < 60 * 8 && screen() == "Loading"; ++i)
        frames(1);
    EXPECT_EQ(screen(), "SpaView");
    EXPECT_NE(adFrame("call", "show", kAdInterstitial), 0u);
}

// The loading screen's timing: frame numbers counted from the frame it first ran in.
struct LoadingCase {
    std::string name;
    int backgroundAt;     // frames after it started; 0: never
    int backgroundFrames; // how long the application stays in the background
    int adRequestAt;      // frames after it started
    int switchAt;
    int replaceNo = 1;
    std::string arrivesAt = "LevelScreen";
};

class LoadingTiming : public FrameTest, public ::testing::WithParamInterface<LoadingCase> {};

TEST_P(LoadingTiming, AsksForTheInterstitialAtHalfASecondAndSwitchesAtOneSecondOfGameTime) {
    const LoadingCase& c = GetParam();
    launch({640, 1136}, /*ads=*/false);
    ReplaceNo = c.replaceNo;
    ReplaceScene(Loading::createScene());
    frames(1);
    ASSERT_EQ(screen(), "Loading");
    const uint64_t start = frame();
    int switched = 0;
    for (int i = 1; i <= 400 && !switched; ++i) {
        if (c.backgroundAt && i == c.backgroundAt) driver->enterBackground();
        if (c.backgroundAt && i == c.backgroundAt + c.backgroundFrames) driver->enterForeground();
        frames(1);
        if (screen() != "Loading") switched = i;
    }
    EXPECT_EQ(adFrame("call", "show", kAdInterstitial) - start, static_cast<uint64_t>(c.adRequestAt));
    EXPECT_EQ(switched, c.switchAt);
    EXPECT_EQ(screen(), c.arrivesAt);
}

INSTANTIATE_TEST_SUITE_P(
    Loading, LoadingTiming,
    ::testing::Values(LoadingCase{"in_the_foreground", 0, 0, 30, 60},
                      // The application leaves before the ad request: both steps wait for its return.
                      LoadingCase{"background_before_the_ad_request", 10, 100, 130, 160},
                      // Leaves between the two steps: only the switch waits.
                      LoadingCase{"background_between_the_steps", 40, 50, 30, 110},
                      // Wherever the number leads.
                      LoadingCase{"to_the_bride_selection", 0, 0, 30, 60, 100, "SelectionScreen"},
                      LoadingCase{"to_the_home_screen", 0, 0, 30, 60, 0, "HomeScreen"}),
    CaseName{});

TEST_F(SceneFlow, LoadingCaptionCyclesItsDotsEveryThreeFramesAndHoldsStillInTheBackground) {
    launch({640, 1136}, /*ads=*/false);
    ReplaceNo = 9; // nowhere to go: the loading screen stays
    ReplaceScene(Loading::createScene());
    frames(1);
    const nlohmann::json* found = nullptr;
    nlohmann::json tree;
    auto caption = [&] {
        scene()->dump(tree);
        found = findNode(tree, "Label");
        return found ? found->value("text", std::string("?")) : std::string("no label");
    };
    std::vector<std::string> seen;
    for (int i = 0; i < 12; ++i) {
        frames(1);
        seen.push_back(caption());
    }
    const std::string one = "Loading ads.", two = "Loading ads..", three = "Loading ads...";
    const std::vector<std::string> expected = {one,   one,   two, two, two, three,
                                               three, three, one, one, one, two};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ((*found)["anchor"], nlohmann::json({0.0, 0.5}));

    driver->enterBackground();
    const std::string held = caption();
    frames(30);
    EXPECT_EQ(caption(), held);
    driver->enterForeground();
    // Runs out its 1.0 s and stays: 9 has no screen.
    frames(120);
    EXPECT_EQ(screen(), "Loading");
}

// Files on their way, as the browser edition's page reports them: a figure per group of files.
class FilesOnTheirWay : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        eng::arrivals::setSource([this](const std::string& group) {
            const auto it = arrived.find(group);
            return it == arrived.end() ? 1.0f : it->second;
        });
    }
    void TearDown() override {
        eng::arrivals::setSource(nullptr);
        FrameTest::TearDown();
    }
    // The loading screen's figure ("40%"), or empty where it shows none.
    std::string shownProgress() {
        nlohmann::json tree;
        scene()->dump(tree);
        std::string found;
        std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
            const std::string text = node.value("text", std::string());
            if (node.value("class", "") == "Label" && !text.empty() && text.back() == '%') found = text;
            for (const auto& c : node["children"])
                walk(c);
        };
        walk(tree);
        return found;
    }
    std::map<std::string, float> arrived;
};

TEST_F(FilesOnTheirWay, AScreenWaitsOnTheLoadingScreenShowingHowFarItsFilesAreThenComes) {
    launch({640, 1136}, /*ads=*/false);
    frames(1);
    arrived["spa"] = 0.25f;
    ReplaceNo = screen::kSpa;
    ChangeView();
    frames(1);
    ASSERT_EQ(screen(), "Loading") << "no spa with stand-ins for files still on their way";
    EXPECT_EQ(shownProgress(), "") << "its first second is the ad loading screen's as ever";
    frames(70);
    EXPECT_EQ(screen(), "Loading");
    EXPECT_EQ(shownProgress(), "25%");
    arrived["spa"] = 0.999f;
    frames(7);
    EXPECT_EQ(shownProgress(), "99%") << "never 100 % before everything is there";
    EXPECT_EQ(screen(), "Loading");
    arrived["spa"] = 1.0f;
    frames(7);
    EXPECT_EQ(screen(), "SpaView");
}

TEST_F(FilesOnTheirWay, OnlyTheNextScreensOwnFilesAreWaitedFor) {
    launch({640, 1136}, /*ads=*/false);
    frames(1);
    arrived["bath"] = 0.0f;
    ReplaceNo = screen::kLevels;
    NextView();
    frames(1);
    EXPECT_EQ(screen(), "LevelScreen") << "the bath's files do not hold up the level map";

    // A figure that is not a number (a broken page) counts as nothing arrived, never as all.
    arrived["selection"] = std::numeric_limits<float>::quiet_NaN();
    ReplaceNo = screen::kSelection;
    NextView();
    frames(90);
    EXPECT_EQ(screen(), "Loading");
    EXPECT_EQ(shownProgress(), "0%");
    arrived["selection"] = 1.0f;
    frames(7);
    EXPECT_EQ(screen(), "SelectionScreen");
}

} // namespace
} // namespace gametest
