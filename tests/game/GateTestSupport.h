#pragma once
// Answering the grown-ups' gate as a grown-up would: the asked digits' keys, tapped in order.

#include "common/GrownUpGate.h"

#include <functional>

using namespace salon;

namespace gametest {

// Taps the keys of the gate open over `screen` in the asked order; false when no gate is open.
// `tap` taps a node where it is on screen now (MenuTest::tap).
inline bool answerGate(eng::Node* screen, const std::function<void(const eng::Node*)>& tap) {
    GrownUpGate* gate = GrownUpGate::OpenOver(screen);
    if (!gate) return false;
    // Copied first: the last right tap takes the gate away.
    const std::array<int, GrownUpGate::kDigits> asked = gate->asked();
    for (int digit : asked) {
        gate = GrownUpGate::OpenOver(screen);
        if (!gate) return false;
        tap(gate->key(digit));
    }
    return true;
}

} // namespace gametest
