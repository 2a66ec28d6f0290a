#pragma once
// Finds, once per picture, a few large rectangles of fully opaque texels that do not overlap:
// what a sprite of the picture is sure to hide, so what lies under it need not be drawn there.
// The picture is looked at in cells of 8 x 8 texels, which keeps the search small and the boxes
// few and large; a cell counts only when every texel of it is opaque.

#include "engine/render/Texture.h"

#include <cstdint>
#include <vector>

namespace eng {

class OpaqueBoxes {
  public:
    static constexpr int kCell = 8;
    // Smaller boxes are not worth a clip.
    static constexpr long kLeastTexels = 48L * 48L;

    OpaqueBoxes(int width, int height);
    // Rows in any order; `alpha(x)` is the alpha of texel x of row y.
    template <class Alpha> void addRow(int y, Alpha alpha) {
        uint8_t* cells = &opaque_[static_cast<size_t>(y / kCell) * static_cast<size_t>(cellsWide_)];
        for (int x = 0; x < width_; ++x)
            if (alpha(x) != 255) cells[x / kCell] = 0;
    }
    // The boxes, largest first, normalised and cut so that linear sampling inside them reads
    // only their texels; unused ones are empty. Sides on the picture's edge stay open.
    [[nodiscard]] Texture::OpaqueTexels boxes() const;

  private:
    int width_, height_, cellsWide_, cellsHigh_;
    std::vector<uint8_t> opaque_;
};

// For a picture opaque everywhere: one box, open on every side.
Texture::OpaqueTexels allOpaque();

} // namespace eng
