#include "engine/core/ClipNode.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace eng {
namespace {

// Far enough to reach past any target's edge; the renderer cuts clips to the target.
constexpr float kFar = 100000;
constexpr size_t kMostHidden = 16;

bool intersect(const Rect& a, const Rect& b, Rect& out) {
    const float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
    const float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
    if (!(x0 < x1 && y0 < y1)) return false;
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

bool inSameTreeAndShown(const Node* node, const Node* other) {
    const Node* otherRoot = other;
    while (otherRoot->getParent())
        otherRoot = otherRoot->getParent();
    for (const Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
        if (!n->getParent()) return n == otherRoot;
    }
    return false;
}

} // namespace

void ClipNode::setCovers(const std::vector<Sprite*>& covers) {
    covers_.clear();
    for (Sprite* c : covers)
        if (c) covers_.emplace_back(c);
}

std::vector<Sprite*> ClipNode::getCovers() const {
    std::vector<Sprite*> out;
    for (const Ptr<Sprite>& c : covers_)
        out.push_back(c.get());
    return out;
}

bool ClipNode::bandsAroundCovers(Bands& out) const {
    out.count = 0;
    // What the covers hide, in this node's space.
    std::array<Rect, kMostHidden> hidden{};
    size_t hiddenCount = 0;
    const Affine worldToHere = covers_.empty() ? Affine::identity() : getWorldToNodeTransform();
    for (const Ptr<Sprite>& cover : covers_) {
        if (!inSameTreeAndShown(cover.get(), this)) continue;
        const Affine coverToHere = worldToHere * cover->getNodeToWorldTransform();
        // Turned, its opaque parts are no rectangles here.
        if (std::abs(coverToHere.b) > 1e-6f || std::abs(coverToHere.c) > 1e-6f) continue;
        for (size_t i = 0; i < Sprite::kOpaqueRects && hiddenCount < hidden.size(); ++i) {
            const Rect own = cover->opaqueRect(i);
            if (own.size.width <= 0 || own.size.height <= 0) break;
            const Rect r = coverToHere.applyRect(own);
            // A hair inside: a pixel centre on the very edge may be left undrawn by the cover.
            constexpr float kInset = 0.01f;
            if (r.size.width <= 2 * kInset || r.size.height <= 2 * kInset) continue;
            hidden[hiddenCount++] = {r.minX() + kInset, r.minY() + kInset, r.size.width - 2 * kInset,
                                     r.size.height - 2 * kInset};
        }
    }
    if (hiddenCount == 0) return false;

    // Cut into horizontal bands at every edge of what is hidden; in each band the hidden parts
    // are whole intervals across, and what is left between them is drawn. A band left as the
    // one below it just makes those rectangles taller.
    std::array<float, 2 * kMostHidden + 2> ys{};
    size_t yCount = 0;
    ys[yCount++] = -kFar;
    ys[yCount++] = kFar;
    for (size_t i = 0; i < hiddenCount; ++i) {
        ys[yCount++] = hidden[i].minY();
        ys[yCount++] = hidden[i].maxY();
    }
    std::sort(ys.begin(), ys.begin() + static_cast<long>(yCount));
    size_t belowFirst = 0, belowCount = 0;
    for (size_t k = 0; k + 1 < yCount; ++k) {
        const float y0 = ys[k], y1 = ys[k + 1];
        if (!(y0 < y1)) continue;
        std::array<std::pair<float, float>, kMostHidden> across{};
        size_t acrossCount = 0;
        for (size_t i = 0; i < hiddenCount; ++i)
            if (hidden[i].minY() <= y0 && hidden[i].maxY() >= y1)
                across[acrossCount++] = {hidden[i].minX(), hidden[i].maxX()};
        std::sort(across.begin(), across.begin() + static_cast<long>(acrossCount));
        // The gaps between the hidden intervals, left to right.
        std::array<std::pair<float, float>, kMostHidden + 1> gaps{};
        size_t gapCount = 0;
        float from = -kFar;
        for (size_t i = 0; i < acrossCount; ++i) {
            if (across[i].first > from) gaps[gapCount++] = {from, across[i].first};
            from = std::max(from, across[i].second);
        }
        if (from < kFar) gaps[gapCount++] = {from, kFar};

        bool sameAsBelow = gapCount == belowCount && belowCount > 0;
        for (size_t i = 0; sameAsBelow && i < gapCount; ++i) {
            const Rect& b = out.rects[belowFirst + i];
            sameAsBelow = b.minX() == gaps[i].first && b.maxX() == gaps[i].second && b.maxY() == y0;
        }
        if (sameAsBelow) {
            for (size_t i = 0; i < gapCount; ++i)
                out.rects[belowFirst + i].size.height = y1 - out.rects[belowFirst + i].minY();
            continue;
        }
        if (out.count + gapCount > kMostBands) return false;
        belowFirst = out.count;
        belowCount = gapCount;
        for (size_t i = 0; i < gapCount; ++i)
            out.rects[out.count++] = {gaps[i].first, y0, gaps[i].second - gaps[i].first, y1 - y0};
    }
    return true;
}

template <class F> bool ClipNode::forEachDrawnRect(bool coversCount, F&& f) const {
    Bands bands;
    const bool covered = coversCount && bandsAroundCovers(bands);
    if (rects_.empty()) {
        for (size_t i = 0; covered && i < bands.count; ++i)
            f(bands.rects[i]);
        return covered;
    }
    for (const Rect& rect : rects_) {
        if (!covered) {
            f(rect);
            continue;
        }
        Rect part;
        for (size_t i = 0; i < bands.count; ++i)
            if (intersect(rect, bands.rects[i], part)) f(part);
    }
    return true;
}

bool ClipNode::drawnRects(std::vector<Rect>& out) const {
    out.clear();
    return forEachDrawnRect(true, [&out](const Rect& r) { out.push_back(r); });
}

void ClipNode::visit(DrawContext& ctx, const Affine& parentToTarget) {
    if (!isVisible()) return;
    if (!ctx.renderer) {
        Node::visit(ctx, parentToTarget);
        return;
    }
    const Affine toTarget = parentToTarget * getNodeToParentTransform();
    // Drawn into a render texture (a capture of a few parts), the covers may not be drawn over
    // it at all: only the frame leaves out what they hide.
    const bool coversCount = ctx.renderer->currentTarget() == nullptr;
    const bool restricted = forEachDrawnRect(coversCount, [&](const Rect& rect) {
        ctx.renderer->pushClip(toTarget, rect);
        Node::visit(ctx, parentToTarget);
        ctx.renderer->popClip();
    });
    if (!restricted) Node::visit(ctx, parentToTarget);
}

} // namespace eng
