#pragma once
// Finds, once per picture, the rectangle of texels that can show (see Texture::ShownTexels), so
// the renderer rasterises only that part of each quad.

struct SDL_Surface;

namespace eng {

class Texture;

// Scans `surface` (any format) and records what it finds on `texture`. A surface without an
// alpha channel is opaque everywhere; one that cannot be read leaves `texture` unscanned.
void scanShownTexels(SDL_Surface* surface, Texture& texture);

} // namespace eng
