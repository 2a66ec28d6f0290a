/*
 * Turns pairs of GL blend factors into SDL blend modes by translating each factor and composing
 * the two. The result goes into a list that is searched first on the next request, so one object
 * has SDL compose a given pair once.
 */
#include "engine/render/SdlBlendModes.h"

namespace eng {

std::optional<SDL_BlendFactor> SdlBlendModes::factorOf(uint32_t glFactor) {
    switch (glFactor) {
    case gl::kZero:
        return SDL_BLENDFACTOR_ZERO;
    case gl::kOne:
        return SDL_BLENDFACTOR_ONE;
    case gl::kSrcColor:
        return SDL_BLENDFACTOR_SRC_COLOR;
    case gl::kOneMinusSrcColor:
        return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
    case gl::kSrcAlpha:
        return SDL_BLENDFACTOR_SRC_ALPHA;
    case gl::kOneMinusSrcAlpha:
        return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    case gl::kDstAlpha:
        return SDL_BLENDFACTOR_DST_ALPHA;
    case gl::kOneMinusDstAlpha:
        return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
    case gl::kDstColor:
        return SDL_BLENDFACTOR_DST_COLOR;
    case gl::kOneMinusDstColor:
        return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
    default:
        return std::nullopt;
    }
}

SDL_BlendMode SdlBlendModes::modeFor(BlendFunc blend) {
    for (const Entry& e : composed_)
        if (e.blend == blend) return e.mode;
    const auto src = factorOf(blend.src), dst = factorOf(blend.dst);
    const SDL_BlendFactor srcColor = src.value_or(SDL_BLENDFACTOR_SRC_ALPHA);
    const SDL_BlendFactor dstColor = dst.value_or(SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    // With (SRC_ALPHA, ONE_MINUS_SRC_ALPHA), a source alpha of 0.5 on an empty target must store
    // alpha 0.5; keeping SRC_ALPHA here would store 0.5 * 0.5 = 0.25.
    const SDL_BlendFactor srcAlpha = srcColor == SDL_BLENDFACTOR_SRC_ALPHA ? SDL_BLENDFACTOR_ONE : srcColor;
    const SDL_BlendMode mode = SDL_ComposeCustomBlendMode(srcColor, dstColor, SDL_BLENDOPERATION_ADD,
                                                          srcAlpha, dstColor, SDL_BLENDOPERATION_ADD);
    composed_.push_back({blend, mode});
    return mode;
}

} // namespace eng
