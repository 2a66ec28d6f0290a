#pragma once
// The spa facial played in this process: the game launched on a headless driver with offscreen
// drawing, the level screen's hand-over done (level 1, bride 1, ChangeView to screen 2), and
// helpers that touch the scene where the player would, in view pixels.

#include "tests/game/ActivityTestSupport.h"
#include "tests/game/ToolPlayTestSupport.h"

#include "common/HintAnimation.h"
#include "common/SceneFlow.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/RenderTexture.h"
#include "spa/SpaView.h"

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace salon;

namespace spatest {

class SpaTest : public gametest::ActivityTest<SpaView> {
  protected:
    // Launches on `screen`, plays the home screen's first frames, then enters level 1 with bride 1
    // as the level screen hands over, and runs the spa's first frame.
    void openSpa(eng::Size frameSize = {640, 1136}, bool draw = true) {
        openActivity(1, frameSize, draw);
        ASSERT_EQ(screen(), "SpaView");
    }

    [[nodiscard]] static SpaView* spa() { return activity(); }

    [[nodiscard]] eng::Vec2 toolAt(int k) const { return spa()->tool(k)->getPosition(); }

    // Picks tool k up where it stands on the panel.
    void pickUp(int k) { down(toolAt(k)); }

    // Where the probe stands relative to the finger for a held tool, as the panel table has it.
    [[nodiscard]] static eng::Vec2 probeOffset(int held) { return spa()->probeOffset(held); }

    // Tools whose panel sprite lies inside the window (what the player sees on the panel).
    [[nodiscard]] static std::vector<int> toolsOnScreen() {
        std::vector<int> on;
        SpaView* s = spa();
        const eng::Size win = eng::Director::get().getWinSize();
        const eng::Rect window{0, 0, win.width, win.height};
        for (int k = 0; k < spa::kToolCount; ++k) {
            const eng::Rect box = s->tool(k)->getWorldBoundingBox();
            if (window.containsPoint({box.midX(), box.midY()})) on.push_back(k);
        }
        return on;
    }
    [[nodiscard]] static std::vector<int> readyTools() {
        std::vector<int> ready;
        for (int k = 0; k < spa::kToolCount; ++k)
            if (spa()->toolState(k) == ToolState::Ready) ready.push_back(k);
        return ready;
    }

    void shot(const std::string& name) { shotInto("spa-shots", name); }

    // The snapshot's alpha at layer points (0 transparent .. 255), -1 where nothing draws; one
    // read-back for all of them.
    [[nodiscard]] std::vector<int> snapshotAlphaAt(const std::vector<eng::Vec2>& points) const {
        return alphaAt(spa()->snapshot(), points);
    }
    [[nodiscard]] int snapshotAlphaAt(eng::Vec2 p) const {
        return snapshotAlphaAt(std::vector<eng::Vec2>{p})[0];
    }

    // Moves the held tool so that its probe lands on `target` (layer points).
    void probeTo(eng::Vec2 target) { move(target - probeOffset(spa()->heldTool())); }

    // --- Played by the spa's player (autoplay/), through the same touches as a finger.

    gametest::PlayedBy<SpaToolPlayer>& played() {
        if (!played_) played_ = std::make_unique<gametest::PlayedBy<SpaToolPlayer>>(*driver);
        return *played_;
    }
    // Plays until `done` holds.
    void playUntil(const std::function<bool()>& done) { ASSERT_TRUE(played().until(done)); }
    // Plays the running step to its end and lifts the finger.
    void playStep() {
        const int before = spa()->progress().stepsDone;
        playUntil([this, before] {
            return spa()->progress().stepsDone > before && !played().player().fingerDown();
        });
    }
    // Plays every step before `step` (numbered 1 to 11 as the visit goes), so that step's tool
    // stands ready.
    void playUpTo(int step) {
        wait(kHintStarts);
        playUntil([this, step] {
            return spa()->progress().stepsDone >= step - 1 && played().player().betweenSteps(spa());
        });
    }

    // Time for a put-down's touch block (0.32 s) to pass.
    static constexpr double kAfterPutDown = 0.4;
    // From the end of a group's last step to the next group standing ready (1.3 s + 2.0 s).
    static constexpr double kGroupSlide = 3.5;
    // The first demonstration comes 1.5 s after the start.
    static constexpr double kHintStarts = 1.6;
    static constexpr eng::Vec2 kFaceMiddle = SpaToolPlayer::kFaceMiddle;

  private:
    std::unique_ptr<gametest::PlayedBy<SpaToolPlayer>> played_;
};

} // namespace spatest
