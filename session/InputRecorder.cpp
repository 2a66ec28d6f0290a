/*
 * Turns input into script lines as it is delivered. framesCovered_ holds how many frames the waits
 * written so far add up to; each event first has waitUntil close the gap up to its own frame, then
 * appends its line, so events must arrive in frame order.
 */
#include "session/InputRecorder.h"

#include "engine/core/Director.h"
#include "engine/input/EventListener.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace salon {
namespace {

// Without a format, to_chars writes the shortest text that reads back as the same double, with a
// dot in every locale; 32 characters are enough for it.
std::string number(double v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string secondsOf(long frames) {
    return number(static_cast<double>(frames) *
                  static_cast<double>(eng::Director::get().getAnimationInterval()));
}

long framesRun() {
    return static_cast<long>(eng::Director::get().getFrameCount());
}

} // namespace

InputRecorder::InputRecorder(const std::string& options) : text_("# recorded by salon --record\n") {
    if (!options.empty()) text_ += std::string(kRecordedOptionsMark) + " " + options + "\n";
}

std::string RecordedOptions(const std::string& scriptText) {
    const std::string mark = std::string(kRecordedOptionsMark) + " ";
    size_t at = 0;
    while (at < scriptText.size()) {
        // A last line without a newline makes find return npos, which min turns into the end of
        // the text.
        const size_t end = std::min(scriptText.find('\n', at), scriptText.size());
        const std::string_view line(scriptText.data() + at, end - at);
        if (line.substr(0, mark.size()) == mark) return std::string(line.substr(mark.size()));
        at = end + 1;
    }
    return {};
}

void InputRecorder::waitUntil(long framesBefore) {
    // A second event in the same frame finds its frame already covered and adds no wait. With 4
    // frames covered and a touch in frame 10, the target is 9 and the wait spans 5 frames.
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
    // No frame is running here, so every frame counted is already done and nothing is subtracted.
    waitUntil(framesRun());
    text_ += command + "\n";
}

std::string InputRecorder::text() const {
    // The closing wait goes into a copy, so recording can continue afterwards.
    std::string out = text_;
    const long run = framesRun();
    if (run > framesCovered_) out += "wait " + secondsOf(run - framesCovered_) + "\n";
    return out;
}

} // namespace salon
