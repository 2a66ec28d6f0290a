#pragma once
// Playing the menu screens in process: the running screen's layer by its class, taps on a node
// where it is on screen now, and counts of what the screens asked of the audio and the host.

#include "GameTestSupport.h"

#include "common/SceneFlow.h"
#include "engine/core/Node.h"
#include "engine/render/particles/ParticleEmitter.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace salon;

namespace gametest {

class MenuTest : public FrameTest {
  protected:
    // The running screen's layer, or nullptr when another screen is running.
    template <class T> static T* running() {
        eng::Scene* s = scene();
        if (!s || s->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<T*>(s->getChildren().front().get());
    }

    // The middle of the node's box as it is on screen now, in view pixels.
    static eng::Vec2 viewPointOf(const eng::Node* node) {
        const eng::Rect box = node->getWorldBoundingBox();
        return eng::Director::get().designToView({box.midX(), box.midY()});
    }
    static eng::Vec2 viewPointOfDesign(eng::Vec2 design) { return eng::Director::get().designToView(design); }

    // Down in the next frame, up in the one after: both delivered when this returns.
    void tapView(eng::Vec2 view) {
        driver->tap(view);
        frames(1);
    }
    void tap(const eng::Node* node) { tapView(viewPointOf(node)); }
    void seconds(double s) { driver->runFor(s); }

    // Runs frames until `done` holds, at most `maxSeconds` of game time; the frames it took, or -1.
    int runUntil(const std::function<bool()>& done, double maxSeconds = 10) {
        const int limit = static_cast<int>(maxSeconds * 60);
        for (int i = 0; i <= limit; ++i) {
            if (done()) return i;
            frames(1);
        }
        return -1;
    }
    int runUntilScreen(const std::string& cls, double maxSeconds = 10) {
        return runUntil([&] { return screen() == cls; }, maxSeconds);
    }
    // Straight to a numbered screen, as the scene flow builds it.
    void goTo(int number) {
        ReplaceNo = number;
        ChangeView();
        frames(1);
    }

    // The middle of the part of `node` that `window` (a clipping view) lets through, in view
    // pixels; nullopt when none of it shows.
    static std::optional<eng::Vec2> visibleViewPointOf(const eng::Node* node, const eng::Node* window) {
        const eng::Rect a = node->getWorldBoundingBox(), b = window->getWorldBoundingBox();
        const float x0 = std::max(a.minX(), b.minX()), x1 = std::min(a.maxX(), b.maxX());
        const float y0 = std::max(a.minY(), b.minY()), y1 = std::min(a.maxY(), b.maxY());
        if (x1 <= x0 || y1 <= y0) return std::nullopt;
        return eng::Director::get().designToView({(x0 + x1) * 0.5f, (y0 + y1) * 0.5f});
    }

    // The sparkle burst of a choice on `parent`, if one is there.
    static const eng::ParticleEmitter* toolDoneBurstOn(const eng::Node* parent) {
        for (const auto& c : parent->getChildren())
            if (const auto* e = dynamic_cast<const eng::ParticleEmitter*>(c.get());
                e && e->getFileName() == "ToolDone.plist")
                return e;
        return nullptr;
    }

    [[nodiscard]] int hostCalls(const std::string& call) const {
        int n = 0;
        for (const auto& e : host->log())
            if (e.value("call", "") == call) ++n;
        return n;
    }
    [[nodiscard]] const nlohmann::json* lastHostCall(const std::string& call) const {
        const nlohmann::json* found = nullptr;
        for (const auto& e : host->log())
            if (e.value("call", "") == call) found = &e;
        return found;
    }
};

} // namespace gametest
