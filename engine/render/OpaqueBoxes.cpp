#include "engine/render/OpaqueBoxes.h"

#include <algorithm>
#include <limits>

namespace eng {
namespace {

// A box of cells, max exclusive.
struct CellBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    [[nodiscard]] long area() const { return static_cast<long>(x1 - x0) * (y1 - y0); }
};

// The largest box of set cells: each column's count of set cells ending on a row is a
// histogram, whose largest rectangle a stack of rising bars finds in one pass.
CellBox largestBox(const std::vector<uint8_t>& set, int wide, int high) {
    struct Bar {
        int start, height;
    };
    std::vector<int> heights(static_cast<size_t>(wide) + 1, 0);
    std::vector<Bar> bars;
    bars.reserve(heights.size());
    CellBox best;
    for (int y = 0; y < high; ++y) {
        for (int x = 0; x < wide; ++x) {
            int& h = heights[static_cast<size_t>(x)];
            h = set[static_cast<size_t>(y) * static_cast<size_t>(wide) + static_cast<size_t>(x)] ? h + 1 : 0;
        }
        bars.clear();
        // The zero bar past the last column closes every bar still open.
        for (int x = 0; x <= wide; ++x) {
            int start = x;
            const int h = heights[static_cast<size_t>(x)];
            while (!bars.empty() && bars.back().height >= h) {
                const Bar bar = bars.back();
                bars.pop_back();
                const CellBox box{bar.start, y + 1 - bar.height, x, y + 1};
                if (box.area() > best.area()) best = box;
                start = bar.start;
            }
            if (h > 0) bars.push_back({start, h});
        }
    }
    return best;
}

// Texels x0..x1 (max exclusive) to where a sample point reads only them: linear sampling reads
// the two texels nearest the point on each axis, so half a texel in from each side (a whole one
// here, to spare rounding). A side on the picture's edge stays open: sampling beyond it
// stretches the edge texels, which are in the box.
void sampledInside(int x0, int x1, int size, float& lo, float& hi) {
    constexpr float kOpen = std::numeric_limits<float>::infinity();
    const auto s = static_cast<float>(size);
    lo = x0 == 0 ? -kOpen : static_cast<float>(x0 + 1) / s;
    hi = x1 == size ? kOpen : static_cast<float>(x1 - 1) / s;
}

} // namespace

OpaqueBoxes::OpaqueBoxes(int width, int height)
    : width_(width), height_(height), cellsWide_((width + kCell - 1) / kCell),
      cellsHigh_((height + kCell - 1) / kCell),
      opaque_(static_cast<size_t>(cellsWide_) * static_cast<size_t>(cellsHigh_), 1) {}

Texture::OpaqueTexels OpaqueBoxes::boxes() const {
    Texture::OpaqueTexels found{};
    std::vector<uint8_t> left = opaque_;
    for (Texture::ShownTexels& out : found) {
        const CellBox c = largestBox(left, cellsWide_, cellsHigh_);
        const int x0 = c.x0 * kCell, y0 = c.y0 * kCell;
        const int x1 = std::min(c.x1 * kCell, width_), y1 = std::min(c.y1 * kCell, height_);
        if (static_cast<long>(x1 - x0) * (y1 - y0) < kLeastTexels) break;
        for (int y = c.y0; y < c.y1; ++y)
            for (int x = c.x0; x < c.x1; ++x)
                left[static_cast<size_t>(y) * static_cast<size_t>(cellsWide_) + static_cast<size_t>(x)] = 0;
        Texture::ShownTexels box{};
        sampledInside(x0, x1, width_, box.u0, box.u1);
        sampledInside(y0, y1, height_, box.v0, box.v1);
        if (!box.empty()) out = box;
    }
    return found;
}

Texture::OpaqueTexels allOpaque() {
    constexpr float kOpen = std::numeric_limits<float>::infinity();
    Texture::OpaqueTexels found{};
    found[0] = {-kOpen, -kOpen, kOpen, kOpen};
    return found;
}

} // namespace eng
