#pragma once
// An activity played in this process: the game launched on a headless driver (with offscreen
// drawing where a test looks at pixels), the level screen's hand-over done, and helpers that
// touch the activity where the player would, in view pixels.

#include "tests/game/GameTestSupport.h"

#include "common/SceneFlow.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/RenderTexture.h"

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace salon;

namespace gametest {

// Where a test writes its screenshots (kept as artefacts of the build, never committed).
inline std::string shotDir(const std::string& folder) {
    const std::string dir = std::string(SALON_BINARY_DIR) + "/" + folder;
    std::filesystem::create_directories(dir);
    return dir;
}

// One pixel of a picture, alpha -1 where the picture has none.
struct Pixel {
    int r = -1, g = -1, b = -1, a = -1;
};

// The pixels of an upright RGBA32 picture (row 0 the top) at points counted from its bottom-left
// corner, as layers count them; all unset when there is no picture.
inline std::vector<Pixel> pixelsOf(const SDL_Surface* px, const std::vector<eng::Vec2>& points) {
    std::vector<Pixel> out(points.size());
    if (!px) return out;
    for (size_t i = 0; i < points.size(); ++i) {
        const int x = static_cast<int>(points[i].x), y = px->h - 1 - static_cast<int>(points[i].y);
        if (x >= 0 && y >= 0 && x < px->w && y < px->h) {
            const auto* p = static_cast<const uint8_t*>(px->pixels) + y * px->pitch + x * 4;
            out[i] = {p[0], p[1], p[2], p[3]};
        }
    }
    return out;
}

template <class View> class ActivityTest : public FrameTest {
  protected:
    void TearDown() override {
        // The scenes' textures go before the renderer that made them.
        eng::Director::resetForTests();
        offscreen.reset();
        FrameTest::TearDown();
    }

    // Launches on `screen`, plays the home screen's first frames, then enters `level` with bride
    // `bride` as the level screen hands over, and runs the activity's first frame.
    // With `draw`, render textures draw as in the game but frames only for a screenshot.
    void openActivity(int level, eng::Size frameSize, bool draw, int bride = 1) {
        if (draw) offscreen = eng::OffscreenContext::create(frameSize);
        launch(frameSize, /*ads=*/false);
        eng::Director::get().setDrawEveryFrame(false);
        frames(2);
        SelectedChar = bride;
        SelectedLevel = level;
        ReplaceNo = screen::ActivityOfLevel(level);
        ChangeView();
        frames(1);
        ASSERT_NE(activity(), nullptr) << screen();
    }

    [[nodiscard]] static View* activity() {
        eng::Scene* s = scene();
        if (!s || s->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<View*>(s->getChildren()[0].get());
    }

    // A point of the activity layer in view pixels (origin top-left), as a finger would touch it.
    [[nodiscard]] static eng::Vec2 view(eng::Vec2 layerPoint) {
        return eng::Director::get().designToView(activity()->convertToWorldSpace(layerPoint));
    }
    // The layer point a view pixel lands on.
    [[nodiscard]] static eng::Vec2 layerAt(eng::Vec2 viewPoint) {
        return activity()->convertToNodeSpace(eng::Director::get().viewToDesign(viewPoint));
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
    void tap(eng::Vec2 p) {
        down(p);
        up(p);
    }
    void wait(double seconds) { driver->runFor(seconds); }

    // Moves the finger in steps of at most `step` points from `from` to `to`.
    void glide(eng::Vec2 from, eng::Vec2 to, float step = 12) {
        const float d = from.distance(to);
        const int n = std::max(1, static_cast<int>(std::ceil(d / step)));
        for (int i = 1; i <= n; ++i)
            move(from.lerp(to, static_cast<float>(i) / static_cast<float>(n)));
    }

    void shotInto(const std::string& folder, const std::string& name) {
        if (!offscreen) return;
        eng::Director::get().drawFrame();
        offscreen->renderer().saveScreenshot(shotDir(folder) + "/" + name + ".png");
    }

    // The colour of a render texture at layer points (RGBA, premultiplied as it is kept), alpha
    // -1 where nothing draws; one read-back for all of them.
    using Pixel = gametest::Pixel;
    [[nodiscard]] std::vector<Pixel> pixelsAt(eng::RenderTexture* rt,
                                              const std::vector<eng::Vec2>& points) const {
        if (!offscreen) return std::vector<Pixel>(points.size());
        SDL_Surface* px = offscreen->renderer().readPixels(rt->getTexture());
        std::vector<Pixel> out = pixelsOf(px, points);
        SDL_FreeSurface(px);
        return out;
    }
    [[nodiscard]] std::vector<int> alphaAt(eng::RenderTexture* rt,
                                           const std::vector<eng::Vec2>& points) const {
        std::vector<int> alpha;
        for (const Pixel& p : pixelsAt(rt, points))
            alpha.push_back(p.a);
        return alpha;
    }

    std::unique_ptr<eng::OffscreenContext> offscreen;
};

} // namespace gametest
