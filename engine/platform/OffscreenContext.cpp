/*
 * Builds a hidden SDL window with a renderer on it, then hands the renderer and the frame size to
 * the director. A failed step in create undoes the steps before it and returns null, so a caller
 * holds either a complete context or nothing. The context owns the window, the renderer and one
 * count on SDL's video subsystem.
 */
#include "engine/platform/OffscreenContext.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <cmath>

namespace eng {

std::unique_ptr<OffscreenContext> OffscreenContext::create(Size frame) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logLine(std::string("no video for offscreen drawing (") + SDL_GetError() +
                "); running without drawing");
        return nullptr;
    }
    // Sizes are rounded to whole pixels and kept at 1 or more; the rounded size is also what the
    // director gets, so it agrees with the renderer.
    const int w = std::max(1, static_cast<int>(std::lround(frame.width)));
    const int h = std::max(1, static_cast<int>(std::lround(frame.height)));
    SDL_Window* window = SDL_CreateWindow("offscreen", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, w, h,
                                          SDL_WINDOW_HIDDEN);
    if (!window) {
        logLine(std::string("no window for offscreen drawing (") + SDL_GetError() +
                "); running without drawing");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    auto renderer = SdlRenderer::create(window, false);
    if (!renderer) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    renderer->setFrameSize(w, h);
    renderer->setKeepFrame(true);
    // The constructor is private, so make_unique could not call it.
    std::unique_ptr<OffscreenContext> ctx(
        new OffscreenContext(window, std::move(renderer), {static_cast<float>(w), static_cast<float>(h)}));
    ctx->attach();
    return ctx;
}

OffscreenContext::OffscreenContext(SDL_Window* window, std::unique_ptr<SdlRenderer> renderer, Size frame)
    : window_(window), frame_(frame), renderer_(std::move(renderer)) {}

OffscreenContext::~OffscreenContext() {
    // The renderer was made on the window and must go before it; left to member destruction, it
    // would go after this body.
    renderer_.reset();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void OffscreenContext::attach() const {
    Director::get().setFrameSize(frame_);
    Director::get().setRenderer(renderer_.get());
}

} // namespace eng
