#pragma once
// The nail studio played in this process: the game launched on a headless driver (drawing
// offscreen where a test looks at pixels), level 5 entered as the level screen hands over, the
// nail art opened by the hand's player, taps where a child would tap, and the pixels of the
// screen and of the pictures the studio writes.

#include "tests/game/GameTestSupport.h"
#include "tests/game/PlayedByPlayer.h"

#include "common/HintAnimation.h"
#include "common/SceneFlow.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "nails/NailArt.h"
#include "nails/NailHand.h"
#include "nails/NailStudio.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

using namespace salon;

namespace nailtest {

// Where the tests write their screenshots (build artefacts, never committed).
inline std::string shotDir() {
    const std::string dir = std::string(SALON_BINARY_DIR) + "/nail-shots";
    std::filesystem::create_directories(dir);
    return dir;
}

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

// A picture read back as RGBA32, origin top-left.
class Picture {
  public:
    explicit Picture(SDL_Surface* surface) : surface_(surface) {}
    static Picture load(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) return Picture(nullptr);
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        return Picture(rgba);
    }
    ~Picture() { SDL_FreeSurface(surface_); }
    Picture(Picture&& o) noexcept : surface_(o.surface_) { o.surface_ = nullptr; }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    Picture& operator=(Picture&&) = delete;

