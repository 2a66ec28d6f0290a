#pragma once
// A node whose children are drawn only where they can show. Two ways, which combine:
// - a few rectangles of its own space: each draws the children once, clipped to it, so
//   rectangles that do not overlap give every pixel inside them exactly what the children alone
//   give, and nothing elsewhere;
// - covers: sprites drawn later over the children (the scene sees to that order), whose opaque
//   parts hide them; the children are left out there and drawn once in each band of what is
//   left.
// A scene uses it to leave out what a later opaque cover hides anyway. With neither, the children
// draw as if the node were not there; so does a cover while it is hidden, see-through, turned or
// out of the tree, and covers count only in the frame, not in a render texture drawn into.

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/core/Sprite.h"

#include <vector>

namespace eng {

class ClipNode : public Node {
  public:
    static Ptr<ClipNode> create() { return make<ClipNode>(); }
    [[nodiscard]] const char* className() const override { return "ClipNode"; }

    void setClipRects(std::vector<Rect> rects) { rects_ = std::move(rects); }
    [[nodiscard]] const std::vector<Rect>& getClipRects() const { return rects_; }

    void setCovers(const std::vector<Sprite*>& covers);
    void setCover(Sprite* cover) { setCovers({cover}); }
    [[nodiscard]] std::vector<Sprite*> getCovers() const;

    // Where the children are drawn in the frame now, in this node's own space: rectangles that
    // do not overlap, reaching far past the window where nothing bounds them. False (and `out`
    // empty) when they are drawn everywhere, unclipped.
    bool drawnRects(std::vector<Rect>& out) const;

    void visit(DrawContext& ctx, const Affine& parentToTarget) override;

  private:
    // At most this many rectangles come out of the covers; beyond it the covers are let be.
    static constexpr size_t kMostBands = 48;
    struct Bands {
        Rect rects[kMostBands];
        size_t count = 0;
    };
    // The bands around what the covers hide; false when they hide nothing.
    bool bandsAroundCovers(Bands& out) const;
    // Calls `f` with each rectangle the children are drawn in (leaving out what the covers hide
    // when `coversCount`); false when they are drawn everywhere, unclipped.
    template <class F> bool forEachDrawnRect(bool coversCount, F&& f) const;

    std::vector<Rect> rects_;
    std::vector<Ptr<Sprite>> covers_;
};

} // namespace eng
