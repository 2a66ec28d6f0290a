// What each of the game's screens costs a frame in a real window, beside a bare SDL program
// drawing as many full-window layers as the screen's overdraw, in the same run. Run it on a
// display, or on a virtual one:
//
//   xvfb-run -a -s "-screen 0 1280x1280x24" build/bench/bench_screens [--frames N] [--round-trips N]
//                                                                    [--shortcuts on|off]
//                                                                    [--each-trip on|off]
//                                                                    [--trips-to all|spa]
//                                                                    [--switch-waits on|off]
//
// Per screen: the longest frame of the switch to it (ms, wall clock; with --switch-waits on, as
// in plain play, the scene comes in once its pictures have decoded), CPU ms per frame (every thread of the
// process, the software renderer's included), frames per second with vsync off, draw calls,
// quads, overdraw (pixels rasterised per window pixel), uploads and heap allocations per frame;
// then the bare program's CPU ms and fps at the screen's overdraw, and the ratio of the CPU
// times; the game's frames and the bare program's take turns, ten runs each, so the ratio holds
// on a machine whose speed wanders. Mesa's software renderer runs with LP_NUM_THREADS=2 (as on a
// two-core machine) unless the variable is set. Each screen plays its first seconds before it is
// measured, so what it
// starts with (first hint, back key) is over. Last, the resident size over round trips home ->
// activity -> home through the ad loading screen (every activity in turn, or the spa alone), and
// the longest frame of those scene switches.
//
// A new screen is one line in kScreens.

#include "app/SalonApp.h"
#include "autoplay/DemoPlayer.h"
#include "common/SceneFlow.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/SdlWindowDriver.h"
#include "hair/HairSetup.h"
#include "menus/Loading.h"
#include "nails/NailArt.h"
#include "session/ScriptRunner.h"
#include "spa/SpaView.h"
#include "state/Globals.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

using namespace salon;

using namespace eng;

namespace {

using Clock = std::chrono::steady_clock;

// Waits until the GPU has finished the frame, so every loop pays for its pixels.
using FinishFn = void (*)();
FinishFn glFinishFn = nullptr;
void finishGpu() {
    if (glFinishFn) glFinishFn();
}

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double residentMegabytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
}

