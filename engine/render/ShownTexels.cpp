/*
 * Reads a surface's pixels once and reduces them to normalised boxes: one around texels with some
 * alpha, one around texels that are not all zero, plus a few opaque ones. findShownTexels does the
 * work and leaves the caller's surface alive; scanShownTexels hands a successful result to the
 * texture. Boxes grow row by row in whole texels and are widened and divided by the picture's size
 * only at the end.
 */
#include "engine/render/ShownTexels.h"

#include "engine/render/OpaqueBoxes.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <cstring>
#include <limits>

namespace eng {
namespace {

// A box of texels, max exclusive; empty while x1 <= x0.
struct TexelBox {
    int x0 = std::numeric_limits<int>::max(), y0 = std::numeric_limits<int>::max();
    int x1 = 0, y1 = 0;
    void add(int xFirst, int xLast, int y) {
        x0 = std::min(x0, xFirst);
        x1 = std::max(x1, xLast + 1);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y + 1);
    }
};

// Normalised, one texel wider on every side that does not reach the edge: linear sampling
// blends a texel into its neighbours' pixels, never further.
Texture::ShownTexels normalised(const TexelBox& b, int w, int h) {
    // In a picture 100 wide, texels 10 to 19 give x0 = 10 and x1 = 20, so u runs from 0.09 to
    // 0.21. With x0 = 1 the extra texel already reaches the edge, so that side opens.
    if (b.x1 <= b.x0) return {0, 0, 0, 0};
    constexpr float kOpen = std::numeric_limits<float>::infinity();
    const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
    return {
        b.x0 <= 1 ? -kOpen : static_cast<float>(b.x0 - 1) / fw,
        b.y0 <= 1 ? -kOpen : static_cast<float>(b.y0 - 1) / fh,
        b.x1 >= w - 1 ? kOpen : static_cast<float>(b.x1 + 1) / fw,
        b.y1 >= h - 1 ? kOpen : static_cast<float>(b.y1 + 1) / fh,
    };
}

bool alphaInFourthByte(const SDL_PixelFormat* f) {
    return f->BytesPerPixel == 4 && SDL_BYTEORDER == SDL_LIL_ENDIAN && f->Amask == 0xFF000000u;
}

} // namespace

void scanShownTexels(SDL_Surface* surface, Texture& texture) {
    const FoundTexels found = findShownTexels(surface);
    if (found.scanned) texture.setShownTexels(found.scan);
}

FoundTexels findShownTexels(SDL_Surface* surface) {
    if (!surface || surface->w <= 0 || surface->h <= 0) return {};
    const int w = surface->w, h = surface->h;
    const bool keyed = SDL_HasColorKey(surface) == SDL_TRUE;
    const bool paletted = surface->format->palette != nullptr;
    // Without alpha, colour key or palette nothing can be transparent, so no pixel is read.
    if (surface->format->Amask == 0 && !keyed && !paletted) {
        const Texture::ShownTexels all = normalised({0, 0, w, h}, w, h);
        return {true, {all, all, allOpaque(), true}};
    }
    SDL_Surface* copy = nullptr;
    SDL_Surface* rgba = surface;
    // A colour key is not held in the alpha byte, so a keyed surface is converted even when its
    // layout fits.
    if (!alphaInFourthByte(surface->format) || keyed) {
        copy = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        if (!copy) return {};
        rgba = copy;
    }
    if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
    TexelBox alpha, ink;
    OpaqueBoxes opaqueBoxes(w, h);
    bool opaque = true;
    for (int y = 0; y < h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        opaqueBoxes.addRow(y, [row](int x) { return row[x * 4 + 3]; });
        int firstAlpha = -1, lastAlpha = -1, firstInk = -1, lastInk = -1;
        for (int x = 0; x < w; ++x) {
            uint32_t px;
            std::memcpy(&px, row + static_cast<ptrdiff_t>(x) * 4, 4);
            // A texel with colour but zero alpha passes this test: it widens ink, not alpha.
            if (px == 0) {
                opaque = false;
                continue;
            }
            if (firstInk < 0) firstInk = x;
            lastInk = x;
            const uint8_t a = row[x * 4 + 3];
            if (a == 0) {
                opaque = false;
                continue;
            }
            if (a != 255) opaque = false;
            if (firstAlpha < 0) firstAlpha = x;
            lastAlpha = x;
        }
        if (firstAlpha >= 0) alpha.add(firstAlpha, lastAlpha, y);
        if (firstInk >= 0) ink.add(firstInk, lastInk, y);
    }
    if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
    if (copy) SDL_FreeSurface(copy);
    // A wholly transparent picture still counts as scanned, with empty boxes: known to show
    // nothing, not unknown.
    return {true, {normalised(alpha, w, h), normalised(ink, w, h), opaqueBoxes.boxes(), opaque}};
}

} // namespace eng
