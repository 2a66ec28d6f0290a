#pragma once
// The small touches the menu screens share: the sparkle burst of a choice and web pages opened
// through the system (a tapped button's pulse is the kit's, common/PressPulse.h).

#include "common/PressPulse.h"
#include "engine/core/Geometry.h"

#include <string>

namespace eng {
class Node;
}

namespace salon {
// A "ToolDone.plist" burst on `parent` above everything else there, gone once its last particle dies.
void AddToolDoneBurst(eng::Node* parent, eng::Vec2 position);
// Fire and forget; does nothing where the system offers no browser.
void OpenWebPage(const std::string& url);

} // namespace salon