// One frame of the game, finished on the GPU; its wall-clock milliseconds.
double gameFrame() {
    const auto start = Clock::now();
    pumpEvents();
    Director::get().mainLoopStep();
    finishGpu();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

SpaView* runningSpa() {
    Scene* s = Director::get().getRunningScene();
    if (!s || s->getChildrenCount() == 0) return nullptr;
    return dynamic_cast<SpaView*>(s->getChildren()[0].get());
}

// Spa layer points to view pixels, as a finger touches them.
Vec2 spaView(SpaView* spa, Vec2 layerPoint) {
    return Director::get().designToView(spa->convertToWorldSpace(layerPoint));
}

// Rubbing: the soap picked up, then circling over the middle of the face, a little further
// every frame.
constexpr Vec2 kFaceMiddle{310, 700};
constexpr Vec2 kSoapProbe{0, 70};
void pickUpSoap() {
    if (SpaView* spa = runningSpa())
        Director::get().queueTouch(TouchPhase::Began, spaView(spa, spa->tool(spa::kSoap)->getPosition()));
}
void rubInCircles(int frame) {
    SpaView* spa = runningSpa();
    if (!spa) return;
    const float a = static_cast<float>(frame) * 0.15f;
    const Vec2 finger = kFaceMiddle - kSoapProbe + Vec2{std::cos(a), std::sin(a)} * 60.0f;
    Director::get().queueTouch(TouchPhase::Moved, spaView(spa, finger));
}

// Combing: the hair's own player traces one arrow after the other, its commands played a frame
// at a time through the queue a finger's touches take.
class NoScriptTarget final : public ScriptTarget {
  public:
    std::string enterBackground() override { return {}; }
    std::string enterForeground() override { return {}; }
    std::string dismissDialog(int) override { return {}; }
    std::string closeAd() override { return {}; }
    std::string rewardAd() override { return {}; }
    std::string writeShot(const std::string&) override { return {}; }
    std::string writeDump(const std::string&) override { return {}; }
};
NoScriptTarget noScriptTarget;
std::unique_ptr<DemoPlayer> hairPlayer;
std::unique_ptr<ScriptRunner> hairSteps;
void startCombing() {
    // The player's screenshots are waits of no time here.
    hairPlayer = demo::HairPlayer([](const std::string&) {
        ScriptCommand none;
        none.numbers = {0};
        return none;
    });
    hairSteps.reset();
}
void combAlongTheArrows(int /*frame*/) {
    // A player's step is never empty (a wait at least), so a new one always wants a frame.
    while (!hairSteps || !hairSteps->beforeFrame())
        hairSteps = std::make_unique<ScriptRunner>(hairPlayer->next(), noScriptTarget);
}

struct ScreenCase {
    const char* name;
    // The scene to switch to; empty keeps the running one (another way of playing it).
    std::function<Ptr<Scene>()> make;
    void (*prepare)() = nullptr;
    void (*everyFrame)(int frame) = nullptr;
    // Frames to measure at most (the ad loading screen leaves after a second).
    int maxFrames = 1 << 30;
};

Ptr<Scene> numbered(int n) {
    return CreateNumberedScene(n);
}

// An activity of the first bride, as the level map opens it.
Ptr<Scene> activity(int n) {
    SelectedChar = 1;
    SelectedLevel = n - screen::kSpa + 1;
    return numbered(n);
}

const std::vector<ScreenCase> kScreens = {
    {"home", [] { return numbered(0); }},
    {"loading", [] { return (ReplaceNo = screen::kLevels, Loading::createScene()); }, nullptr, nullptr, 40},
    {"selection", [] { return numbered(100); }},
    {"level map", [] { return numbered(1); }},
    {"spa", [] { return activity(screen::kSpa); }},
    {"spa rubbing", nullptr, pickUpSoap, rubInCircles},
    {"bath", [] { return activity(screen::kBath); }},
    {"makeup", [] { return activity(screen::kMakeover); }},
    {"hair", [] { return activity(screen::kHair); }},
    {"hair comb", [] { return (SelectedHair = 1, HairSetup::createScene()); }},
    {"hair combing", nullptr, startCombing, combAlongTheArrows},
    {"hand", [] { return activity(screen::kNails); }},
    {"nail art", [] { return NailArt::createScene(); }},
    {"dress-up", [] { return activity(screen::kDressup); }},
    {"photo shoot", [] { return activity(screen::kPhotoShoot); }},
};

// Frames played before measuring: what a screen starts with (its first hint, the back key
// armed after 2 s) has happened by then, so the measured frames are its steady ones.
constexpr int kSettleFrames = 200;

// The bare program: `layers` full-window layers of a picture, blended, the last one partial.
struct BareLayers {
    SDL_Renderer* sdl;
    SDL_Texture* picture;

    void draw(double layers) const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl, &w, &h);
        SDL_SetRenderTarget(sdl, nullptr);
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        std::vector<SDL_Vertex> v;
        std::vector<int> idx;
        for (double left = layers; left > 0; left -= 1) {
            const auto part = static_cast<float>(std::min(1.0, left));
            const float y = static_cast<float>(h) * (1 - part);
            const int first = static_cast<int>(v.size());
            v.push_back({{0, y}, {255, 255, 255, 255}, {0, 1 - part}});
            v.push_back({{static_cast<float>(w), y}, {255, 255, 255, 255}, {1, 1 - part}});
            v.push_back({{static_cast<float>(w), static_cast<float>(h)}, {255, 255, 255, 255}, {1, 1}});
            v.push_back({{0, static_cast<float>(h)}, {255, 255, 255, 255}, {0, 1}});
            for (int k : {0, 1, 2, 0, 2, 3})
                idx.push_back(first + k);
        }
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(sdl, picture, v.data(), static_cast<int>(v.size()), idx.data(),
                           static_cast<int>(idx.size()));
        SDL_RenderPresent(sdl);
    }
};

