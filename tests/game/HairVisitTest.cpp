// Every hair style played by touch from the picker to the next button: each comb stroke traced
// along its arrow from the dot, the hair picture looked at after every stroke, the next arrow
// 1.0 s later, the next button 3.0 s after the last stroke. Long: labelled slow.

#include "tests/game/HairTestSupport.h"

#include "engine/io/Settings.h"
#include "state/StoredSettings.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace salon;

using namespace hairtest;

namespace {

struct StyleCase {
    std::string name;
    int style;
    // The hair picture number after each stroke, in order; the last entry is the finished style.
    std::vector<int> pictures;
};

const std::vector<StyleCase> kStyles = {
    {"braid", 1, {1, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
    {"bun", 2, {1, 1, 4, 5, 6, 7, 8, 9, 10, 11}},
    // The last stroke keeps the picture it has.
    {"waves", 3, {1, 1, 4, 5, 6, 7, 7}},
    {"ponytail", 5, {1, 1, 4, 5, 6, 7, 8}},
};

struct Screen {
    std::string name;
    eng::Size frame;
};
const std::vector<Screen> kScreens = {
    {"canvas", {640, 1136}}, {"tall", {1080, 2340}}, {"wide", {1536, 2048}}};

struct VisitCase {
    std::string name;
    StyleCase style;
    Screen screen;
};

std::vector<VisitCase> visits() {
    std::vector<VisitCase> all;
    for (const StyleCase& s : kStyles)
        for (const Screen& screen : kScreens)
            all.push_back({s.name + "_" + screen.name, s, screen});
    return all;
}

constexpr int kFps = 60;

std::string scriptDir() {
    const std::string dir = std::string(SALON_BINARY_DIR) + "/hair-scripts";
    std::filesystem::create_directories(dir);
    return dir;
}

std::string pictureOf(const eng::Node* n) {
    const std::string* p = n->pictureName();
    return p ? *p : "";
}

} // namespace

class HairVisit : public HairTest, public ::testing::WithParamInterface<VisitCase> {};

TEST_P(HairVisit, EveryStrokeAlongItsArrowToTheNextButton) {
    const StyleCase& c = GetParam().style;
    openSetup(c.style, GetParam().screen.frame);
    HairSetup* s = setup();
    const std::string prefix = "HSHair_" + std::to_string(c.style) + "_";
    EXPECT_EQ(pictureOf(s->pictures().hair), prefix + "1.png");
    EXPECT_EQ(SelectedHair, c.style);

    const int strokes = static_cast<int>(c.pictures.size());
    for (int b = 1; b <= strokes; ++b) {
        SCOPED_TRACE("stroke " + std::to_string(b));
        ASSERT_TRUE(s->pictures().arrow->isVisible());
        EXPECT_EQ(pictureOf(s->pictures().arrow),
                  "HS_Arrow" + std::to_string(s->progress().arrowKind) + ".png");
        ASSERT_TRUE(traceStroke());
        EXPECT_FALSE(s->pictures().arrow->isVisible());
        EXPECT_EQ(pictureOf(s->pictures().hair),
                  prefix + std::to_string(c.pictures[static_cast<size_t>(b - 1)]) + ".png");
        EXPECT_EQ(s->pictures().comb->getPosition(), hair::kParked);
        if (b < strokes) {
            wait(0.9);
            EXPECT_FALSE(s->pictures().arrow->isVisible()) << "the next arrow comes 1.0 s after a stroke";
            wait(0.15);
        }
    }
    EXPECT_EQ(s->progress().strokeNumber, strokes + 1);
    EXPECT_EQ(timesPlayed("ToolDone.mp3"), strokes + 1) << "one burst a stroke, one for the pick";

    // The next button: not before 3.0 s, then shown and pulsing, and the menu button gone.
    HintAnimation* overlay = s->pictures().overlay;
    for (int f = 0; f < 3 * kFps - 2; ++f) {
        frames(1);
        ASSERT_EQ(overlay->nextButton->getScale(), 0) << "at frame " << f + 1 << " after the last stroke";
    }
    EXPECT_EQ(timesPlayed("PARTICLE2.mp3"), 0);
    frames(3);
    EXPECT_GT(overlay->nextButton->getScale(), 0.9f);
    EXPECT_EQ(overlay->menuButton->getScale(), 0);
    EXPECT_EQ(timesPlayed("PARTICLE2.mp3"), 1);
    EXPECT_FALSE(s->pictures().arrow->isVisible());

    // What was played, as a script to replay by hand (under xvfb-run, with a mouse).
    gametest::writeText(scriptDir() + "/" + GetParam().name + ".txt", script.str());

    // It leaves to the level screen through the ad loading screen; level 5 is open.
    const eng::Sprite* next = overlay->nextButton;
    down(view(next->getParent(), next->getPosition()));
    EXPECT_EQ(screen(), "Loading");
    EXPECT_EQ(ReplaceNo, 1);
    EXPECT_EQ(eng::Director::get().getSettings().getInt(settings_key::kUnlockLevel), 5);
}

INSTANTIATE_TEST_SUITE_P(Styles, HairVisit, ::testing::ValuesIn(visits()), gametest::CaseName{});
