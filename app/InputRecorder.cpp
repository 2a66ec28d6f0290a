/*
 * Turns live input into script lines, with time measured in frames run. Each event first goes
 * through waitUntil(), which writes the gap since framesCovered_, so events in the same frame
 * share one wait.
 */
#include "app/InputRecorder.h"

#include "engine/core/Director.h"
#include "engine/input/EventListener.h"

#include <charconv>

namespace {

// to_chars writes the shortest text that reads back as the same double, whatever the locale, and
// 32 characters are enough for it.
std::string number(double v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// FramesFor() reverses this by dividing by the same interval and rounding, so a replay needs the
// frame interval of the recording.
std::string secondsOf(long frames) {
    return number(static_cast<double>(frames) *
                  static_cast<double>(eng::Director::get().getAnimationInterval()));
}

long framesRun() {
    return static_cast<long>(eng::Director::get().getFrameCount());
}

} // namespace

void InputRecorder::waitUntil(long framesBefore) {
    if (framesBefore <= framesCovered_) return;
    text_ += "wait " + secondsOf(framesBefore - framesCovered_) + "\n";
    framesCovered_ = framesBefore;
}

void InputRecorder::touchDelivered(eng::TouchPhase phase, eng::Vec2 view) {
    // Delivered in frame F: a replay queues it after F - 1 frames.
    waitUntil(framesRun() - 1);
    const char* verb = phase == eng::TouchPhase::Began   ? "down"
                       : phase == eng::TouchPhase::Moved ? "move"
                                                         : "up";
    text_ += std::string(verb) + " " + number(view.x) + " " + number(view.y) + "\n";
}

void InputRecorder::keyDelivered(int keyCode) {
    waitUntil(framesRun() - 1);
    text_ += keyCode == static_cast<int>(eng::KeyCode::Back) ? "key back\n" : "key other\n";
}

void InputRecorder::commandBetweenFrames(const std::string& command) {
    waitUntil(framesRun());
    text_ += command + "\n";
}

// Adds the closing wait to a copy, so recording can go on afterwards.
std::string InputRecorder::text() const {
    std::string out = text_;
    const long run = framesRun();
    if (run > framesCovered_) out += "wait " + secondsOf(run - framesCovered_) + "\n";
    return out;
}
