#pragma once
// A tool activity played in a test by its autoplay player: the player's commands go through the
// headless driver in view pixels, as the script runner sends them, a step of the player at a time
// (a pick-up, one glide, a lift), so a test can stop between any two and look.

#include "autoplay/ToolPlayers.h"
#include "engine/platform/HeadlessDriver.h"

#include <functional>
#include <memory>

using namespace salon;

namespace gametest {

template <class Player> class PlayedBy {
  public:
    explicit PlayedBy(eng::HeadlessDriver& driver)
        : driver_(driver), player_([](const std::string&) { return ScriptCommand{}; }) {}

    [[nodiscard]] Player& player() { return player_; }

    // Plays until `done` holds (looked at before every step of the player); false when it never
    // did within `maxSteps` or the activity has gone (played past what `done` waited for).
    bool until(const std::function<bool()>& done, int maxSteps = 5000) {
        for (int i = 0; i < maxSteps; ++i) {
            if (!RunningLayerAs<typename Player::Screen>()) return false;
            if (done()) return true;
            for (const ScriptCommand& c : player_.next())
                run(c);
        }
        return RunningLayerAs<typename Player::Screen>() && done();
    }

  private:
    void run(const ScriptCommand& c) {
        using K = ScriptCommand::Kind;
        const auto at = [&c] {
            return eng::Vec2{static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1])};
        };
        switch (c.kind) {
        case K::Down:
            driver_.touchDown(at());
            break;
        case K::Move:
            driver_.touchMove(at());
            break;
        case K::Up:
            driver_.touchUp(at());
            break;
        case K::Tap:
            driver_.tap(at());
            break;
        case K::Wait:
            driver_.runFor(c.numbers.empty() ? 0 : c.numbers[0]);
            break;
        default:
            break;
        }
    }

    eng::HeadlessDriver& driver_;
    Player player_;
};

} // namespace gametest
