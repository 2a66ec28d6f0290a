#pragma once
// Factories for every action kind the screens use. Each returns a fresh action, to be handed to
// Node::runAction or to a composite; an action object runs on one node at a time.

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace eng::act {

using ActionPtr = Ptr<Action>;

// Movement.
ActionPtr moveTo(float duration, Vec2 to);
ActionPtr moveBy(float duration, Vec2 delta);
ActionPtr place(Vec2 at);
// Parabolic arcs of `height`, `jumps` times, ending exactly at the target.
ActionPtr jumpTo(float duration, Vec2 to, float height, int jumps);
ActionPtr jumpBy(float duration, Vec2 delta, float height, int jumps);

// Scale and rotation (degrees, positive clockwise). rotateTo turns the short way round.
ActionPtr scaleTo(float duration, float s);
ActionPtr scaleTo(float duration, float sx, float sy);
ActionPtr scaleBy(float duration, float sx, float sy);
ActionPtr rotateTo(float duration, float degrees);
ActionPtr rotateBy(float duration, float degrees);

// Opacity.
ActionPtr fadeIn(float duration);
ActionPtr fadeOut(float duration);
ActionPtr fadeTo(float duration, uint8_t opacity);
ActionPtr tintTo(float duration, Color3B color);

// Instants.
ActionPtr call(std::function<void()> fn);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();

// Time and composition.
ActionPtr delay(float duration);
ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr spawn(std::vector<ActionPtr> parallel);
ActionPtr repeat(ActionPtr inner, int times);
ActionPtr repeatForever(ActionPtr inner);

// Elastic ease-out: overshoots and settles, still ending on the target at its full length.
ActionPtr easeElasticOut(ActionPtr inner, float period = 0.3f);
float elasticOut(float t, float period);

// Frame animation: shows each picture for `frameDelay` seconds; `restoreFirst` puts the first
// picture back when done.
ActionPtr animate(std::vector<std::string> pictures, float frameDelay, bool restoreFirst = false);

} // namespace eng::act
