#pragma once
// The bath played in this process, level 2 as the level screen opens it: played by the bath's
// player to the step a test looks at, and finger helpers for what a test does off that path.

#include "tests/game/ActivityTestSupport.h"
#include "tests/game/ToolPlayTestSupport.h"

#include "bath/BathView.h"
#include "common/HintAnimation.h"

#include <span>
#include <vector>

using namespace salon;

namespace bathtest {

class BathTest : public gametest::ActivityTest<BathView> {
  protected:
    void openBath(eng::Size frameSize = {640, 1136}, bool draw = false, int bride = 1) {
        openActivity(2, frameSize, draw, bride);
    }
    [[nodiscard]] static BathView* bath() { return activity(); }

    [[nodiscard]] static eng::Vec2 toolAt(int k) { return bath()->tool(k)->getPosition(); }
    void pickUp(int k) { down(toolAt(k)); }
    // Moves the held tool so that its probe lands on `target` (layer points).
    void probeTo(eng::Vec2 target) { move(target - probeOffsetOf(bath()->heldTool())); }

    // Where the probe stands from the finger while tool k is held: the mask's and the last
    // rinse's strokes put it at their stamps.
    [[nodiscard]] static eng::Vec2 probeOffsetOf(int k) { return BathToolPlayer::strokeOffset(bath(), k); }

    // Tools whose panel sprite stands inside the window (what the player sees on the panel).
    [[nodiscard]] static std::vector<int> toolsOnScreen() {
        std::vector<int> on;
        const eng::Size win = eng::Director::get().getWinSize();
        const eng::Rect window{0, 0, win.width, win.height};
        for (int k = 0; k < bath::kToolCount; ++k) {
            const eng::Rect box = bath()->tool(k)->getWorldBoundingBox();
            if (window.containsPoint({box.midX(), box.midY()})) on.push_back(k);
        }
        return on;
    }
    // The tools on screen that a touch would pick up (the water colour stays ready after its
    // pour, off screen).
    [[nodiscard]] static std::vector<int> readyTools() {
        std::vector<int> ready;
        for (int k : toolsOnScreen())
            if (bath()->toolState(k) == ToolState::Ready) ready.push_back(k);
        return ready;
    }
    [[nodiscard]] static int bubblesShown() {
        int n = 0;
        for (bool shown : bath()->progress().bubblesShown)
            n += shown;
        return n;
    }

    // Where a tap drops a flower: the middle of each water area, in turn.
    [[nodiscard]] static eng::Vec2 waterSpot(int i) { return BathToolPlayer::waterSpot(bath(), i); }
    // Carries the water colour onto the arrow hand; the finger stays down until `lift`.
    void pourWaterColour(bool lift = true) {
        pickUp(bath::kWaterColour);
        glide(toolAt(bath::kWaterColour), kPourFinger, 20);
        if (lift) up(kPourFinger);
    }
    // Reveals or rinses with the held tool over `targets`, pass after pass, until the step ends.
    void sweep(const std::function<std::vector<eng::Vec2>()>& targets, float step = 12) {
        BathView* b = bath();
        const int held = b->heldTool();
        eng::Vec2 at = b->touchPoint;
        for (int pass = 0; pass < 4 && b->heldTool() == held; ++pass)
            for (eng::Vec2 t : targets()) {
                if (b->heldTool() != held) break;
                const eng::Vec2 finger = t - probeOffsetOf(held);
                glide(at, finger, step);
                at = finger;
            }
    }
    [[nodiscard]] static std::vector<eng::Vec2> bubbleSpots(bool shown) {
        std::vector<eng::Vec2> at;
        const std::vector<bool>& flags = bath()->progress().bubblesShown;
        for (size_t i = 0; i < flags.size(); ++i)
            if (flags[i] == shown) at.push_back(bath()->pictures().bubbles[i]->getPosition());
        return at;
    }

    // --- Played by the bath's player (autoplay/), through the same touches as a finger.

    gametest::PlayedBy<BathToolPlayer>& played() {
        if (!played_) played_ = std::make_unique<gametest::PlayedBy<BathToolPlayer>>(*driver);
        return *played_;
    }
    void playUntil(const std::function<bool()>& done) { ASSERT_TRUE(played().until(done)); }
    // Plays the running step to its end and lifts the finger.
    void playStep() {
        const int before = bath()->progress().stepsDone;
        playUntil([this, before] {
            return bath()->progress().stepsDone > before && !played().player().fingerDown();
        });
    }
    // The flowers, from the tap on the basket to the fifteenth on the water.
    void playFlowers() {
        playUntil([] { return bath()->progress().basket == Basket::Done; });
    }
    // Plays every phase before `phase`, so its first tool stands ready.
    void playUpTo(int phase) {
        wait(kArrival);
        playUntil([this, phase] {
            return bath()->progress().phase >= phase && played().player().betweenSteps(bath());
        });
    }

    // The panel's first tools have arrived (1.5 s) and the hand blinks (1.7 s).
    static constexpr double kArrival = 1.8;
    static constexpr double kAfterPutDown = 0.4;
    // From the pour to the next tools ready and touch back on: 4.1 s + 1.5 s.
    static constexpr double kAfterPour = 5.8;
    // From a rinse's end to the next tools ready and touch back on: 1.3 s + 1.5 s.
    static constexpr double kPhaseChange = 3.0;
    // The water colour held over the arrow hand at (328, 500), nudging down.
    static constexpr eng::Vec2 kPourFinger = BathToolPlayer::kPourFinger;

  private:
    std::unique_ptr<gametest::PlayedBy<BathToolPlayer>> played_;
};

} // namespace bathtest
