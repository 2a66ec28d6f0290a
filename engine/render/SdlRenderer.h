#pragma once
// The renderer over SDL_Renderer. Quads and triangles are queued as vertices; consecutive ones
// with the same texture and blend mode go to the GPU in one SDL_RenderGeometry call, and the
// queue is submitted whenever the texture, blend, target or clip changes and at the frame's end.
//
// The screen is the design canvas stretched onto the frame (exact fit, y up). By default it is
// drawn straight into the window. Keeping the frame draws it into a frame texture of the frame
// size instead, which the window then shows stretched to its own size: the last frame can then
// be read back at any time (screenshots), at the size the game sees, whatever the desktop zoom.
// That costs a full-window copy per frame (about a millisecond on a software GPU), so drivers
// turn it on where screenshots are wanted (tests, scripted runs, --shot).
//
// Lifetime: the renderer owns every GPU texture it made. When it goes it takes itself off the
// director first, and every texture still alive forgets its handle and draws nothing; destroying
// such a texture later is safe.

#include "engine/render/Renderer.h"
#include "engine/render/SdlBlendModes.h"

#include <SDL.h>
#include <memory>
#include <unordered_set>
#include <vector>

namespace eng {

class SdlRenderer final : public Renderer {
  public:
    // A renderer for `window`: a GPU one where SDL has it, else SDL's software one (which cannot
    // erase or mask: that is logged once). Null, with one log line, when SDL gives none.
    static std::unique_ptr<SdlRenderer> create(SDL_Window* window, bool vsync);
    // Takes ownership of `renderer`.
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // The frame the game is drawn at, in pixels; each frame follows the director's frame size.
    void setFrameSize(int width, int height);
    // See above. Off by default.
    void setKeepFrame(bool keep);
    [[nodiscard]] bool keepsFrame() const { return frame_ != nullptr; }
    // Reads the whole window (bars and all) back before every present, for tests that look at
    // what a resized window shows; windowPixels() is the last one (null before the first).
    void setWindowCapture(bool capture);
    [[nodiscard]] const SDL_Surface* windowPixels() const { return windowPixels_; }
    [[nodiscard]] SDL_Renderer* sdl() const { return sdl_; }
    // SDL's name of the backend ("opengl", "opengles2", "software", ...).
    [[nodiscard]] const char* backendName() const;
    [[nodiscard]] bool supportsCustomBlending() const { return customBlending_; }
    // The savings that must not change a pixel: leaving out what cannot show, drawing only the
    // texels that can, nearest sampling where it shows the same, no clear under an opaque first
    // quad. On by default; off draws everything as given (tests compare both, benches the cost).
    void setShortcuts(bool on) { shortcuts_ = on; }
    [[nodiscard]] bool shortcuts() const { return shortcuts_; }

    // --- Renderer ---
    void beginFrame() override;
    void endFrame() override;
    void drawTexturedQuad(Texture* texture, const Affine& nodeToTarget, const Rect& rect, const Rect& uv,
                          bool flipX, bool flipY, Color4B color, BlendFunc blend) override;
    void drawSolidRect(const Affine& nodeToTarget, const Rect& rect, Color4B color, BlendFunc blend) override;
    void drawTriangles(Texture* texture, const Vertex* vertices, size_t vertexCount, const int* indices,
                       size_t indexCount, BlendFunc blend) override;
    void pushClip(const Affine& nodeToTarget, const Rect& rect) override;
    void popClip() override;
    void* createTextureHandle(SDL_Surface* surface) override;
    void destroyTextureHandle(void* handle) override;
    void setTextureSmooth(void* handle, bool smooth) override;
    [[nodiscard]] long maxTextureSide() const override;

    void* createRenderTargetHandle(int width, int height) override;
    bool pushTarget(Texture* target) override;
    void popTarget() override;
    [[nodiscard]] Texture* currentTarget() const override { return targets_.back().texture; }
    void clearTarget(Color4F color) override;
    void flush() override;
    SDL_Surface* readPixels(Texture* target) override;
    bool saveScreenshot(const std::string& path) override;
    [[nodiscard]] int drawCallsLastFrame() const override { return lastStats_.drawCalls; }
    [[nodiscard]] FrameStats lastFrameStats() const override { return lastStats_; }

  private:
    // Where drawing goes: a render texture, or the frame (texture null).
    struct Target {
        Texture* texture = nullptr;
        SDL_Texture* sdl = nullptr;
        int width = 0, height = 0;
        Affine projection; // design points of the target to its pixels (y down)
        std::vector<SDL_Rect> clips;
    };

    void makeFrameTexture();
    void refreshFrameTarget();
    void bindTarget(const Target& t);
    [[nodiscard]] bool usable(BlendFunc blend, SDL_BlendMode& mode);
    // Starts a new run unless the texture and mode continue the current one.
    bool prepareBatch(SDL_Texture* texture, BlendFunc blend, bool nearest = false);
    void flushBatch();
    void pushVertex(Vec2 pixel, Color4B color, float u, float v);
    void pushQuadIndices();
    // The pixels of the current target a quad with these corners covers (0: leave it out), counted
    // into the frame statistics; a render texture drawn into keeps the box of what can show.
    double cover(const Vec2* corners, int count, BlendFunc blend);
    // The quad `rect` under `rectToPixels` holds every pixel of the frame (axis-aligned, no clip).
    [[nodiscard]] bool coversFrame(const Affine& rectToPixels, const Rect& rect) const;
    // The frame's clear, put off until the first drawing shows whether anything would show of it.
    void clearFrameIfPending();
    // Where the frame sits, letterboxed, in a window of this many pixels.
    [[nodiscard]] SDL_Rect letterboxIn(int windowWidth, int windowHeight) const;
    void fillBars(const SDL_Rect& box, int windowWidth, int windowHeight);
    void captureWindow(int windowWidth, int windowHeight);

    SDL_Renderer* sdl_;
    SDL_Texture* frame_ = nullptr;
    int frameWidth_ = 1, frameHeight_ = 1;
    bool keepFrame_ = false;
    // The frame's box in the window when it is drawn there straight (no kept frame).
    SDL_Rect windowBox_{0, 0, 1, 1};
    bool windowCapture_ = false;
    SDL_Surface* windowPixels_ = nullptr;
    bool customBlending_ = false;
    SdlBlendModes blendModes_;
    std::unordered_set<void*> made_;

    std::vector<Target> targets_; // [0] is the frame

    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Texture* batchTexture_ = nullptr;
    SDL_BlendMode batchMode_ = SDL_BLENDMODE_INVALID;
    BlendFunc lastBlend_;
    SDL_BlendMode lastMode_ = SDL_BLENDMODE_INVALID;
    bool batchNearest_ = false;
    bool clippedAway_ = false;
    // Textures the game asked to be sampled aliased, always.
    std::unordered_set<void*> aliased_;
    bool clearPending_ = false;
    bool shortcuts_ = true;

    FrameStats stats_;
    FrameStats lastStats_;
};

} // namespace eng