SDL_Texture* makeLayerPicture(SDL_Renderer* sdl) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = static_cast<uint8_t>(x), p[1] = static_cast<uint8_t>(y), p[2] = 200, p[3] = 200;
        }
    SDL_Texture* t = SDL_CreateTextureFromSurface(sdl, s);
    SDL_FreeSurface(s);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

// CPU and wall time over the frames run so far.
struct Measured {
    double cpuSeconds = 0, wallSeconds = 0;
    int frames = 0;
    [[nodiscard]] double cpuMs() const { return frames > 0 ? cpuSeconds * 1000.0 / frames : 0; }
    [[nodiscard]] double fps() const { return wallSeconds > 0 ? frames / wallSeconds : 0; }
};

template <class F> void measure(Measured& into, int frames, F&& frame) {
    const double cpu0 = cpuSeconds();
    const auto wall0 = Clock::now();
    for (int i = 0; i < frames; ++i)
        frame(i);
    into.wallSeconds += std::chrono::duration<double>(Clock::now() - wall0).count();
    into.cpuSeconds += cpuSeconds() - cpu0;
    into.frames += frames;
}

// The game's frames and the bare program's take turns in this many runs, so a machine that
// slows down or speeds up meanwhile weighs on both alike.
constexpr int kTurns = 10;

struct Averages {
    double drawCalls = 0, quads = 0, overdraw = 0, uploads = 0, allocations = 0;
    void add(const FrameStats& s, int n) {
        drawCalls += static_cast<double>(s.drawCalls) / n;
        quads += static_cast<double>(s.quads) / n;
        overdraw += s.overdraw() / n;
        uploads += static_cast<double>(s.uploads) / n;
        allocations += static_cast<double>(s.allocations) / n;
    }
};

// Switches to `scene` and plays on until the switch has settled; the longest frame (ms).
double switchTo(const Ptr<Scene>& scene, int settleFrames) {
    Director::get().replaceScene(scene, 0);
    double longest = 0;
    for (int i = 0; i < settleFrames; ++i)
        longest = std::max(longest, gameFrame());
    return longest;
}

} // namespace

