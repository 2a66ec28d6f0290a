#include "engine/platform/SdlWindowDriver.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/EventListener.h"
#include "engine/io/Settings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/LostWindow.h"

#include <algorithm>
#include <cmath>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// Hands the page back to the browser until its next display frame (or a tenth of a second,
// when a hidden tab has none), so it draws, takes input and composes between game frames. An
// unpaced page (`?unpaced`, for the tests' demo) only lets the browser take its turn: game time
// is frames, so the game plays the same, only sooner.
EM_ASYNC_JS(void, salonWaitForDisplayFrame, (), {
    // Game frames so far, for the page's tests to wait in game time.
    Module.glamoretteFrames = (Module.glamoretteFrames || 0) + 1;
    if (Module.glamoretteUnpaced) {
        await new Promise(function(done) { setTimeout(done, 0); });
        return;
    }
    await new Promise(function(done) {
        var timer = setTimeout(done, 100);
        requestAnimationFrame(function() {
            clearTimeout(timer);
            done();
        });
    });
});
#endif

namespace eng {
namespace {

int backKeyOr(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
        return static_cast<int>(KeyCode::Back);
    default:
        return static_cast<int>(key);
    }
}

void applySurfaceAttributes(const SurfaceAttributes& a) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencil);
    // Multisampling takes both a switch and a count: 4 samples set 1 and 4, and 0 turns it off.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, a.multisamples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, a.multisamples);
}

} // namespace

SdlWindowDriver::SdlWindowDriver(WindowSettings settings) : settings_(std::move(settings)) {
    // Written as a negated test so that NaN also falls back to 1.
    if (!(settings_.zoom > 0)) settings_.zoom = 1;
    // A provisional size, so that positions can be mapped before start puts the real one here.
    windowSize_ = {settings_.frame.width * settings_.zoom, settings_.frame.height * settings_.zoom};
}

Vec2 SdlWindowDriver::toFrame(float x, float y) const {
    // The box is worked out anew on each call, so a resize counts from the next event. For a
    // 640x1136 frame in a 1280x1136 window the scale is 1 and the left bar 320 wide: window x 480
    // becomes 160, and x 100, on the bar, becomes 0.
    return Letterbox::fit(settings_.frame, windowSize_).toFrame({x, y}, settings_.frame);
}

SdlWindowDriver::~SdlWindowDriver() {
    renderer_.reset();
    settleLostWindow();
    if (window_) SDL_DestroyWindow(window_);
    settleLostWindow();
    stopWatchingLostWindow();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
#ifdef __EMSCRIPTEN__
    // The game's window is gone: the page shows its end (a page cannot close its tab).
    EM_ASM({
        if (Module.glamoretteWindowClosed) setTimeout(Module.glamoretteWindowClosed, 0);
    });
#endif
}

bool SdlWindowDriver::start(Application& app) {
    app_ = &app;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logLine(std::string("cannot start SDL video: ") + SDL_GetError());
        return false;
    }
    videoStarted_ = true;
    applySurfaceAttributes(app.surfaceAttributes());
    if (settings_.fitDisplay) {
        SDL_Rect usable{};
        // Room for the title bar and the frame the window manager adds.
        constexpr int kDecoration = 48;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
            settings_.zoom =
                FittingZoom(settings_.frame, {static_cast<float>(usable.w),
                                              static_cast<float>(std::max(1, usable.h - kDecoration))});
    }
    const int w = std::max(1, static_cast<int>(std::lround(settings_.frame.width * settings_.zoom)));
    const int h = std::max(1, static_cast<int>(std::lround(settings_.frame.height * settings_.zoom)));
#ifdef __EMSCRIPTEN__
    // The page sizes the canvas to its viewport in device pixels and starts the game again for
    // a new shape; SDL resizing it to CSS pixels would blur the frame.
    const Uint32 flags = settings_.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
#else
    const Uint32 flags = (settings_.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN) | SDL_WINDOW_RESIZABLE;
#endif
    window_ = SDL_CreateWindow(settings_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               flags);
    if (!window_) {
        logLine(std::string("cannot open the game window: ") + SDL_GetError());
        return false;
    }
    windowSize_ = {static_cast<float>(w), static_cast<float>(h)};
    watchForLostWindow(window_);
    renderer_ = SdlRenderer::create(window_, settings_.vsync);
    if (!renderer_) return false;
    renderer_->setFrameSize(static_cast<int>(std::lround(settings_.frame.width)),
                            static_cast<int>(std::lround(settings_.frame.height)));
    renderer_->setKeepFrame(settings_.keepFrame);
    Director& director = Director::get();
#ifdef __EMSCRIPTEN__
    // The page keeps the stored progress in IndexedDB; every write of the store goes there at once.
    director.getSettings().afterFlush = [] {
        EM_ASM({
            if (Module.glamorettePersist) Module.glamorettePersist();
        });
    };
#endif
    director.setFrameSize(settings_.frame);
    director.setRenderer(renderer_.get());
    return app.applicationDidFinishLaunching();
}

