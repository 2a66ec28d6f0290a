/*
 * Keeps an action's clock: start resets it, and setElapsed turns the time into a progress from 0
 * to 1 for update.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace eng {

void Action::start(Node* target) {
    target_ = target;
    elapsed_ = 0;
    reached_ = false;
    stopped = false;
}

float Action::progressAt(double t) const {
    if (duration_ <= 0) return 1.0f;
    // The same slack as in isDone, so the frame that finishes the action also applies exactly 1.
    if (t >= duration_ - kTimeEpsilon) return 1.0f;
    return static_cast<float>(std::clamp(t / duration_, 0.0, 1.0));
}

void Action::setElapsed(double t) {
    elapsed_ = t;
    reached_ = true;
    if (target_) update(progressAt(t));
}

bool Action::isDone() const {
    return stopped || (reached_ && elapsed_ >= duration_ - kTimeEpsilon);
}

} // namespace eng
