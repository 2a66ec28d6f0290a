#pragma once
// The monkey: a seeded stream of random script commands that plays every screen the way a small
// child does (taps, drags, the back key, leaving the game and coming back, ads closed or watched
// to their reward), looking at what is up before each one: an open dialog is answered "No", so
// the quit dialog never ends the run; a covering ad is closed or rewarded. The same seed and
// screen give the same commands, so a failing run is replayed with its seed.

#include "session/Script.h"

#include "engine/core/Geometry.h"

#include <cstdint>
#include <random>

namespace salon {
class Monkey {
  public:
    Monkey(uint32_t seed, eng::Size screen);

    struct Scene {
        bool dialogOpen = false;
        bool adCovering = false;
    };
    // The next command for what is on screen now.
    ScriptCommand next(const Scene& scene);

  private:
    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random_); }
    ScriptCommand command(ScriptCommand::Kind kind, std::vector<double> numbers = {});

    std::mt19937 random_;
    eng::Size screen_;
    bool inBackground_ = false;
};

} // namespace salon
