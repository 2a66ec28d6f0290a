#pragma once
// A node whose children are drawn only inside a few rectangles of its own space. Each rectangle
// draws the children once, clipped to it, so rectangles that do not overlap give every pixel
// inside them exactly what the children alone give, and nothing elsewhere. A scene uses it to
// leave out what a later opaque cover hides anyway. With no rectangles the children draw as if
// the node were not there.

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"

#include <vector>

namespace eng {

class ClipNode : public Node {
  public:
    static Ptr<ClipNode> create() { return make<ClipNode>(); }
    [[nodiscard]] const char* className() const override { return "ClipNode"; }

    void setClipRects(std::vector<Rect> rects) { rects_ = std::move(rects); }
    [[nodiscard]] const std::vector<Rect>& getClipRects() const { return rects_; }

    void visit(DrawContext& ctx, const Affine& parentToTarget) override;

  private:
    std::vector<Rect> rects_;
};

} // namespace eng
