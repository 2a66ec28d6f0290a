/*
 * Chains two scale actions and, where a flag is given, its release as the last link, so the flag
 * cannot drop before the button is back at size.
 */
#include "common/PressPulse.h"

#include "engine/actions/Actions.h"
#include "engine/core/Node.h"

#include <utility>

namespace salon {

namespace {
constexpr float kPressDepth = 0.1f;
} // namespace

void PressPulse(eng::Node* button, float step, bool* pressed) {
    // The scale at the tap is the base: 0.8 goes to 0.7 and returns to 0.8.
    const float sx = button->getScaleX(), sy = button->getScaleY();
    eng::act::ActionPtr down = eng::act::scaleTo(step, sx - kPressDepth, sy - kPressDepth);
    eng::act::ActionPtr back = eng::act::scaleTo(step, sx, sy);
    if (!pressed) {
        button->runAction(eng::act::sequence({std::move(down), std::move(back)}));
        return;
    }
    *pressed = true;
    // Stopping the button's actions midway skips the release and leaves the flag true.
    button->runAction(eng::act::sequence(
        {std::move(down), std::move(back), eng::act::call([pressed] { *pressed = false; })}));
}

} // namespace salon
