#pragma once
// What nodes draw through. Positions handed in are in the current target's design space (origin
// bottom-left, y up); the renderer maps them to pixels of the window or of a render texture.

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/FrameStats.h"

#include <cstddef>
#include <cstdint>
#include <string>

struct SDL_Surface;

namespace eng {

class Texture;
class RenderTexture;

namespace gl {
// The standard GL blend factors, by their GL values (particle files store them this way).
inline constexpr uint32_t kZero = 0;
inline constexpr uint32_t kOne = 1;
inline constexpr uint32_t kSrcColor = 0x0300;
inline constexpr uint32_t kOneMinusSrcColor = 0x0301;
inline constexpr uint32_t kSrcAlpha = 0x0302;
inline constexpr uint32_t kOneMinusSrcAlpha = 0x0303;
inline constexpr uint32_t kDstAlpha = 0x0304;
inline constexpr uint32_t kOneMinusDstAlpha = 0x0305;
inline constexpr uint32_t kDstColor = 0x0306;
inline constexpr uint32_t kOneMinusDstColor = 0x0307;
} // namespace gl

struct BlendFunc {
    uint32_t src = gl::kSrcAlpha;
    uint32_t dst = gl::kOneMinusSrcAlpha;
    static constexpr BlendFunc alphaNonPremultiplied() { return {gl::kSrcAlpha, gl::kOneMinusSrcAlpha}; }
    static constexpr BlendFunc alphaPremultiplied() { return {gl::kOne, gl::kOneMinusSrcAlpha}; }
    static constexpr BlendFunc additive() { return {gl::kSrcAlpha, gl::kOne}; }
    static constexpr BlendFunc disabled() { return {gl::kOne, gl::kZero}; }
    constexpr bool operator==(const BlendFunc&) const = default;
    // An opaque source pixel drawn at full opacity leaves nothing of what was under it.
    [[nodiscard]] constexpr bool hidesWhereOpaque() const {
        return (src == gl::kSrcAlpha || src == gl::kOne) &&
               (dst == gl::kOneMinusSrcAlpha || dst == gl::kZero);
    }
};

struct Vertex {
    Vec2 pos;
    Color4B color;
    Vec2 uv; // normalised texture coordinates, origin top-left of the picture
};

class Renderer {
  public:
    virtual ~Renderer() = default;

    // Frame bracket for the window (clear, then present).
    virtual void beginFrame() {}
    virtual void endFrame() {}

    // A textured rectangle `rect` in node space, mapped by `nodeToTarget`. `uv` is the part of the
    // texture shown, normalised with origin top-left; it may reach beyond [0, 1] (edges clamp).
    virtual void drawTexturedQuad(Texture* texture, const Affine& nodeToTarget, const Rect& rect,
                                  const Rect& uv, bool flipX, bool flipY, Color4B color, BlendFunc blend) = 0;
    virtual void drawSolidRect(const Affine& nodeToTarget, const Rect& rect, Color4B color,
                               BlendFunc blend) = 0;
    // Triangles already in target space; `texture` may be null for flat colour.
    virtual void drawTriangles(Texture* texture, const Vertex* vertices, size_t vertexCount,
                               const int* indices, size_t indexCount, BlendFunc blend) = 0;
    // Clipping to a rectangle given in node space under `nodeToTarget` (scroll views); nests.
    virtual void pushClip(const Affine& nodeToTarget, const Rect& rect) = 0;
    virtual void popClip() = 0;
    // Makes a GPU texture of a picture; returns null where nothing is drawn.
    virtual void* createTextureHandle(SDL_Surface* surface) = 0;
    virtual void destroyTextureHandle(void* handle) = 0;
    // Smooth (linear) or aliased (nearest-neighbour) sampling of a texture made here.
    virtual void setTextureSmooth(void* /*handle*/, bool /*smooth*/) {}
    // The largest side of a texture this renderer makes; 0 when it does not say.
    [[nodiscard]] virtual long maxTextureSide() const { return 0; }

    // --- Render targets (render textures); a renderer that has none answers null / false ---
    // A transparent texture of `width` x `height` pixels that can be drawn into.
    virtual void* createRenderTargetHandle(int /*width*/, int /*height*/) { return nullptr; }
    // Makes `target` (a texture with a render-target handle) the target of the following drawing,
    // its design points one to one on its pixels. Targets nest; popTarget returns to the previous.
    virtual bool pushTarget(Texture* /*target*/) { return false; }
    virtual void popTarget() {}
    // The render texture drawing goes to, or null for the window.
    [[nodiscard]] virtual Texture* currentTarget() const { return nullptr; }
    // Fills the whole current target with `color` as given (no blending, clip ignored).
    virtual void clearTarget(Color4F /*color*/) {}
    // Submits everything queued so far, so a target's content is complete when this returns.
    virtual void flush() {}
    // A copy of a target's pixels as an SDL_PIXELFORMAT_RGBA32 surface the caller frees;
    // render-texture pixels come premultiplied. Null `target` reads the screen: the last frame
    // drawn where the renderer keeps its frames. Null where nothing draws.
    virtual SDL_Surface* readPixels(Texture* /*target*/) { return nullptr; }
    // Saves the last frame drawn as a PNG (opaque). False where nothing draws or the write failed.
    virtual bool saveScreenshot(const std::string& /*path*/) { return false; }

    // SDL_RenderGeometry calls the last finished frame needed (batching shows here).
    [[nodiscard]] virtual int drawCallsLastFrame() const { return 0; }
    // What the last finished frame cost (allocations are the director's to count).
    [[nodiscard]] virtual FrameStats lastFrameStats() const { return {}; }
};

} // namespace eng
