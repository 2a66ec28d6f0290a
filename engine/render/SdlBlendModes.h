#pragma once
// GL blend-factor pairs as SDL blend modes. Everything drawn keeps its target premultiplied: the
// colour channels use the pair as given, the alpha channel the same pair with a source factor of
// SRC_ALPHA read as ONE (the source's alpha is already its coverage). So normal drawing
// accumulates coverage, and an eraser (ZERO, ONE_MINUS_SRC_ALPHA) scales colour and alpha alike.

#include "engine/render/Renderer.h"

#include <SDL.h>
#include <optional>
#include <vector>

namespace eng {

class SdlBlendModes {
  public:
    // The SDL factor of a GL factor value; nothing for a value GL does not define.
    static std::optional<SDL_BlendFactor> factorOf(uint32_t glFactor);
    // The composed mode of a pair, made once per pair. Unknown factor values read as normal alpha.
    SDL_BlendMode modeFor(BlendFunc blend);

  private:
    struct Entry {
        BlendFunc blend;
        SDL_BlendMode mode;
    };
    std::vector<Entry> composed_;
};

} // namespace eng
