/*
 * Stands in for the window by feeding input and frames straight into the shared Director. Touches
 * and key releases are only queued here and wait for a later step, so after a tap or drag the
 * caller must step once more before the final release is delivered. launch stores the application,
 * and until then the background and foreground calls do nothing.
 */
#include "engine/platform/HeadlessDriver.h"

#include "engine/platform/Application.h"

#include <cmath>

namespace eng {

HeadlessDriver::HeadlessDriver(Size frameSize) : frame_(frameSize) {
    Director::get().setFrameSize(frameSize);
}

bool HeadlessDriver::launch(Application& app) {
    app_ = &app;
    Director::get().setFrameSize(frame_);
    (void)app.surfaceAttributes();
    return app.applicationDidFinishLaunching();
}

void HeadlessDriver::step(int frames) {
    // The end is tested before each frame, so a director that ends midway cuts the run short.
    for (int i = 0; i < frames && !Director::get().hasEnded(); ++i)
        Director::get().mainLoopStep();
}

void HeadlessDriver::runFor(double seconds) {
    const double interval = Director::get().getAnimationInterval();
    // With an interval of 1/60, 0.5 seconds becomes 30 frames.
    step(static_cast<int>(std::lround(seconds / interval)));
}

void HeadlessDriver::touchDown(Vec2 view) {
    Director::get().queueTouch(TouchPhase::Began, view);
}
void HeadlessDriver::touchMove(Vec2 view) {
    Director::get().queueTouch(TouchPhase::Moved, view);
}
void HeadlessDriver::touchUp(Vec2 view) {
    Director::get().queueTouch(TouchPhase::Ended, view);
}

void HeadlessDriver::tap(Vec2 view) {
    touchDown(view);
    step();
    touchUp(view);
}

void HeadlessDriver::drag(Vec2 from, Vec2 to, double seconds) {
    touchDown(from);
    step();
    const double interval = Director::get().getAnimationInterval();
    // At least one move is sent, so even a drag of zero seconds reaches its end point; with 4
    // frames the moves land at 0.25, 0.5, 0.75 and 1 of the line.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds / interval)));
    for (int i = 1; i <= frames; ++i) {
        touchMove(from.lerp(to, static_cast<float>(i) / static_cast<float>(frames)));
        step();
    }
    touchUp(to);
}

void HeadlessDriver::keyRelease(int keyCode) {
    Director::get().queueKeyReleased(keyCode);
}

void HeadlessDriver::enterBackground() {
    if (app_) app_->applicationDidEnterBackground();
}
void HeadlessDriver::enterForeground() {
    if (app_) app_->applicationWillEnterForeground();
}

} // namespace eng
