#pragma once
// Drawing without a display, for tests, scripted runs and tools: a hidden window and an
// SdlRenderer under whatever SDL video driver is set (SDL_VIDEODRIVER=offscreen gives real GL
// through EGL). The renderer is set on the director while the context lives, and keeps its
// frames, so the last one can always be read back or saved.

#include "engine/core/Geometry.h"
#include "engine/render/SdlRenderer.h"

#include <memory>

struct SDL_Window;

namespace eng {

class OffscreenContext {
  public:
    // Sets the director's frame size to `frame` and its renderer. Null, with one log line, where SDL has no
    // video driver or renderer here: the game then runs with no drawing.
    static std::unique_ptr<OffscreenContext> create(Size frame = {640, 1136});
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    [[nodiscard]] SdlRenderer& renderer() const { return *renderer_; }
    // Hands the renderer and the frame size to the director again (a fresh director in tests
    // starts without them).
    void attach() const;

  private:
    OffscreenContext(SDL_Window* window, std::unique_ptr<SdlRenderer> renderer, Size frame);

    SDL_Window* window_;
    Size frame_;
    std::unique_ptr<SdlRenderer> renderer_;
};

} // namespace eng