    [[nodiscard]] bool ok() const { return surface_ != nullptr; }
    [[nodiscard]] int width() const { return surface_->w; }
    [[nodiscard]] int height() const { return surface_->h; }
    [[nodiscard]] Rgba at(int x, int y) const {
        const auto* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

  private:
    SDL_Surface* surface_;
};

inline bool near(Rgba a, Rgba b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// The nail studio's own picture of that name, as shipped (a drop-in before the stand-in).
inline Picture shipped(const std::string& name) {
    for (const char* root : {SALON_SOURCE_ASSETS, SALON_GENERATED_ASSETS}) {
        const std::filesystem::path path = std::filesystem::path(root) / "NailArtView" / name;
        if (std::filesystem::exists(path)) return Picture::load(path.string());
    }
    return Picture(nullptr);
}

// The three screen shapes the game adapts to: the canvas's own, a tall phone, a tablet.
struct Screen {
    std::string name;
    eng::Size frame;
};
inline const std::vector<Screen> kScreens = {
    {"Phone640x1136", {640, 1136}}, {"Tall1080x2340", {1080, 2340}}, {"Tablet1536x2048", {1536, 2048}}};

// Time for a button's press (0.1 s down, 0.1 s back) to end.
inline constexpr double kAfterPress = 0.25;

inline std::string pictureOf(const eng::Node* n) {
    const std::string* p = n->pictureName();
    return p ? *p : std::string{};
}

inline std::string numbered(const char* pattern, int n) {
    return NumberedName({pattern, 1, 5}, n);
}

// The outline of a shape, and which of its pixels are clearly inside or clearly outside (the
// rim in between is left alone).
struct Outline {
    explicit Outline(int shape) : picture(shipped(numbered("NANailWhite%d.png", shape))) {}
    [[nodiscard]] bool inside(int x, int y) const { return picture.at(x, y).a >= 247; }
    [[nodiscard]] bool outside(int x, int y) const { return picture.at(x, y).a <= 8; }
    // Clearly inside with every pixel within `margin` inside too.
    [[nodiscard]] bool deepInside(int x, int y, int margin) const {
        for (int dy = -margin; dy <= margin; ++dy)
            for (int dx = -margin; dx <= margin; ++dx) {
                const int u = x + dx, v = y + dy;
                if (u < 0 || v < 0 || u >= picture.width() || v >= picture.height() || !inside(u, v))
                    return false;
            }
        return true;
    }
    [[nodiscard]] bool farOutside(int x, int y, int margin) const {
        for (int dy = -margin; dy <= margin; ++dy)
            for (int dx = -margin; dx <= margin; ++dx) {
                const int u = x + dx, v = y + dy;
                if (u >= 0 && v >= 0 && u < picture.width() && v < picture.height() && !outside(u, v))
                    return false;
            }
        return true;
    }
    Picture picture;
};

// Every channel of `c` within the range of the 3 x 3 pixels around (x, y), give or take `slack`.
inline bool betweenNeighbours(Rgba c, const Picture& p, int x, int y, int slack) {
    Rgba lo{255, 255, 255, 255}, hi{0, 0, 0, 0};
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const Rgba n = p.at(x + dx, y + dy);
            lo = {std::min(lo.r, n.r), std::min(lo.g, n.g), std::min(lo.b, n.b), 0};
            hi = {std::max(hi.r, n.r), std::max(hi.g, n.g), std::max(hi.b, n.b), 0};
        }
    const auto in = [slack](int v, int a, int b) { return v >= a - slack && v <= b + slack; };
    return in(c.r, lo.r, hi.r) && in(c.g, lo.g, hi.g) && in(c.b, lo.b, hi.b);
}

// The design point under pixel (x, y) of a nail picture centred at `centre` (row 0 is the top).
inline eng::Vec2 designOf(eng::Vec2 centre, const Picture& p, int x, int y) {
    return {centre.x - static_cast<float>(p.width()) / 2 + static_cast<float>(x) + 0.5f,
            centre.y + static_cast<float>(p.height()) / 2 - static_cast<float>(y) - 0.5f};
}

// Compares the saved nail with the outline of `shape` and with what the screen showed at the
// same design points (`shown`, on a 640 x 1136 screen): transparent outside, opaque inside
// and the screen's colours there. Returns the points that differ.
[[nodiscard]] inline int savedNailDiffers(const std::string& path, int shape, eng::Vec2 centre,
                                          const Picture& shown) {
    const Picture saved = Picture::load(path);
    EXPECT_TRUE(saved.ok()) << path << " is a picture";
    const Outline outline(shape);
    if (!saved.ok()) return -1;
    EXPECT_EQ(saved.width(), outline.picture.width());
    EXPECT_EQ(saved.height(), outline.picture.height());
    if (saved.width() != outline.picture.width() || saved.height() != outline.picture.height()) return -1;
    int wrong = 0;
    for (int y = 0; y < saved.height(); y += 3)
        for (int x = 0; x < saved.width(); x += 3) {
            const Rgba s = saved.at(x, y);
            if (outline.farOutside(x, y, 1)) {
                wrong += s.a > 8;
            } else if (outline.deepInside(x, y, 3)) {
                // The cut is sampled a fraction of a point off the screen's pixels, so each
                // colour lies between those of its neighbours on screen.
                const eng::Vec2 d = designOf(centre, saved, x, y);
                const int vx = static_cast<int>(d.x), vy = 1135 - static_cast<int>(d.y);
                const bool matches = betweenNeighbours(s, shown, vx, vy, 3);
                const Rgba seen = shown.at(vx, vy);
                const bool differs = s.a < 247 || !matches;
                if (differs && wrong < 5) {
                    ADD_FAILURE() << "saved (" << x << "," << y << ") " << s.r << "," << s.g << "," << s.b
                                  << "," << s.a << " on screen " << seen.r << "," << seen.g << "," << seen.b;
                }
                wrong += differs;
            }
        }
    return wrong;
}

// How two frames of a 640 x 1136 screen differ over the outline of `shape` centred at `centre`:
// points changed clearly outside it, and clearly inside it out of how many.
struct OutlineChanges {
    int outside = 0, inside = 0, insidePoints = 0;
};
inline OutlineChanges changesOver(int shape, eng::Vec2 centre, const Picture& before, const Picture& after) {
    const Outline outline(shape);
    OutlineChanges c;
    for (int y = 0; y < outline.picture.height(); y += 3)
        for (int x = 0; x < outline.picture.width(); x += 3) {
            const eng::Vec2 d = designOf(centre, outline.picture, x, y);
            const int vx = static_cast<int>(d.x), vy = 1135 - static_cast<int>(d.y);
            const bool changed = !near(before.at(vx, vy), after.at(vx, vy), 2);
            if (outline.farOutside(x, y, 1)) c.outside += changed;
            if (outline.deepInside(x, y, 3)) {
                ++c.insidePoints;
                c.inside += changed;
            }
        }
    return c;
}

class NailTest : public gametest::FrameTest {
  protected:
    void TearDown() override {
        // The scenes' textures go before the renderer that made them.
        eng::Director::resetForTests();
        offscreen.reset();
        gametest::FrameTest::TearDown();
    }

    // Launches on `frame`, plays the home screen's first frames, then enters level 5 as the
    // level screen hands over and runs the hand's first frame.
    void openHand(eng::Size frame = {640, 1136}, bool draw = false) {
        if (draw) {
            offscreen = eng::OffscreenContext::create(frame);
            ASSERT_TRUE(offscreen) << "offscreen GL is part of the test environment";
        }
        eng::Director::get().getFileUtils().setWritablePath(data.str());
        launch(frame, /*ads=*/false);
        // Frames are drawn only where a test looks at them (screenPixels, shot).
        eng::Director::get().setDrawEveryFrame(false);
        frames(2);
        SelectedLevel = 5;
        ReplaceNo = screen::kNails;
        ChangeView();
        frames(1);
        ASSERT_EQ(screen(), "NailHand");
    }
    // The hand, then the hand's player opens the nail art (by its finger button, with no
    // accessories put on first).
    void openArt(eng::Size frame = {640, 1136}, bool draw = false) {
        openHand(frame, draw);
        DemoLook bareHand;
        bareHand.accessoryTaps.clear();
        gametest::PlayedBy(demo::HandPlayer(bareHand, gametest::PlayedBy::noShots()), *driver).step();
        ASSERT_EQ(screen(), "NailArt");
    }

