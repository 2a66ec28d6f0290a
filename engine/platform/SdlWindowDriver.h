#pragma once
// Runs the game in an SDL window: the window shows the physical frame (optionally zoomed for the
// desktop), the renderer is handed to the director, and the main loop runs one director frame
// (a fixed game step of the frame interval) per displayed frame, never faster than the interval.
//
// The window can be resized and maximised; the frame is letterboxed inside it (see Letterbox.h).
// Input becomes what a phone delivers: the mouse and fingers are one touch at a time, queued in
// frame pixels (origin top-left, y down, the window's scale and bars undone); Escape, Backspace and the back
// key are key 6, other keys their SDL key codes, all as key releases. Minimising and restoring (and the
// system's background and foreground events) reach the application; closing the window or the
// director's end stops the loop.

#include "engine/core/Geometry.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <memory>
#include <string>

namespace eng {

class Application;

struct WindowSettings {
    Size frame{640, 1136}; // the phone's screen in pixels
    float zoom = 1;        // how much larger the desktop window shows it
    std::string title = "Glamorette";
    bool vsync = true;
    bool hidden = false;
    // Keeps every frame for screenshots (costs a window-size copy per frame; see SdlRenderer).
    bool keepFrame = false;
    // Instead of `zoom`: the largest zoom up to 1 at which the window fits the display.
    bool fitDisplay = false;
};

class SdlWindowDriver {
  public:
    explicit SdlWindowDriver(WindowSettings settings);
    ~SdlWindowDriver();
    SdlWindowDriver(const SdlWindowDriver&) = delete;
    SdlWindowDriver& operator=(const SdlWindowDriver&) = delete;

    // Asks the application for its surface, opens the window and renderer, hands the frame size
    // and renderer to the director and launches the application. False (logged) when the window
    // cannot be opened or the application refuses to start.
    bool start(Application& app);
    // Runs frames until the window closes, the director ends, or `maxFrames` (when not negative)
    // have run.
    void run(int maxFrames = -1);
    // Handles waiting events and, unless the game is in the background, runs one frame.
    // False once the loop should stop.
    bool step();

    // Where the lifecycle calls go (start sets it).
    void setApplication(Application* app) { app_ = app; }
    // Turns one SDL event into the game's input or lifecycle call.
    void handleEvent(const SDL_Event& event);

    // Saves the last frame drawn (frame size, whatever the zoom) as a PNG; needs keepFrame.
    bool saveScreenshot(const std::string& path) const;

    [[nodiscard]] bool quitRequested() const { return quit_; }
    [[nodiscard]] bool inBackground() const { return background_; }
    [[nodiscard]] SdlRenderer* renderer() const { return renderer_.get(); }
    [[nodiscard]] SDL_Window* window() const { return window_; }
    [[nodiscard]] const WindowSettings& settings() const { return settings_; }
    // The window's size in its own pixels (what mouse events count in), as last reported.
    [[nodiscard]] Size windowSize() const { return windowSize_; }

  private:
    enum class Pointer { None, Mouse, Finger };

    void touch(TouchPhase phase, Vec2 view);
    // A point in window pixels as a view point of the frame.
    [[nodiscard]] Vec2 toFrame(float x, float y) const;
    void enterBackground();
    void enterForeground();
    void pace();

    WindowSettings settings_;
    Application* app_ = nullptr;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    bool videoStarted_ = false;
    bool quit_ = false;
    bool background_ = false;
    Pointer pointer_ = Pointer::None;
    SDL_FingerID finger_ = 0;
    Vec2 lastView_;
    Size windowSize_;
    Uint64 nextFrameAt_ = 0;
};

} // namespace eng
