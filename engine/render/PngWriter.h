#pragma once
// Pictures the game writes (captures, screenshots): encoded in memory, then written through a
// temporary file and a rename, so a failed save never leaves half a file behind.

#include <string>

struct SDL_Surface;

namespace eng {

// Saves `surface` as a PNG at `path`; false (and the old file untouched) on failure.
bool savePngAtomically(SDL_Surface* surface, const std::string& path);

// Turns premultiplied RGBA32 pixels back into straight alpha, in place (a PNG stores straight).
void unpremultiplyRgba32(SDL_Surface* surface);

} // namespace eng
