/*
 * Flattens a script into small steps up front, then works through them as frames go by. The
 * constructor expands each command into touches, keys, frame counts or deferred commands, and
 * beforeFrame() carries out steps until one needs a frame to run. Touches and keys go to the
 * director's queue, the other commands to the ScriptTarget.
 */
#include "app/ScriptRunner.h"

#include "engine/core/Director.h"
#include "engine/input/EventListener.h"

#include <algorithm>
#include <cmath>

// Rounds to the nearest frame: at 60 frames a second 0.5 s is 30 frames, while 0.005 s is 0.3 of a
// frame and becomes none.
long FramesFor(double seconds) {
    return std::lround(seconds / static_cast<double>(eng::Director::get().getAnimationInterval()));
}

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, ScriptTarget& target)
    : target_(target), commands_(std::move(commands)) {
    // Deferred steps keep pointers into commands_, so that vector must not change once this loop
    // has run.
    for (const ScriptCommand& c : commands_)
        expand(c);
}

void ScriptRunner::expand(const ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    auto touch = [this](eng::TouchPhase phase, eng::Vec2 view) {
        Step s;
        s.kind = Step::Kind::Touch;
        s.phase = phase;
        s.view = view;
        steps_.push_back(s);
    };
    auto frames = [this](long n) {
        Step s;
        s.kind = Step::Kind::Frames;
        s.frames = n;
        steps_.push_back(s);
    };
    auto key = [this](int code) {
        Step s;
        s.kind = Step::Kind::Key;
        s.key = code;
        steps_.push_back(s);
    };
    const auto& n = c.numbers;
    // Reads x at i and y at i + 1 without a bounds check, so the command must already carry the
    // numbers its kind needs. A drag uses five: start, end and seconds.
    auto at = [&n](size_t i) { return eng::Vec2{static_cast<float>(n[i]), static_cast<float>(n[i + 1])}; };
    switch (c.kind) {
    case K::Wait:
        frames(FramesFor(n[0]));
        break;
    case K::Down:
        touch(eng::TouchPhase::Began, at(0));
        break;
    case K::Move:
        touch(eng::TouchPhase::Moved, at(0));
        break;
    case K::Up:
        touch(eng::TouchPhase::Ended, at(0));
        break;
    case K::Tap:
        touch(eng::TouchPhase::Began, at(0));
        // The frame between press and release lets the game see them in separate frames.
        frames(1);
        touch(eng::TouchPhase::Ended, at(0));
        break;
    case K::Drag: {
        const eng::Vec2 from = at(0), to = at(2);
        touch(eng::TouchPhase::Began, from);
        frames(1);
        // At least one move is made, which avoids dividing by zero and makes the last one land on
        // the end point. A 0.5 s drag at 60 frames a second makes 30 moves, the fifteenth halfway.
        const long count = std::max(1L, FramesFor(n[4]));
        for (long i = 1; i <= count; ++i) {
            touch(eng::TouchPhase::Moved, from.lerp(to, static_cast<float>(i) / static_cast<float>(count)));
            frames(1);
        }
        touch(eng::TouchPhase::Ended, to);
        break;
    }
    case K::KeyBack:
        key(static_cast<int>(eng::KeyCode::Back));
        break;
    case K::KeyOther:
        key(static_cast<int>(eng::KeyCode::Other));
        break;
    default: {
        Step s;
        s.kind = Step::Kind::Command;
        s.command = &c;
        steps_.push_back(s);
        break;
    }
    }
}

void ScriptRunner::perform(const ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    switch (c.kind) {
    case K::Background:
        target_.enterBackground();
        break;
    case K::Foreground:
        target_.enterForeground();
        break;
    case K::Dialog:
        target_.dismissDialog(static_cast<int>(c.numbers[0]));
        break;
    case K::AdClose:
        target_.closeAd();
        break;
    case K::AdReward:
        target_.rewardAd();
        break;
    case K::Shot:
        target_.writeShot(c.file);
        break;
    case K::Dump:
        target_.writeDump(c.file);
        break;
    // Input and waits have become steps of their own in expand(), so they do not come through
    // here.
    default:
        break;
    }
}

bool ScriptRunner::beforeFrame() {
    eng::Director& director = eng::Director::get();
    while (next_ < steps_.size()) {
        Step& s = steps_[next_];
        switch (s.kind) {
        case Step::Kind::Frames:
            // A negative count means this wait has not begun. A wait of 2 returns true twice; the
            // third call finds 0, resets the count to -1 and goes on to the next step at once.
            if (framesLeft_ < 0) framesLeft_ = s.frames;
            if (framesLeft_ > 0) {
                --framesLeft_;
                return true;
            }
            framesLeft_ = -1;
            break;
        case Step::Kind::Touch:
            director.queueTouch(s.phase, s.view);
            break;
        case Step::Kind::Key:
            director.queueKeyReleased(s.key);
            break;
        case Step::Kind::Command:
            perform(*s.command);
            break;
        }
        ++next_;
    }
    // Input queued after the last wait gets no frame from the script, so a script that should show
    // its effect ends with a wait.
    return false;
}
