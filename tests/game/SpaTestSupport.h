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
        ReplaceNo = 2;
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

    [[nodiscard]] eng::Vec2 toolAt(int k) const { return spa()->tools[static_cast<size_t>(k)]->getPosition(); }

    // Picks tool k up where it stands on the panel.
    void pickUp(int k) { down(toolAt(k)); }

    // Moves the finger in steps of at most `step` points from `from` to `to`.
    void glide(eng::Vec2 from, eng::Vec2 to, float step = 12) {
        const float d = from.distance(to);
        const int n = std::max(1, static_cast<int>(std::ceil(d / step)));
        for (int i = 1; i <= n; ++i) move(from.lerp(to, static_cast<float>(i) / static_cast<float>(n)));
    }

    // Rubs with the held tool over every face point (the probe passing over each), pass after
    // pass, until the step ends or `maxPasses` runs out. Returns the last finger point.
    eng::Vec2 rubFace(eng::Vec2 start, int maxPasses = 4) {
        SpaView* s = spa();
        const int held = s->heldTool;
        const eng::Vec2 offset = probeOffset(held);
        eng::Vec2 at = start;
        for (int pass = 0; pass < maxPasses && s->heldTool == held; ++pass) {
            for (eng::Vec2 p : spa::kFacePoints) {
                if (s->heldTool != held) break;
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
        const auto h = [s](int k) { return s->inHand[static_cast<size_t>(k)]->getContentSize().height; };
        switch (held) {
        case spa::kSoap: return {0, 70};
        case spa::kShower: return {-60, 200};
        case spa::kMaskBrush1:
        case spa::kMaskBrush2: return {0, 0.9f * h(held)};
        case spa::kSteamer: return {0, 0.75f * h(held)};
        case spa::kPimpleRemover: return {-125, 125};
        case spa::kTweezers: return {42, 0.7f * h(held)};
        case spa::kSliceLeftTool:
        case spa::kSliceRightTool: return {0, 50};
        default: return {0, 0};
        }
    }

    // Tools whose panel sprite lies inside the window (what the player sees on the panel).
    [[nodiscard]] static std::vector<int> toolsOnScreen() {
        std::vector<int> on;
        SpaView* s = spa();
        const eng::Size win = eng::Director::get().getWinSize();
        const eng::Rect window{0, 0, win.width, win.height};
        for (int k = 0; k < spa::kToolCount; ++k) {
            const eng::Rect box = s->tools[static_cast<size_t>(k)]->getWorldBoundingBox();
            if (window.containsPoint({box.midX(), box.midY()})) on.push_back(k);
        }
        return on;
    }
    [[nodiscard]] static std::vector<int> readyTools() {
        std::vector<int> ready;
        for (int k = 0; k < spa::kToolCount; ++k)
            if (spa()->tools[static_cast<size_t>(k)]->getOpacity() == spa::kReady && spa()->tools[static_cast<size_t>(k)]->isVisible())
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
        for (const std::string& f : effectsPlayed()) n += f == file;
        return n;
    }

    void shot(const std::string& name) {
        if (!offscreen) return;
        offscreen->renderer().saveScreenshot(shotDir() + "/" + name + ".png");
    }

    // The snapshot's alpha at a layer point (0 transparent .. 255), or -1 where nothing draws.
    [[nodiscard]] int snapshotAlphaAt(eng::Vec2 p) const {
        if (!offscreen) return -1;
        SDL_Surface* px = offscreen->renderer().readPixels(spa()->snapshot->getTexture());
        if (!px) return -1;
        // The picture is upright: row 0 is the top.
        const int x = static_cast<int>(p.x), y = px->h - 1 - static_cast<int>(p.y);
        int a = -1;
        if (x >= 0 && y >= 0 && x < px->w && y < px->h)
            a = static_cast<const uint8_t*>(px->pixels)[y * px->pitch + x * 4 + 3];
        SDL_FreeSurface(px);
        return a;
    }

    std::unique_ptr<eng::OffscreenContext> offscreen;
};

} // namespace spatest
