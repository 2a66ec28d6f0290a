#pragma once
// Whether a touch can reach a widget: the tests buttons and scroll views share.

#include "engine/core/Node.h"

namespace eng::ui {

// `world` lies inside the node's content rectangle, tested in the node's own space. A node
// squashed to nothing (scale 0) holds no point.
[[nodiscard]] bool insideContentRect(const Node& node, Vec2 world);

// The node and all its ancestors are visible, and `world` lies inside every clipping scroll
// view above it (a button scrolled out of its list cannot be pressed).
[[nodiscard]] bool reachableAt(const Node& node, Vec2 world);

} // namespace eng::ui
