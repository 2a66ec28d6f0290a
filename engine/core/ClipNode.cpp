#include "engine/core/ClipNode.h"

#include "engine/render/Renderer.h"

namespace eng {

void ClipNode::visit(DrawContext& ctx, const Affine& parentToTarget) {
    if (!isVisible()) return;
    if (rects_.empty() || !ctx.renderer) {
        Node::visit(ctx, parentToTarget);
        return;
    }
    const Affine toTarget = parentToTarget * getNodeToParentTransform();
    for (const Rect& rect : rects_) {
        ctx.renderer->pushClip(toTarget, rect);
        Node::visit(ctx, parentToTarget);
        ctx.renderer->popClip();
    }
}

} // namespace eng
