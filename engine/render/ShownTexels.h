#pragma once
// Finds, once per picture, the rectangle of texels that can show (see Texture::ShownTexels), so
// the renderer rasterises only that part of each quad.

#include "engine/render/Texture.h"

struct SDL_Surface;

namespace eng {

struct FoundTexels {
    bool scanned = false; // false: the surface could not be read
    Texture::TexelScan scan{};
};

// Scans `surface` (any format); touches nothing else, so it may run on any thread.
FoundTexels findShownTexels(SDL_Surface* surface);

// Scans `surface` (any format) and records what it finds on `texture`. A surface without an
// alpha channel is opaque everywhere; one that cannot be read leaves `texture` unscanned.
void scanShownTexels(SDL_Surface* surface, Texture& texture);

} // namespace eng
