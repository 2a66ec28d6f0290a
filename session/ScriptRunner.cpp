/*
 * Plays script commands as queued touches, keys and calls on the target. beforeFrame hands the
 * current command to advance, which either asks for a frame and is called again with the same
 * command, or ends it so that the next one starts before the same frame. progress_ counts the
 * calls made for the current command. Commands that aren't input go on to perform, where a failure
 * is counted and logged but doesn't stop the script.
 */
#include "session/ScriptRunner.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/EventListener.h"

#include <algorithm>
#include <cmath>

namespace salon {
// Rounds to the nearest frame: at an interval of 1/60 s, 0.5 s gives 30 frames and 0.005 s gives
// none.
long FramesFor(double seconds) {
    return std::lround(seconds / static_cast<double>(eng::Director::get().getAnimationInterval()));
}

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, ScriptTarget& target)
    : target_(target), commands_(std::move(commands)) {}

bool ScriptRunner::advance(const ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    eng::Director& director = eng::Director::get();
    const auto& n = c.numbers;
    auto at = [&n](size_t i) { return eng::Vec2{static_cast<float>(n[i]), static_cast<float>(n[i + 1])}; };
    const long step = progress_++;
    switch (c.kind) {
    case K::Wait:
        // Counted on the first call alone. A wait of 3 frames answers true three times and false
        // on the fourth call; a wait of 0 takes no frame.
        if (step == 0) framesLeft_ = FramesFor(n[0]);
        if (framesLeft_ <= 0) return false;
        --framesLeft_;
        return true;
    case K::Down:
        director.queueTouch(eng::TouchPhase::Began, at(0));
        return false;
    case K::Move:
        director.queueTouch(eng::TouchPhase::Moved, at(0));
        return false;
    case K::Up:
        director.queueTouch(eng::TouchPhase::Ended, at(0));
        return false;
    case K::Tap:
        // Down, one frame, up.
        director.queueTouch(step == 0 ? eng::TouchPhase::Began : eng::TouchPhase::Ended, at(0));
        return step == 0;
    case K::Drag: {
        // Down and a frame, then a move and a frame for every frame of the duration, then up.
        const eng::Vec2 from = at(0), to = at(2);
        // At least 1, since the lerp below divides by it. With a count of 3, step 0 presses, steps
        // 1 to 3 move to 1/3, 2/3 and the end, and step 4 lifts.
        const long count = std::max(1L, FramesFor(n[4]));
        if (step == 0) {
            director.queueTouch(eng::TouchPhase::Began, from);
            return true;
        }
        if (step <= count) {
            director.queueTouch(eng::TouchPhase::Moved,
                                from.lerp(to, static_cast<float>(step) / static_cast<float>(count)));
            return true;
        }
        director.queueTouch(eng::TouchPhase::Ended, to);
        return false;
    }
    case K::KeyBack:
        director.queueKeyReleased(static_cast<int>(eng::KeyCode::Back));
        return false;
    case K::KeyOther:
        director.queueKeyReleased(static_cast<int>(eng::KeyCode::Other));
        return false;
    default:
        perform(c);
        return false;
    }
}

void ScriptRunner::perform(const ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    std::string problem;
    switch (c.kind) {
    case K::Background:
        problem = target_.enterBackground();
        break;
    case K::Foreground:
        problem = target_.enterForeground();
        break;
    case K::Dialog:
        problem = target_.dismissDialog(static_cast<int>(c.numbers[0]));
        break;
    case K::AdClose:
        problem = target_.closeAd();
        break;
    case K::AdReward:
        problem = target_.rewardAd();
        break;
    case K::Shot:
        problem = target_.writeShot(c.file);
        break;
    case K::Dump:
        problem = target_.writeDump(c.file);
        break;
    default:
        break;
    }
    if (problem.empty()) return;
    ++failedSteps_;
    eng::logLine("script line " + std::to_string(c.line) + ": " + problem);
}

// Input queued by the last command gets no frame from here unless a wait follows it.
bool ScriptRunner::beforeFrame() {
    while (next_ < commands_.size()) {
        if (advance(commands_[next_])) return true;
        ++next_;
        progress_ = 0;
    }
    return false;
}

} // namespace salon