void SdlWindowDriver::run(int maxFrames) {
    // Counts steps, so a step in the background uses one up although it draws nothing; 0 runs
    // none.
    for (int frames = 0; maxFrames < 0 || frames < maxFrames; ++frames)
        if (!step()) break;
}

bool SdlWindowDriver::step() {
    SDL_Event e;
    // In the background nothing is drawn: sleep until the system says something.
    if (background_ && !quit_ && SDL_WaitEventTimeout(&e, 100)) handleEvent(e);
    while (SDL_PollEvent(&e))
        handleEvent(e);
    Director& director = Director::get();
    keepWatching();
    if (!quit_ && windowLostFromOutside()) {
        logLine("the game window was closed from outside; ending as a quit does");
        quit_ = true;
    }
    if (quit_ || director.hasEnded()) return false;
    if (background_) return true;
    director.mainLoopStep();
    pace();
    return !director.hasEnded();
}

// Vsync paces presents to the display; where there is none (a virtual display) the loop still
// waits out the rest of the frame interval, so game time never runs ahead of the wall clock.
void SdlWindowDriver::pace() {
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const auto interval = static_cast<Uint64>(static_cast<double>(Director::get().getAnimationInterval()) *
                                              static_cast<double>(freq));
    const Uint64 now = SDL_GetPerformanceCounter();
    if (nextFrameAt_ == 0 || now > nextFrameAt_ + 4 * interval) nextFrameAt_ = now;
    nextFrameAt_ += interval;
    const Uint64 ms = now < nextFrameAt_ ? (nextFrameAt_ - now) * 1000 / freq : 0;
#ifdef __EMSCRIPTEN__
    // The page draws and takes input only while the game's loop gives the browser its turn:
    // every frame does, even one that is late; the display's frames pace the game's.
    (void)ms;
    salonWaitForDisplayFrame();
#else
    if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
#endif
}

void SdlWindowDriver::touch(TouchPhase phase, Vec2 view) {
    // Remembered for enterBackground, which has to cancel a touch without an event to give its
    // position.
    lastView_ = view;
    Director::get().queueTouch(phase, view);
}

void SdlWindowDriver::handleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        quit_ = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
        // Touches SDL also reports as mouse events arrive as finger events already.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        if (pointer_ != Pointer::None) break;
        pointer_ = Pointer::Mouse;
        touch(TouchPhase::Began,
              toFrame(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID || pointer_ != Pointer::Mouse) break;
        touch(TouchPhase::Moved,
              toFrame(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        if (pointer_ != Pointer::Mouse) break;
        pointer_ = Pointer::None;
        touch(TouchPhase::Ended,
              toFrame(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const SDL_TouchFingerEvent& f = event.tfinger;
        // Finger positions are fractions of the window.
        const Vec2 view = toFrame(f.x * windowSize_.width, f.y * windowSize_.height);
        if (event.type == SDL_FINGERDOWN) {
            if (pointer_ != Pointer::None) break; // one finger at a time, as the game expects
            pointer_ = Pointer::Finger;
            finger_ = f.fingerId;
            touch(TouchPhase::Began, view);
        } else if (pointer_ == Pointer::Finger && f.fingerId == finger_) {
            const bool up = event.type == SDL_FINGERUP;
            if (up) pointer_ = Pointer::None;
            touch(up ? TouchPhase::Ended : TouchPhase::Moved, view);
        }
        break;
    }
    case SDL_KEYUP:
        Director::get().queueKeyReleased(backKeyOr(event.key.keysym.sym));
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        enterBackground();
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        enterForeground();
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            enterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
            enterForeground();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            quit_ = true;
            break;
#ifdef __EMSCRIPTEN__
        // A browser tab hidden or shown again is the phone's app switch.
        case SDL_WINDOWEVENT_HIDDEN:
            enterBackground();
            break;
        case SDL_WINDOWEVENT_SHOWN:
            enterForeground();
            break;
#endif
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            windowSize_ = {static_cast<float>(event.window.data1), static_cast<float>(event.window.data2)};
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
}

void SdlWindowDriver::enterBackground() {
    // A minimise and a system event may both report the same change; the application hears of it
    // once.
    if (background_) return;
    background_ = true;
    // A finger on the glass when the game leaves never comes up: end it as cancelled.
    if (pointer_ != Pointer::None) {
        pointer_ = Pointer::None;
        touch(TouchPhase::Cancelled, lastView_);
    }
    if (app_) app_->applicationDidEnterBackground();
}

void SdlWindowDriver::enterForeground() {
    if (!background_) return;
    background_ = false;
    // Makes pace start over from the present instead of a deadline set before the pause.
    nextFrameAt_ = 0;
    if (app_) app_->applicationWillEnterForeground();
}

bool SdlWindowDriver::saveScreenshot(const std::string& path) const {
    // False as well when no renderer has been created.
    return renderer_ && renderer_->saveScreenshot(path);
}

} // namespace eng
