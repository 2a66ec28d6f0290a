#pragma once
// The spa facial played in this process: the game launched on a headless driver with offscreen
// drawing, the level screen's hand-over done (level 1, bride 1, ChangeView to screen 2), and
// helpers that touch the scene where the player would, in view pixels.

#include "tests/game/ActivityTestSupport.h"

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

    // Rubs with the held tool over every face point (the probe passing over each), pass after
    // pass, until the step ends or `maxPasses` runs out. Returns the last finger point.
    eng::Vec2 rubFace(eng::Vec2 start, int maxPasses = 4) {
        SpaView* s = spa();
        const int held = s->heldTool();
        const eng::Vec2 offset = probeOffset(held);
        eng::Vec2 at = start;
        for (int pass = 0; pass < maxPasses && s->heldTool() == held; ++pass) {
            for (eng::Vec2 p : spa::kFacePoints) {
                if (s->heldTool() != held) break;
                const eng::Vec2 finger = p - offset;
                glide(at, finger);
                at = finger;
            }
        }
        return at;
    }

    // Where the probe stands relative to the finger for a held tool, as the scene places it.
    [[nodiscard]] static eng::Vec2 probeOffset(int held) {
        SpaView* s = spa();
        const auto h = [s](int k) { return s->inHand(k)->getContentSize().height; };
        switch (held) {
        case spa::kSoap:
            return {0, 70};
        case spa::kShower:
            return {-60, 200};
        case spa::kMaskBrush1:
        case spa::kMaskBrush2:
            return {0, 0.9f * h(held)};
        case spa::kSteamer:
            return {0, 0.75f * h(held)};
        case spa::kPimpleRemover:
            return {-125, 125};
        case spa::kTweezers:
            return {42, 0.7f * h(held)};
        case spa::kSliceLeftTool:
        case spa::kSliceRightTool:
            return {0, 50};
        default:
            return {0, 0};
        }
    }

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
            if (spa()->tool(k)->getOpacity() == spa::kReady && spa()->tool(k)->isVisible())
                ready.push_back(k);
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

    // --- Quick play: every step by touch, straight to what it needs, for cases that start later
    // in the visit. Nothing is looked at on the way.

    // Rubs with the held tool, the probe straight onto the next face point still to rub, one
    // point a move, until the step ends.
    void rubToEnd() {
        SpaView* s = spa();
        const int held = s->heldTool();
        for (int i = 0; i < 60 && s->heldTool() == held && !s->dummyPoints().empty(); ++i)
            move(s->dummyPoints().front() - probeOffset(held));
    }
    // Moves the held tool so that its probe lands on `target` (layer points).
    void probeTo(eng::Vec2 target) { move(target - probeOffset(spa()->heldTool())); }

    void playRubbing(int k) {
        pickUp(k);
        rubToEnd();
        up(spa()->touchPoint);
        wait(kAfterPutDown);
    }
    void playSteam(int k) {
        pickUp(k);
        probeTo(kFaceMiddle);
        for (int i = 0; i < 400 && spa()->heldTool() == k; ++i)
            frames(1);
        up(spa()->touchPoint);
        wait(kAfterPutDown);
    }
    // Takes pimples or hairs until the held tool's step ends; `targets` gives the spots to visit.
    void playTakes(int k, const std::function<std::vector<eng::Vec2>()>& targets) {
        pickUp(k);
        for (int pass = 0; pass < 3 && spa()->heldTool() == k; ++pass)
            for (eng::Vec2 t : targets())
                if (spa()->heldTool() == k) probeTo(t);
        up(spa()->touchPoint);
        wait(kAfterPutDown);
    }
    void playSlice(int k, const eng::Sprite* eye) {
        pickUp(k);
        probeTo(eye->getPosition());
        up(spa()->touchPoint);
        wait(kAfterPutDown);
    }

    // Plays every step before `step` (numbered 1 to 11 as the visit goes), so that step's tool
    // stands ready.
    void playUpTo(int step) {
        SpaView* s = spa();
        wait(kHintStarts);
        const auto pimpleSpots = [s] {
            std::vector<eng::Vec2> at;
            for (const eng::Ptr<eng::Sprite>& p : s->pimples)
                if (p->getOpacity() == 255) at.push_back(p->getPosition());
            return at;
        };
        const auto hairSpots = [] {
            return std::vector<eng::Vec2>(spa::kHairSpots.begin(), spa::kHairSpots.end());
        };
        for (int done = 1; done < step; ++done) {
            switch (done) {
            case 1:
                playRubbing(spa::kSoap);
                break;
            case 2:
                playRubbing(spa::kShower);
                wait(kGroupSlide);
                break;
            case 3:
                playRubbing(spa::kMaskBowl1);
                break;
            case 4:
                playRubbing(spa::kShower);
                wait(kGroupSlide);
                break;
            case 5:
                playSteam(spa::kSteamer);
                break;
            case 6:
                playTakes(spa::kPimpleRemover, pimpleSpots);
                break;
            case 7:
                playTakes(spa::kTweezers, hairSpots);
                wait(kGroupSlide);
                break;
            case 8:
                playRubbing(spa::kMaskBowl2);
                break;
            case 9:
                playSlice(spa::kSliceLeftTool, s->eyeSliceLeft);
                playSlice(spa::kSliceRightTool, s->eyeSliceRight);
                wait(kClockWait);
                break;
            case 10:
                playRubbing(spa::kShower);
                wait(kGroupSlide);
                break;
            default:
                break;
            }
        }
    }

    // Time for a put-down's touch block (0.32 s) to pass.
    static constexpr double kAfterPutDown = 0.4;
    // From the end of a group's last step to the next group standing ready (1.3 s + 2.0 s).
    static constexpr double kGroupSlide = 3.5;
    // From the second eye slice to the clock gone (6.2 s).
    static constexpr double kClockWait = 6.5;
    // The first demonstration comes 1.5 s after the start.
    static constexpr double kHintStarts = 1.6;
    static constexpr eng::Vec2 kFaceMiddle{310, 700};
};

} // namespace spatest
