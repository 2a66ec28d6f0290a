// One frame of N turning, moving sprites through the director (actions, tree walk, batching,
// present) against the floor measured in the same run: a bare loop that computes the same quads
// and hands them to SDL_RenderGeometry in one call. Prints milliseconds per frame, the ratio and
// the draw calls per frame. The renderer draws straight to the window as the game's window
// does; the last column is the same frame with the frame kept for screenshots (one extra
// window-size copy). Run it with SDL_VIDEODRIVER=offscreen where there is no display.
//
//   bench_sprites [--frames N] [--rounds R]

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace eng;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSize = 32;
constexpr float kDegreesPerFrame = 3;

// Waits until the GPU has finished the frame, so both loops pay for their pixels.
using FinishFn = void (*)();
FinishFn glFinishFn = nullptr;
void finishGpu() {
    if (glFinishFn) glFinishFn();
}

Ptr<Texture> makeTexture(const char* key, Color4B c) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            const bool edge = x < 2 || y < 2 || x >= kSize - 2 || y >= kSize - 2;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = edge ? 128 : c.a;
        }
    Ptr<Texture> t = Director::get().getTextureCache().addSurface(key, s);
    SDL_FreeSurface(s);
    return t;
}

Vec2 homeOf(int i) {
    return {static_cast<float>(20 + (i * 37) % 600), static_cast<float>(20 + (i * 53) % 1096)};
}

// The game's way: sprites in a layer, each turning for ever and bobbing up and down.
Ptr<Scene> spriteScene(int n, const Ptr<Texture>& a, const Ptr<Texture>& b, bool twoRuns) {
    auto scene = Scene::create();
    auto layer = Layer::create();
    scene->addChild(layer);
    for (int i = 0; i < n; ++i) {
        auto s = Sprite::createWithTexture(twoRuns && i >= n / 2 ? b : a);
        s->setPosition(homeOf(i));
        s->runAction(act::repeatForever(act::rotateBy(1.0f, kDegreesPerFrame * 60)));
        s->runAction(
            act::repeatForever(act::sequence({act::moveBy(0.5f, {0, 10}), act::moveBy(0.5f, {0, -10})})));
        layer->addChild(s);
    }
    return scene;
}

// The floor: the same quads computed in a plain loop, one SDL_RenderGeometry call.
struct Floor {
    Floor(SDL_Renderer* r, SDL_Texture* t, int count) : sdl(r), texture(t), n(count) {}
    SDL_Renderer* sdl;
    SDL_Texture* texture;
    int n;
    int frame = 0;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    void draw() {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl, &w, &h);
        const float sx = static_cast<float>(w) / 640.0f, sy = static_cast<float>(h) / 1136.0f;
        vertices.clear();
        indices.clear();
        ++frame;
        const float bob = 10.0f * static_cast<float>(frame % 60 < 30 ? frame % 60 : 60 - frame % 60) / 30.0f;
        for (int i = 0; i < n; ++i) {
            const Vec2 p = homeOf(i) + Vec2{0, bob};
            const float r = -static_cast<float>(frame) * kDegreesPerFrame * static_cast<float>(M_PI) / 180.0f;
            const float c = std::cos(r) * kSize / 2, s = std::sin(r) * kSize / 2;
            const Vec2 corner[4] = {{-c + s, -s - c}, {c + s, s - c}, {c - s, s + c}, {-c - s, -s + c}};
            const float uv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
            const int first = static_cast<int>(vertices.size());
            for (int k = 0; k < 4; ++k)
                vertices.push_back(
                    {{(p.x + corner[k].x) * sx, static_cast<float>(h) - (p.y + corner[k].y) * sy},
                     {255, 255, 255, 255},
                     {uv[k][0], uv[k][1]}});
            for (int k : {0, 1, 2, 0, 2, 3})
                indices.push_back(first + k);
        }
        SDL_SetRenderTarget(sdl, nullptr);
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(sdl, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        SDL_RenderPresent(sdl);
    }
};

template <class F> double msPerFrame(int frames, F&& frame) {
    const auto start = Clock::now();
    for (int i = 0; i < frames; ++i) {
        frame();
        finishGpu();
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    int frames = 60, rounds = 7;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--frames") == 0)
            frames = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--rounds") == 0)
            rounds = std::max(1, std::atoi(argv[i + 1]));
    }
    auto gpu = OffscreenContext::create({640, 1136});
    if (!gpu) {
        std::fprintf(stderr, "no offscreen renderer: set SDL_VIDEODRIVER=offscreen\n");
        return 1;
    }
    glFinishFn = reinterpret_cast<FinishFn>(SDL_GL_GetProcAddress("glFinish"));
    SdlRenderer& renderer = gpu->renderer();
    std::printf("renderer: %s, %d frames x %d rounds, median per frame\n", renderer.backendName(), frames,
                rounds);
    std::printf("%8s %12s %12s %8s %12s %15s %16s\n", "sprites", "engine ms", "floor ms", "ratio",
                "draw calls", "calls, 2 runs", "kept-frame ratio");

    const Ptr<Texture> a = makeTexture("bench-a", {240, 120, 160, 255});
    const Ptr<Texture> b = makeTexture("bench-b", {120, 200, 240, 255});
    for (int n : {100, 300, 1000}) {
        Director& director = Director::get();
        director.runWithScene(spriteScene(n, a, b, false));
        for (int i = 0; i < 20; ++i)
            director.mainLoopStep();
        const int calls = renderer.drawCallsLastFrame();

        Floor floor{renderer.sdl(), static_cast<SDL_Texture*>(a->getHandle()), n};
        std::vector<double> engineMs, floorMs, keptMs;
        for (int r = 0; r < rounds; ++r) {
            renderer.setKeepFrame(false);
            engineMs.push_back(msPerFrame(frames, [&] { director.mainLoopStep(); }));
            floorMs.push_back(msPerFrame(frames, [&] { floor.draw(); }));
            renderer.setKeepFrame(true);
            keptMs.push_back(msPerFrame(frames, [&] { director.mainLoopStep(); }));
        }
        renderer.setKeepFrame(false);

        // The same scene with half the sprites on a second texture: one call per run.
        director.replaceScene(spriteScene(n, a, b, true));
        for (int i = 0; i < 3; ++i)
            director.mainLoopStep();
        const int callsTwoRuns = renderer.drawCallsLastFrame();

        const double e = median(engineMs), f = median(floorMs);
        std::printf("%8d %12.3f %12.3f %8.2f %12d %15d %16.2f\n", n, e, f, e / f, calls, callsTwoRuns,
                    median(keptMs) / f);
    }
    return 0;
}
