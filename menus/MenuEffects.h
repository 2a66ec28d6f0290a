#pragma once
// The small touches the menu screens share: the press pulse of a tapped button, the sparkle burst
// of a choice, and web pages opened through the system.

#include "engine/core/Geometry.h"

#include <string>

namespace eng {
class Node;
}

namespace salon {
// Scales `button` to its scale minus 0.1 over 0.2 s and back over 0.2 s.
void PressPulse(eng::Node* button);
// A "ToolDone.plist" burst on `parent` above everything else there, gone once its last particle dies.
void AddToolDoneBurst(eng::Node* parent, eng::Vec2 position);
// Fire and forget; does nothing where the system offers no browser.
void OpenWebPage(const std::string& url);

} // namespace salon
