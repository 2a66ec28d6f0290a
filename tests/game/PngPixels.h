#pragma once
// A saved PNG read back for pixel checks, and the closeness two pixels of the same drawing have.

#include "engine/core/Geometry.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <string>

namespace gametest {

struct PngPixels {
    explicit PngPixels(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~PngPixels() { SDL_FreeSurface(surface); }
    PngPixels(const PngPixels&) = delete;
    PngPixels& operator=(const PngPixels&) = delete;
    // At design point (x, y) of a picture that holds the canvas one to one.
    [[nodiscard]] eng::Color4B at(eng::Vec2 p) const {
        const int x = static_cast<int>(p.x), y = surface->h - 1 - static_cast<int>(p.y);
        const auto* px = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
        return {px[0], px[1], px[2], px[3]};
    }
    SDL_Surface* surface = nullptr;
};

inline bool samePixel(eng::Color4B a, eng::Color4B b) {
    if (a.a == 0 && b.a == 0) return true; // nothing there in either
    auto close = [](int u, int v) { return std::abs(u - v) <= 3; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

} // namespace gametest
