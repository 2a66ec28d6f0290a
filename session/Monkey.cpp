/*
 * Picks the next command by a fixed order of checks: coming back from the background, then an open
 * dialog, then a covering ad, and last a weighted roll over ordinary input.
 */
#include "session/Monkey.h"

#include "host/desktop/DesktopHost.h"

namespace salon {
Monkey::Monkey(uint32_t seed, eng::Size screen) : random_(seed), screen_(screen) {}

ScriptCommand Monkey::command(ScriptCommand::Kind kind, std::vector<double> numbers) {
    ScriptCommand c;
    c.kind = kind;
    c.numbers = std::move(numbers);
    return c;
}

ScriptCommand Monkey::next(const Scene& scene) {
    using K = ScriptCommand::Kind;
    if (inBackground_) {
        inBackground_ = false;
        return command(K::Foreground);
    }
    if (scene.dialogOpen) return command(K::Dialog, {static_cast<double>(DesktopHost::kNegativeButton)});
    const double roll = uniform(0, 100);
    if (scene.adCovering) {
        if (roll < 40) return command(K::AdClose);
        if (roll < 60) return command(K::AdReward);
        return command(K::Wait, {uniform(0.05, 0.5)});
    }
    // Both are drawn even if the roll picks a command without a point. Adding, removing or
    // reordering a draw changes what a given seed plays from there on.
    const double x = uniform(0, screen_.width), y = uniform(0, screen_.height);
    // Out of 100: 50 taps, 22 drags, 14 waits, 8 back keys, 2 other keys, 4 trips to the
    // background.
    if (roll < 50) return command(K::Tap, {x, y});
    if (roll < 72)
        return command(K::Drag,
                       {x, y, uniform(0, screen_.width), uniform(0, screen_.height), uniform(0.02, 0.4)});
    if (roll < 86) return command(K::Wait, {uniform(0.05, 1.2)});
    if (roll < 94) return command(K::KeyBack);
    if (roll < 96) return command(K::KeyOther);
    inBackground_ = true;
    return command(K::Background);
}

} // namespace salon
