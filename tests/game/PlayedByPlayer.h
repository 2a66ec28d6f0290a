#pragma once
// An activity played in this process by its autoplay player, the one the demo uses: each step's
// touches go to the headless driver in view pixels as a finger's would, a frame at a time, so a
// test can stop at the very frame something happens and look at what a child would see. What was
// played is written down as a `salon --script` would say it.

#include "autoplay/DemoPlayer.h"
#include "session/ScriptRunner.h"

#include "engine/platform/HeadlessDriver.h"

#include <functional>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

using namespace salon;

namespace gametest {

class PlayedBy {
  public:
    // `script` (may be null) gets every command played.
    PlayedBy(std::unique_ptr<DemoPlayer> player, eng::HeadlessDriver& driver, std::ostream* script = nullptr)
        : player_(std::move(player)), driver_(driver), script_(script) {}

    // A screenshot the player asks for is only noted down here.
    static DemoPlayer::Shot noShots() {
        return [](const std::string&) {
            ScriptCommand c;
            c.numbers = {0};
            return c;
        };
    }

    // Plays one whole step.
    void step() {
        for (const ScriptCommand& c : player_->next())
            play(c, [] { return false; });
    }

    // Plays steps until `done` holds after a frame; the rest of that step is left unplayed (the
    // player sees so on its next step). False when it did not come within `maxSteps`.
    bool until(const std::function<bool()>& done, int maxSteps = 400) {
        for (int s = 0; s < maxSteps; ++s) {
            for (const ScriptCommand& c : player_->next())
                if (play(c, done)) return true;
        }
        return done();
    }

  private:
    // True when `done` came during `c`.
    bool play(const ScriptCommand& c, const std::function<bool()>& done) {
        using K = ScriptCommand::Kind;
        const eng::Vec2 at = c.numbers.size() >= 2 ? eng::Vec2{static_cast<float>(c.numbers[0]),
                                                               static_cast<float>(c.numbers[1])}
                                                   : eng::Vec2{};
        switch (c.kind) {
        case K::Down:
            note("down", at);
            driver_.touchDown(at);
            return false;
        case K::Move:
            note("move", at);
            driver_.touchMove(at);
            return false;
        case K::Up:
            note("up", at);
            driver_.touchUp(at);
            return false;
        case K::Tap:
            note("tap", at);
            driver_.tap(at);
            return done();
        case K::Wait: {
            const long frames = FramesFor(c.numbers.empty() ? 0 : c.numbers[0]);
            for (long f = 0; f < frames; ++f) {
                driver_.step();
                if (script_) *script_ << "wait " << eng::Director::get().getAnimationInterval() << "\n";
                if (done()) return true;
            }
            return false;
        }
        default:
            return false;
        }
    }

    void note(const char* what, eng::Vec2 at) {
        if (script_) *script_ << what << " " << at.x << " " << at.y << "\n";
    }

    std::unique_ptr<DemoPlayer> player_;
    eng::HeadlessDriver& driver_;
    std::ostream* script_;
};

} // namespace gametest
