#pragma once
// A fixture for widget tests: a running scene on a 640 x 1136 frame, pictures of chosen sizes
// in a scratch folder, and a finger that touches in design points (sent as view pixels, as the
// system would, and delivered with the next frame).

#include "TempDir.h"
#include "TestSupport.h"

#include "engine/io/FileUtils.h"
#include "engine/ui/Button.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace engtest {

class UiTest : public EngineTest {
  protected:
    TempDir dir;
    eng::Scene* scene = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        director().setFrameSize({640, 1136});
        director().setDesignResolution({640, 1136});
        director().getFileUtils().setRoots({dir.str()});
        scene = runScene();
    }

    // A plain opaque picture of w x h pixels under `name` in the search folder.
    void picture(const std::string& name, int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 230, 120, 160, 255));
        IMG_SavePNG(s, dir.file(name).c_str());
        SDL_FreeSurface(s);
    }

    static void send(eng::TouchPhase phase, eng::Vec2 design) {
        director().queueTouch(phase, director().designToView(design));
        frames(1);
    }
    static void down(eng::Vec2 p) { send(eng::TouchPhase::Began, p); }
    static void move(eng::Vec2 p) { send(eng::TouchPhase::Moved, p); }
    static void up(eng::Vec2 p) { send(eng::TouchPhase::Ended, p); }
    static void tap(eng::Vec2 p) {
        down(p);
        up(p);
    }
    // Down, a move every frame along the line for `seconds`, up where it ended.
    static void drag(eng::Vec2 from, eng::Vec2 to, double seconds) {
        down(from);
        const int n = std::max(1, static_cast<int>(std::lround(seconds * 60)));
        for (int i = 1; i <= n; ++i)
            move(from.lerp(to, static_cast<float>(i) / static_cast<float>(n)));
        up(to);
    }
};

// Writes down every event a button reports, and its clicks.
struct ButtonEvents {
    std::vector<std::string> events;
    int clicks = 0;
    void watch(eng::ui::Button& b) {
        b.setTouchCallback([this](eng::ui::Button*, eng::ui::TouchEventType t) {
            static const char* const names[] = {"began", "moved", "ended", "cancelled"};
            events.emplace_back(names[static_cast<int>(t)]);
        });
        b.setClickCallback([this](eng::ui::Button*) { ++clicks; });
    }
    // The events with repeated moves folded into one.
    [[nodiscard]] std::vector<std::string> folded() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (out.empty() || e != "moved" || out.back() != "moved") out.push_back(e);
        return out;
    }
};

} // namespace engtest
