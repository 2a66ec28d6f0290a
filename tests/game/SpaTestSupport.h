#pragma once
// The spa facial played in this process: the game launched on a headless driver with offscreen
// drawing, the level screen's hand-over done (level 1, bride 1, ChangeView to screen 2), and
// helpers that touch the scene where the player would, in view pixels.

#include "tests/game/GameTestSupport.h"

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

// Where the test writes its screenshots (kept as artefacts of the build, never committed).
inline std::string shotDir() {
    const std::string dir = std::string(SALON_BINARY_DIR) + "/spa-shots";
    std::filesystem::create_directories(dir);
    return dir;
}

class SpaTest : public gametest::FrameTest {
  protected:
    void TearDown() override {
        // The scenes' textures go before the renderer that made them.
        eng::Director::resetForTests();
        offscreen.reset();
        gametest::FrameTest::TearDown();
    }

    // Launches on `screen`, plays the home screen's first frames, then enters level 1 with bride 1
    // as the level screen hands over, and runs the spa's first frame.
    void openSpa(eng::Size frameSize = {640, 1136}, bool draw = true) {
        if (draw) offscreen = eng::OffscreenContext::create(frameSize);
        launch(frameSize, /*ads=*/false);
        frames(2);
        SelectedChar = 1;
        SelectedLevel = 1;
        ReplaceNo = screen::kSpa;
        ChangeView();
        frames(1);
        ASSERT_EQ(screen(), "SpaView");
    }

    [[nodiscard]] static SpaView* spa() {
        eng::Scene* s = scene();
        if (!s || s->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<SpaView*>(s->getChildren()[0].get());
    }

    // A point of the spa layer in view pixels (origin top-left), as a finger would touch it.
    [[nodiscard]] static eng::Vec2 view(eng::Vec2 layerPoint) {
        return eng::Director::get().designToView(spa()->convertToWorldSpace(layerPoint));
    }
    // The layer point a view pixel lands on.
    [[nodiscard]] static eng::Vec2 layerAt(eng::Vec2 viewPoint) {
        return spa()->convertToNodeSpace(eng::Director::get().viewToDesign(viewPoint));
    }

    // Finger actions in layer points; each is delivered in the next frame.
    void down(eng::Vec2 p) {
        driver->touchDown(view(p));
        frames(1);
    }
    void move(eng::Vec2 p) {
        driver->touchMove(view(p));
        frames(1);
    }
    void up(eng::Vec2 p) {
        driver->touchUp(view(p));
        frames(1);
    }
    void wait(double seconds) { driver->runFor(seconds); }

    [[nodiscard]] eng::Vec2 toolAt(int k) const { return spa()->tool(k)->getPosition(); }

    // Picks tool k up where it stands on the panel.
    void pickUp(int k) { down(toolAt(k)); }

    // Moves the finger in steps of at most `step` points from `from` to `to`.
    void glide(eng::Vec2 from, eng::Vec2 to, float step = 12) {
        const float d = from.distance(to);
        const int n = std::max(1, static_cast<int>(std::ceil(d / step)));
        for (int i = 1; i <= n; ++i)
            move(from.lerp(to, static_cast<float>(i) / static_cast<float>(n)));
    }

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

    // The effects played since the last clearCalls(), by file name.
    [[nodiscard]] std::vector<std::string> effectsPlayed() const {
        std::vector<std::string> files;
        for (const eng::AudioCall& c : audio.calls())
            if (c.op == "playEffect" && c.file) files.push_back(*c.file);
        return files;
    }
    [[nodiscard]] int timesPlayed(const std::string& file) const {
        int n = 0;
        for (const std::string& f : effectsPlayed())
            n += f == file;
        return n;
    }

    void shot(const std::string& name) {
        if (!offscreen) return;
        eng::Director::get().drawFrame();
        offscreen->renderer().saveScreenshot(shotDir() + "/" + name + ".png");
    }

    // The snapshot's alpha at layer points (0 transparent .. 255), -1 where nothing draws; one
    // read-back for all of them.
    [[nodiscard]] std::vector<int> snapshotAlphaAt(const std::vector<eng::Vec2>& points) const {
        std::vector<int> alpha(points.size(), -1);
        if (!offscreen) return alpha;
        SDL_Surface* px = offscreen->renderer().readPixels(spa()->snapshot()->getTexture());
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

    std::unique_ptr<eng::OffscreenContext> offscreen;
};

} // namespace spatest