int main(int argc, char** argv) {
    int frames = 180, roundTrips = 20;
    bool shortcuts = true, eachTrip = false, allActivities = true, switchWaits = true;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--frames") == 0)
            frames = std::max(10, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--round-trips") == 0)
            roundTrips = std::max(0, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--each-trip") == 0)
            eachTrip = std::strcmp(argv[i + 1], "off") != 0;
        else if (std::strcmp(argv[i], "--trips-to") == 0)
            allActivities = std::strcmp(argv[i + 1], "spa") != 0;
        else if (std::strcmp(argv[i], "--switch-waits") == 0)
            switchWaits = std::strcmp(argv[i + 1], "off") != 0;
        else if (std::strcmp(argv[i], "--shortcuts") == 0)
            shortcuts = std::strcmp(argv[i + 1], "off") != 0;
    }
    setenv("LP_NUM_THREADS", "2", 0);

    WindowSettings window;
    window.vsync = false;
    window.title = "bench_screens";
    SdlWindowDriver driver(window);
    SalonApp app;
    if (!driver.start(app)) {
        std::fprintf(stderr, "no window: run on a display or under xvfb-run -a\n");
        return 1;
    }
    glFinishFn = reinterpret_cast<FinishFn>(SDL_GL_GetProcAddress("glFinish"));
    SdlRenderer& renderer = *driver.renderer();
    renderer.setShortcuts(shortcuts);
    Director& director = Director::get();
    director.setSwitchWaitsForPictures(switchWaits);
    for (int i = 0; i < 30; ++i)
        gameFrame();

    std::printf("renderer: %s, LP_NUM_THREADS=%s, %d frames a screen, shortcuts %s\n", renderer.backendName(),
                std::getenv("LP_NUM_THREADS"), frames, shortcuts ? "on" : "off");
    std::printf("%-12s %8s %8s %7s %6s %6s %8s %8s %8s %9s %8s %6s\n", "screen", "build ms", "cpu ms", "fps",
                "calls", "quads", "overdraw", "uploads", "allocs", "bare cpu", "bare fps", "ratio");
    SDL_Texture* layerPicture = makeLayerPicture(renderer.sdl());
    const BareLayers bare{renderer.sdl(), layerPicture};
    for (const ScreenCase& c : kScreens) {
        double build = 0;
        if (c.make) build = switchTo(c.make(), Director::kMostSwitchWaits + 2);
        if (c.prepare) c.prepare();
        const int warm = std::min(kSettleFrames, c.maxFrames / 4);
        for (int i = 0; i < warm; ++i) {
            if (c.everyFrame) c.everyFrame(i);
            gameFrame();
        }
        const int turn = std::max(1, std::min(frames, c.maxFrames - warm) / kTurns);
        const int n = turn * kTurns;
        // The bare program draws as many layers as the last settling frame did at first, then
        // the average so far.
        double layers = director.getLastFrameStats().overdraw();
        Averages avg;
        Measured game, floor;
        int played = 0;
        for (int t = 0; t < kTurns; ++t) {
            measure(game, turn, [&](int) {
                if (c.everyFrame) c.everyFrame(warm + played);
                ++played;
                gameFrame();
                avg.add(director.getLastFrameStats(), n);
            });
            if (t > 0) layers = avg.overdraw * n / played;
            measure(floor, turn, [&](int) {
                pumpEvents();
                bare.draw(layers);
                finishGpu();
            });
        }
        std::printf("%-12s %8.1f %8.2f %7.1f %6.1f %6.0f %8.2f %8.2f %8.2f %9.2f %8.1f %6.2f\n", c.name,
                    build, game.cpuMs(), game.fps(), avg.drawCalls, avg.quads, avg.overdraw, avg.uploads,
                    avg.allocations, floor.cpuMs(), floor.fps(), game.cpuMs() / floor.cpuMs());
        std::fflush(stdout);
    }
    SDL_DestroyTexture(layerPicture);

    if (roundTrips > 0) {
        if (SpaView* spa = runningSpa())
            director.queueTouch(TouchPhase::Ended, spaView(spa, kFaceMiddle - kSoapProbe));
        double longest = 0, first = 0, highest = 0, last = 0;
        // As the player goes: through the ad loading screen, which builds the next one after 1 s.
        auto viaLoading = [](int next) {
            ReplaceNo = next;
            return Loading::createScene();
        };
        longest = std::max(longest, switchTo(numbered(0), 30));
        // Every activity in turn (or the spa alone), each switch's longest frame per activity.
        const std::vector<int> trips =
            allActivities
                ? std::vector<int>{screen::kSpa,   screen::kBath,    screen::kMakeover,  screen::kHair,
                                   screen::kNails, screen::kDressup, screen::kPhotoShoot}
                : std::vector<int>{screen::kSpa};
        std::vector<double> longestIn(trips.size(), 0);
        for (int trip = 0; trip < roundTrips; ++trip) {
            const size_t which = static_cast<size_t>(trip) % trips.size();
            SelectedChar = 1;
            SelectedLevel = trips[which] - screen::kSpa + 1;
            const double in = switchTo(viaLoading(trips[which]), 90), out = switchTo(viaLoading(0), 90);
            if (eachTrip)
                std::printf("trip %d (screen %d): %.1f ms in, %.1f ms out\n", trip + 1, trips[which], in,
                            out);
            longestIn[which] = std::max(longestIn[which], in);
            longest = std::max({longest, in, out});
            last = residentMegabytes();
            if (trip == 0) first = last;
            highest = std::max(highest, last);
        }
        std::printf(
            "round trips home -> activity -> home: %d, resident %.1f MB after the first, %.1f MB after the "
            "last (highest %.1f), longest switch frame %.1f ms\n",
            roundTrips, first, last, highest, longest);
        std::printf("longest switch frame into each activity (screen: ms):");
        for (size_t i = 0; i < trips.size(); ++i)
            std::printf(" %d: %.1f", trips[i], longestIn[i]);
        std::printf("\n");
    }
    director.end();
    Director::resetForTests();
    return 0;
}
