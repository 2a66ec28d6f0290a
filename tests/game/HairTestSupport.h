#pragma once
// The hair activity played in this process: the game launched on a headless driver (drawing
// offscreen only where a test looks at pixels), the level screen's hand-over to the picker done.
// Styles are picked and strokes traced by the hair's autoplay players, as the demo plays them;
// the finger helpers here are for the touches a player never makes (off the path, lifted early).

#include "tests/game/GameTestSupport.h"

#include "autoplay/DemoPlayer.h"
#include "tests/game/PlayedByPlayer.h"

#include "common/HintAnimation.h"
#include "common/SceneFlow.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/RenderTexture.h"
#include "hair/HairLayout.h"
#include "hair/HairPopup.h"
#include "hair/HairSetup.h"

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace salon;

namespace hairtest {

// Where the tests write their screenshots (build artefacts, never committed).
inline std::string shotDir() {
    const std::string dir = std::string(SALON_BINARY_DIR) + "/hair-shots";
    std::filesystem::create_directories(dir);
    return dir;
}

class HairTest : public gametest::FrameTest {
  protected:
    void TearDown() override {
        // The scenes' textures go before the renderer that made them.
        eng::Director::resetForTests();
        offscreen.reset();
        gametest::FrameTest::TearDown();
    }

    // Launches on `frameSize` and enters level 4 as the level screen hands over: the picker runs.
    void openPicker(eng::Size frameSize = {640, 1136}, bool draw = false, int bride = 1) {
        if (draw) offscreen = eng::OffscreenContext::create(frameSize);
        launch(frameSize, /*ads=*/false);
        frames(2);
        SelectedChar = bride;
        SelectedLevel = 4;
        ReplaceNo = screen::kHair;
        ChangeView();
        frames(1);
        ASSERT_EQ(screen(), "HairPopup");
    }

    // The picker, then a tap on `style`: the styling scene runs its first frame.
    void openSetup(int style, eng::Size frameSize = {640, 1136}, bool draw = false, int bride = 1) {
        openPicker(frameSize, draw, bride);
        tapChoice(style);
        wait(0.45);
        ASSERT_EQ(screen(), "HairSetup");
    }

    [[nodiscard]] static eng::Node* root() {
        eng::Scene* s = scene();
        if (!s || s->getChildrenCount() == 0) return nullptr;
        return s->getChildren()[0].get();
    }
    [[nodiscard]] static HairPopup* picker() { return dynamic_cast<HairPopup*>(root()); }
    [[nodiscard]] static HairSetup* setup() { return dynamic_cast<HairSetup*>(root()); }

    // A point of `node`'s space in view pixels (origin top-left), as a finger would touch it.
    [[nodiscard]] static eng::Vec2 view(const eng::Node* node, eng::Vec2 p) {
        return eng::Director::get().designToView(node->convertToWorldSpace(p));
    }
    [[nodiscard]] static eng::Vec2 viewOfArrow(eng::Vec2 p) { return view(setup()->pictures().arrow, p); }

    // Finger actions in view pixels; each is delivered in the next frame and written down, so a
    // played visit can be replayed as a script.
    void down(eng::Vec2 v) { touch("down", v); }
    void move(eng::Vec2 v) { touch("move", v); }
    void up(eng::Vec2 v) { touch("up", v); }
    void wait(double seconds) {
        driver->runFor(seconds);
        script << "wait " << seconds << "\n";
    }
    // The same in the arrow's space.
    void downOnArrow(eng::Vec2 p) { down(viewOfArrow(p)); }
    void moveOnArrow(eng::Vec2 p) { move(viewOfArrow(p)); }
    void upOnArrow(eng::Vec2 p) { up(viewOfArrow(p)); }

    // The picker's player taps `style`, and a frame lets the release in.
    void tapChoice(int style) {
        DemoLook look;
        look.hairStyle = style;
        gametest::PlayedBy(demo::HairPickerPlayer(look), *driver, &script).step();
        frames(1);
        script << "wait 0.017\n";
    }

    // Moves the finger along `line` (arrow points) in steps of at most `step` points while
    // `keepGoing` holds; returns the last point touched, in view pixels.
    template <class Pred>
    eng::Vec2 glideOnArrow(const std::vector<eng::Vec2>& line, Pred keepGoing, float step = 8) {
        eng::Vec2 last = viewOfArrow(line.front());
        for (size_t i = 1; i < line.size() && keepGoing(); ++i) {
            const eng::Vec2 from = line[i - 1], to = line[i];
            const int n = std::max(1, static_cast<int>(std::ceil(from.distance(to) / step)));
            for (int k = 1; k <= n && keepGoing(); ++k) {
                last = viewOfArrow(from.lerp(to, static_cast<float>(k) / static_cast<float>(n)));
                move(last);
            }
        }
        return last;
    }
    // The middle line of the shown arrow, in its space, from the start dot to past its end: where
    // the hair's player traces it.
    [[nodiscard]] static std::vector<eng::Vec2> shownArrowLine() {
        return demo::ArrowLine(setup()->progress().arrowKind, setup()->pictures().arrow->getContentSize());
    }

    // The hair's player traces the shown arrow from its dot along its middle until the stroke
    // counts, then lifts the finger (the arrow hides at the goal). Returns whether it counted.
    bool traceStroke() {
        HairSetup* s = setup();
        if (!styler_ || stylerFor_ != s) {
            styler_ = std::make_unique<gametest::PlayedBy>(demo::HairPlayer(gametest::PlayedBy::noShots()),
                                                           *driver, &script);
            stylerFor_ = s;
        }
        const int before = s->progress().strokeNumber;
        styler_->until([&] { return s->progress().strokeNumber != before; });
        styler_->step();
        return s->progress().strokeNumber == before + 1;
    }

    void shot(const std::string& name) {
        if (!offscreen) return;
        offscreen->renderer().saveScreenshot(shotDir() + "/" + name + ".png");
    }

    // The trace's alpha at arrow points (0 transparent .. 255), -1 where nothing draws; one
    // read-back for all of them.
    [[nodiscard]] std::vector<int> traceAlphaAt(const std::vector<eng::Vec2>& points) const {
        std::vector<int> alpha(points.size(), -1);
        if (!offscreen) return alpha;
        SDL_Surface* px = offscreen->renderer().readPixels(setup()->pictures().trace->getTexture());
        if (!px) return alpha;
        for (size_t i = 0; i < points.size(); ++i) {
            // The picture is upright: row 0 is the top.
            const int x = static_cast<int>(points[i].x), y = px->h - 1 - static_cast<int>(points[i].y);
            if (x >= 0 && y >= 0 && x < px->w && y < px->h)
                alpha[i] = static_cast<const uint8_t*>(px->pixels)[y * px->pitch + x * 4 + 3];
        }
        SDL_FreeSurface(px);
        return alpha;
    }

    // Everything touched and waited since the launch, as a `salon --script` would say it.
    std::ostringstream script;
    std::unique_ptr<eng::OffscreenContext> offscreen;

  private:
    std::unique_ptr<gametest::PlayedBy> styler_;
    const HairSetup* stylerFor_ = nullptr;

    void touch(const char* what, eng::Vec2 v) {
        if (std::string(what) == "down") driver->touchDown(v);
        if (std::string(what) == "move") driver->touchMove(v);
        if (std::string(what) == "up") driver->touchUp(v);
        frames(1);
        script << what << " " << v.x << " " << v.y << "\nwait 0.017\n";
    }
};

} // namespace hairtest
