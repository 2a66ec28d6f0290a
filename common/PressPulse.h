#pragma once
// A tapped button's pulse, the same on every screen: its scale down by 0.1 over `step` seconds and
// back over as long. Where `pressed` is given it is true until the pulse is over, so the screen
// can let the button take no other tap meanwhile; it must outlive the button's actions (a field
// of the layer that holds the button does).

namespace eng {
class Node;
}

namespace salon {

inline constexpr float kPressStep = 0.2f;
// The nail studio's buttons answer quicker.
inline constexpr float kShortPressStep = 0.1f;

void PressPulse(eng::Node* button, float step = kPressStep, bool* pressed = nullptr);

} // namespace salon
