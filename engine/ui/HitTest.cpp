/*
 * Answers two separate questions about a touch point: whether it falls on a node's rectangle, and
 * whether the node or an ancestor is hidden or clips the point away.
 */
#include "engine/ui/HitTest.h"

#include "engine/ui/ScrollView.h"

namespace eng::ui {

bool insideContentRect(const Node& node, Vec2 world) {
    const Affine toWorld = node.getNodeToWorldTransform();
    // A zero determinant means there is no inverse to map the point back with.
    if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0) return false;
    const Size s = node.getContentSize();
    return Rect(0, 0, s.width, s.height).containsPoint(toWorld.inverse().apply(world));
}

bool reachableAt(const Node& node, Vec2 world) {
    if (!node.isVisible()) return false;
    for (const Node* p = node.getParent(); p; p = p->getParent()) {
        if (!p->isVisible()) return false;
        if (const auto* view = dynamic_cast<const ScrollView*>(p); view && !view->clipContains(world))
            return false;
    }
    return true;
}

} // namespace eng::ui
