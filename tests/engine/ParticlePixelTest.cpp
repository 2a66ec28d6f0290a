// An emitter drawn for real through offscreen GL: its particles light the frame where they are.
#include "ParticleTestSupport.h"

#include "engine/platform/OffscreenContext.h"

using namespace eng;
using engtest::particleData;
using engtest::ParticleTest;

namespace {

struct Rgba {
    uint8_t r, g, b, a;
};

// Design points (y up) on a frame the size of the design canvas.
Rgba pixelAt(SDL_Surface* s, int x, int yUp) {
    const auto* px = static_cast<const uint8_t*>(s->pixels) + (s->h - 1 - yUp) * s->pitch + x * 4;
    return {px[0], px[1], px[2], px[3]};
}

} // namespace

TEST_F(ParticleTest, DrawnParticlesLightTheFrameAroundTheEmitter) {
    director().setDesignResolution({64, 64});
    auto gl = OffscreenContext::create({64, 64});
    if (!gl) GTEST_SKIP() << "no offscreen GL on this machine";
    logged.clear();

    Scene* scene = runScene();
    // White 16-point particles that never move, from a white picture.
    auto emitter = ParticleEmitter::create(particleData("fixtures/still-defaults.plist"));
    emitter->setPosition(20, 40);
    scene->addChild(emitter);
    frames(10);
    ASSERT_GT(emitter->getParticleCount(), 0);

    SDL_Surface* frame = gl->renderer().readPixels(nullptr);
    ASSERT_NE(frame, nullptr);
    const Rgba lit = pixelAt(frame, 20, 40);
    const Rgba dark = pixelAt(frame, 50, 10);
    SDL_FreeSurface(frame);
    EXPECT_GT(lit.r, 200);
    EXPECT_GT(lit.g, 200);
    EXPECT_GT(lit.b, 200);
    EXPECT_LT(dark.r + dark.g + dark.b, 30);
    EXPECT_TRUE(logged.empty()) << logged.front();
}
