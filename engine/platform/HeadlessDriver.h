#pragma once
// Runs the game with no window: a virtual clock of exactly one frame interval per step, input
// injected in view pixels (origin top-left, y down) as the system would deliver it. Drawing is
// optional: give it a renderer (offscreen GL) or leave it without.

#include "engine/core/Director.h"
#include "engine/core/Geometry.h"

namespace eng {

class Application;

class HeadlessDriver {
  public:
    explicit HeadlessDriver(Size frameSize);

    // Hands the frame size to the director and launches the application.
    bool launch(Application& app);

    void step(int frames = 1);
    // Runs whole frames until `seconds` of frame time have passed (rounded to the nearest frame).
    void runFor(double seconds);

    void touchDown(Vec2 view);
    void touchMove(Vec2 view);
    void touchUp(Vec2 view);
    // Down, one frame, up (delivered in the next frame).
    void tap(Vec2 view);
    // Down, a move every frame along the line for `seconds`, up.
    void drag(Vec2 from, Vec2 to, double seconds);
    void keyRelease(int keyCode);

    void enterBackground();
    void enterForeground();

    [[nodiscard]] Size frameSize() const { return frame_; }
    [[nodiscard]] Application* application() const { return app_; }

  private:
    Size frame_;
    Application* app_ = nullptr;
};

} // namespace eng
