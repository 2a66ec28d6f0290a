#pragma once
// Pixel tests through real GL (SDL_VIDEODRIVER=offscreen): a fresh director with an offscreen
// renderer for every case, pictures made in the test and saved to a scratch folder that is the
// only resource root (and the writable folder), and frames read back as pixels.

#include "TempDir.h"
#include "TestSupport.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/OffscreenContext.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace engtest {

// A copy of what a target holds, looked at by pixel (origin top-left) or by design point.
class Pixels {
  public:
    explicit Pixels(SDL_Surface* s) : s_(s) {}
    ~Pixels() { SDL_FreeSurface(s_); }
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;
    [[nodiscard]] bool valid() const { return s_ != nullptr; }
    [[nodiscard]] int width() const { return s_->w; }
    [[nodiscard]] int height() const { return s_->h; }
    [[nodiscard]] eng::Color4B at(int x, int y) const {
        const auto* p = static_cast<const uint8_t*>(s_->pixels) + y * s_->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // The pixel under design point (x, y) of a target that holds design points one to one.
    [[nodiscard]] eng::Color4B atPoint(float x, float y) const {
        return at(static_cast<int>(x), height() - 1 - static_cast<int>(y));
    }

  private:
    SDL_Surface* s_;
};

// Channels within `tolerance` of each other (GPU filtering and rounding differ by a little).
inline ::testing::AssertionResult near(eng::Color4B actual, eng::Color4B expected, int tolerance = 3) {
    auto off = [tolerance](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        off(actual.a, expected.a))
        return ::testing::AssertionFailure()
               << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ", "
               << int(actual.a) << "), expected (" << int(expected.r) << ", " << int(expected.g) << ", "
               << int(expected.b) << ", " << int(expected.a) << ") within " << tolerance;
    return ::testing::AssertionSuccess();
}

// Two frames alike pixel by pixel, each channel within `tolerance`; else the first that differs.
inline ::testing::AssertionResult samePixels(const Pixels& a, const Pixels& b, int tolerance = 0) {
    if (!a.valid() || !b.valid() || a.width() != b.width() || a.height() != b.height())
        return ::testing::AssertionFailure() << "no frame to compare";
    auto off = [tolerance](uint8_t p, uint8_t q) { return std::abs(int(p) - int(q)) > tolerance; };
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (const eng::Color4B p = a.at(x, y), q = b.at(x, y);
                off(p.r, q.r) || off(p.g, q.g) || off(p.b, q.b) || off(p.a, q.a))
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << "): (" << int(p.r) << ", " << int(p.g) << ", "
                       << int(p.b) << ", " << int(p.a) << ") against (" << int(q.r) << ", " << int(q.g)
                       << ", " << int(q.b) << ", " << int(q.a) << ")";
    return ::testing::AssertionSuccess();
}

class RenderTest : public EngineTest {
  protected:
    // The frame the offscreen renderer draws; the design canvas stays 640 x 1136.
    virtual eng::Size frameSize() const { return {640, 1136}; }

    void SetUp() override {
        EngineTest::SetUp();
        gpu_ = eng::OffscreenContext::create(frameSize());
        ASSERT_TRUE(gpu_) << "offscreen GL is part of the test environment (SDL_VIDEODRIVER=offscreen)";
        auto& files = director().getFileUtils();
        files.setRoots({dir_.str()});
        files.setWritablePath(dir_.str());
    }
    void TearDown() override {
        // The renderer goes first: textures still alive forget their handles.
        gpu_.reset();
        EngineTest::TearDown();
    }

    eng::SdlRenderer& renderer() const { return gpu_->renderer(); }
    const TempDir& dir() const { return dir_; }

    // Saves a w x h picture whose pixel (x, y), origin top-left, is `paint(x, y)`; returns its name.
    std::string picture(const std::string& name, int w, int h,
                        const std::function<eng::Color4B(int x, int y)>& paint) const {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const eng::Color4B c = paint(x, y);
                auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        IMG_SavePNG(s, dir_.file(name).c_str());
        SDL_FreeSurface(s);
        return name;
    }
    std::string solidPicture(const std::string& name, int w, int h, eng::Color4B c) const {
        return picture(name, w, h, [c](int, int) { return c; });
    }

    // One frame of the running scene, read back.
    std::unique_ptr<Pixels> drawFrame() {
        frames(1);
        return std::make_unique<Pixels>(renderer().readPixels(nullptr));
    }
    std::unique_ptr<Pixels> contentOf(eng::Texture* target) {
        return std::make_unique<Pixels>(renderer().readPixels(target));
    }

  private:
    TempDir dir_;
    std::unique_ptr<eng::OffscreenContext> gpu_;
};

} // namespace engtest
