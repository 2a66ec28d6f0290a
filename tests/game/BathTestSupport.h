#pragma once
// The bath played in this process, level 2 as the level screen opens it, with helpers that play
// each step by touch in view pixels, straight to what it needs.

#include "tests/game/ActivityTestSupport.h"

#include "bath/BathView.h"
#include "common/HintAnimation.h"

#include <span>
#include <vector>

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
    [[nodiscard]] static eng::Vec2 probeOffsetOf(int k) {
        switch (k) {
        case bath::kWaterColour:
            return {0, 70};
        case bath::kShampoo:
            return {-4, 145};
        case bath::kShower:
            return bath()->dummyPoints().empty() ? eng::Vec2{-75, 160} : bath::kRinseStamp;
        case bath::kMask:
            return bath::kMaskStamp;
        default:
            return {0, 0};
        }
    }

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
            if (bath()->tool(k)->getOpacity() == bath::kReady && bath()->tool(k)->isVisible())
                ready.push_back(k);
        return ready;
    }
    [[nodiscard]] static int bubblesShown() {
        int n = 0;
        for (const eng::Ptr<eng::Sprite>& b : bath()->bubbles)
            n += b->getOpacity() == 255;
        return n;
    }

    // --- Quick play ---

    // Where a tap drops a flower: the middle of each water area, in turn.
    [[nodiscard]] static eng::Vec2 waterSpot(int i) {
        const eng::Rect box = bath()->flowerAreas[static_cast<size_t>(i) % 3]->getBoundingBox();
        return {box.midX() + static_cast<float>(i / 3) * 6, box.midY()};
    }
    void playFlowers() {
        tap(toolAt(bath::kFlowers));
        for (int i = 0; i < bath::kFlowerCount; ++i)
            tap(waterSpot(i));
        wait(0.3);
    }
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
        for (const eng::Ptr<eng::Sprite>& bubble : bath()->bubbles)
            if ((bubble->getOpacity() == 255) == shown) at.push_back(bubble->getPosition());
        return at;
    }
    void playBubbles(int k, bool reveal, float step = 12) {
        pickUp(k);
        sweep([reveal] { return bubbleSpots(!reveal); }, step);
        up(bath()->touchPoint);
        wait(kAfterPutDown);
    }
    void playFace(int k, float step = 12) {
        pickUp(k);
        sweep([] { return bath()->dummyPoints(); }, step);
        up(bath()->touchPoint);
        wait(kAfterPutDown);
    }

    // Plays every phase before `phase`, so its first tool stands ready.
    void playUpTo(int phase) {
        wait(kArrival);
        for (int done = 1; done < phase; ++done) {
            switch (done) {
            case 1:
                playFlowers();
                pourWaterColour();
                wait(kAfterPour);
                break;
            case 2:
                playBubbles(bath::kShampoo, true);
                playBubbles(bath::kShower, false);
                wait(kPhaseChange);
                break;
            case 3:
                playBubbles(bath::kSoap, true);
                playBubbles(bath::kShower, false);
                wait(kPhaseChange);
                break;
            default:
                break;
            }
        }
    }

    // The panel's first tools have arrived (1.5 s) and the hand blinks (1.7 s).
    static constexpr double kArrival = 1.8;
    static constexpr double kAfterPutDown = 0.4;
    // From the pour to the next tools ready and touch back on: 4.1 s + 1.5 s.
    static constexpr double kAfterPour = 5.8;
    // From a rinse's end to the next tools ready and touch back on: 1.3 s + 1.5 s.
    static constexpr double kPhaseChange = 3.0;
    // The water colour held over the arrow hand at (328, 500), nudging down.
    static constexpr eng::Vec2 kPourFinger{328, 425};
};

} // namespace bathtest