    template <class T> [[nodiscard]] static T* running() {
        eng::Scene* s = scene();
        if (!s || s->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<T*>(s->getChildren().front().get());
    }
    [[nodiscard]] static NailHand* hand() { return running<NailHand>(); }
    [[nodiscard]] static NailArt* art() { return running<NailArt>(); }

    // The middle of the node's box as it is on screen now, in view pixels.
    [[nodiscard]] static eng::Vec2 viewPointOf(const eng::Node* node) {
        const eng::Rect box = node->getWorldBoundingBox();
        return eng::Director::get().designToView({box.midX(), box.midY()});
    }
    // A point of the running screen's layer in view pixels.
    [[nodiscard]] static eng::Vec2 viewOfLayer(eng::Vec2 layerPoint) {
        const eng::Node* layer = scene()->getChildren().front().get();
        return eng::Director::get().designToView(layer->convertToWorldSpace(layerPoint));
    }
    // Down and up, both delivered when this returns.
    void tapView(eng::Vec2 view) {
        driver->tap(view);
        frames(1);
    }
    void tap(const eng::Node* node) { tapView(viewPointOf(node)); }
    void wait(double seconds) { driver->runFor(seconds); }

    // Taps the finish button and waits until the hand is back.
    void finish() {
        tap(art()->pictures().finishButton);
        wait(1.0);
    }

    // The sparkle bursts of choices now on `parent`.
    [[nodiscard]] static std::vector<const eng::ParticleEmitter*> burstsOn(const eng::Node* parent) {
        std::vector<const eng::ParticleEmitter*> out;
        for (const auto& c : parent->getChildren())
            if (const auto* e = dynamic_cast<const eng::ParticleEmitter*>(c.get());
                e && e->getFileName() == "ToolDone.plist")
                out.push_back(e);
        return out;
    }

    // Six taps on `button` walk `worn` through items 1 to 5 and take it off (ItemNo[slot] 1..5,
    // then 0), showing pattern-numbered pictures (at `opacity` where given), each tap with the click, the
    // choice's sound and a burst on `owner` at the worn picture; every other layer stays hidden.
    void expectSixTapsCycle(const eng::Node* button, int slot, const eng::Sprite* worn,
                            const std::string& pattern, std::optional<uint8_t> opacity,
                            const eng::Node* owner, std::span<eng::Sprite* const> others) {
        for (int tap = 1; tap <= 6; ++tap) {
            SCOPED_TRACE("tap " + std::to_string(tap));
            audio.clearCalls();
            this->tap(button);
            const int expected = tap % 6;
            EXPECT_EQ(ItemNo[slot], expected);
            EXPECT_EQ(worn->isVisible(), expected != 0);
            if (expected != 0) {
                EXPECT_EQ(pictureOf(worn), pattern + std::to_string(expected) + ".png");
            }
            if (opacity) {
                EXPECT_EQ(worn->getOpacity(), *opacity);
            }
            EXPECT_EQ(timesPlayed("Other button.mp3"), 1);
            EXPECT_EQ(timesPlayed("ToolDone.mp3"), 1);
            const auto bursts = burstsOn(owner);
            ASSERT_FALSE(bursts.empty());
            EXPECT_EQ(bursts.back()->getPosition(), worn->getPosition());
            wait(kAfterPress);
        }
        for (const eng::Sprite* other : others)
            if (other != worn) {
                EXPECT_FALSE(other->isVisible());
            }
    }

    // The frame as it stands now (origin top-left, view pixels); empty where nothing draws.
    [[nodiscard]] Picture screenPixels() const {
        if (!offscreen) return Picture(nullptr);
        eng::Director::get().drawFrame();
        return Picture(offscreen->renderer().readPixels(nullptr));
    }
    [[nodiscard]] static eng::Vec2 viewOfWorld(eng::Vec2 world) {
        return eng::Director::get().designToView(world);
    }
    void shot(const std::string& name) {
        if (!offscreen) return;
        eng::Director::get().drawFrame();
        offscreen->renderer().saveScreenshot(shotDir() + "/" + name + ".png");
    }

    [[nodiscard]] static std::string written(const char* file) { return nails::WrittenPath(file); }

    std::unique_ptr<eng::OffscreenContext> offscreen;
    // The writable folder.
    engtest::TempDir data;
};

} // namespace nailtest
