#include "engine/render/SdlRenderer.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/platform/Letterbox.h"
#include "engine/render/Coverage.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace eng {
namespace {

// One stretch of a quad side: the part from t0 to t1 (0..1 along the side) shows texture
// coordinates c0 to c1.
struct Span {
    float t0, t1, c0, c1;
};

// SDL refuses texture coordinates outside [0, 1]. A side whose coordinates run from `a` to `b`
// is cut where they cross 0 and 1; the outer parts show the clamped edge (the edge row or column
// stretched), which is what the game's oversized texture rectangles mean.
int spansOf(float a, float b, std::array<Span, 3>& out) {
    if (a >= 0 && a <= 1 && b >= 0 && b <= 1) {
        out[0] = {0, 1, a, b};
        return 1;
    }
    // Parameters where the coordinates cross 0 and 1, in order along the side.
    std::array<float, 4> cuts{0, 1, 1, 1};
    int n = 1;
    if (a != b)
        for (float edge : {0.0f, 1.0f}) {
            const float t = (edge - a) / (b - a);
            if (t > 0 && t < 1) cuts[static_cast<size_t>(n++)] = t;
        }
    if (n == 3 && cuts[1] > cuts[2]) std::swap(cuts[1], cuts[2]);
    cuts[static_cast<size_t>(n)] = 1;
    auto at = [a, b](float t) { return std::clamp(a + (b - a) * t, 0.0f, 1.0f); };
    for (int i = 0; i < n; ++i) {
        const float t0 = cuts[static_cast<size_t>(i)], t1 = cuts[static_cast<size_t>(i) + 1];
        out[static_cast<size_t>(i)] = {t0, t1, at(t0), at(t1)};
    }
    return n;
}

// Maps design points (y up) to pixels (y down), so the y scale is negative and the origin moves
// down by the pixel height. With a 640 x 1136 design on 320 x 568 pixels, y = 0 lands on 568 and y
// = 1136 on 0. A design side of zero or less falls back to a scale of 1.
Affine projectionOf(float designW, float designH, int pixelsW, int pixelsH) {
    const float sx = designW > 0 ? static_cast<float>(pixelsW) / designW : 1;
    const float sy = designH > 0 ? static_cast<float>(pixelsH) / designH : 1;
    return {sx, 0, 0, -sy, 0, static_cast<float>(pixelsH)};
}

// The built-in mode a renderer without composed modes can use for a pair, if any.
bool builtInModeFor(BlendFunc b, SDL_BlendMode& mode) {
    using namespace gl;
    // SDL's blend mode multiplies the source colour by its alpha, so a premultiplied source (kOne)
    // is only approximated here: colour 0.5 at alpha 0.5 adds 0.25 instead of 0.5.
    if (b.dst == kOneMinusSrcAlpha && (b.src == kSrcAlpha || b.src == kOne))
        mode = SDL_BLENDMODE_BLEND;
    else if (b.dst == kOne && (b.src == kSrcAlpha || b.src == kOne))
        mode = SDL_BLENDMODE_ADD;
    else if (b.src == kOne && b.dst == kZero)
        mode = SDL_BLENDMODE_NONE;
    else if ((b.src == kZero && b.dst == kSrcColor) || (b.src == kDstColor && b.dst == kZero))
        mode = SDL_BLENDMODE_MOD;
    else
        return false;
    return true;
}

// True where a quad of this colour and blend leaves its target as it was: what it adds is zero
// and what it keeps of the target is all of it.
bool drawsNothing(Color4B c, BlendFunc b) {
    using namespace gl;
    if (b.dst != kOne && b.dst != kOneMinusSrcAlpha) return false;
    if (b.src == kZero && b.dst == kOne) return true;
    // The quad's colour multiplies each texel, so alpha 0 makes the whole source transparent and
    // ONE_MINUS_SRC_ALPHA keeps the target in full. With a source factor of ONE the colour
    // channels are still added, so they must be zero as well.
    if (c.a != 0) return false;
    return b.src == kSrcAlpha || b.src == kZero || (c.r == 0 && c.g == 0 && c.b == 0);
}

// Cuts `uv` to the texels that can show under `b` and `rect` to the part of it that shows them
// (mirroring as drawn). False when nothing can show.
bool trimToShownTexels(const Texture& t, BlendFunc b, bool flipX, bool flipY, Rect& rect, Rect& uv) {
    using namespace gl;
    // Only where a texel that adds nothing also keeps the target as it was.
    if (b.dst != kOne && b.dst != kOneMinusSrcAlpha) return true;
    // With SRC_ALPHA or ZERO as the source factor, a texel of zero alpha adds nothing whatever its
    // colour. With other factors its colour still counts, so the texture is asked a different
    // question.
    const Texture::ShownTexels* shown = t.shownTexels(b.src == kSrcAlpha || b.src == kZero);
    if (!shown) return true;
    if (shown->empty()) return false;
    const float u0 = uv.minX(), u1 = uv.maxX(), v0 = uv.minY(), v1 = uv.maxY();
    if (!(u1 > u0) || !(v1 > v0)) return true;
    const float nu0 = std::max(u0, shown->u0), nu1 = std::min(u1, shown->u1);
    const float nv0 = std::max(v0, shown->v0), nv1 = std::min(v1, shown->v1);
    if (!(nu0 < nu1) || !(nv0 < nv1)) return false;
    if (nu0 == u0 && nu1 == u1 && nv0 == v0 && nv1 == v1) return true;
    // The kept texels as fractions of the original uv, applied to the rectangle in the same
    // proportion. Example: uv 0 to 1 cut to 0.25 to 0.5 on a rectangle from x = 0 to 200 leaves x
    // = 50 to 100, or 100 to 150 when flipped in x.
    const float fx0 = (nu0 - u0) / (u1 - u0), fx1 = (nu1 - u0) / (u1 - u0);
    const float fy0 = (nv0 - v0) / (v1 - v0), fy1 = (nv1 - v0) / (v1 - v0);
    const float w = rect.size.width, h = rect.size.height;
    const float x0 = flipX ? rect.maxX() - fx1 * w : rect.minX() + fx0 * w;
    const float x1 = flipX ? rect.maxX() - fx0 * w : rect.minX() + fx1 * w;
    // The picture's top (v0) is the rectangle's top edge unless mirrored upside down.
    const float y0 = flipY ? rect.minY() + fy0 * h : rect.maxY() - fy1 * h;
    const float y1 = flipY ? rect.minY() + fy1 * h : rect.maxY() - fy0 * h;
    rect = {x0, y0, x1 - x0, y1 - y0};
    uv = {nu0, nv0, nu1 - nu0, nv1 - nv0};
    return true;
}

bool nearWhole(float v) {
    return std::abs(v - std::round(v)) < 1e-3f;
}

// True where every pixel centre of the quad lands on a texel centre (axis-aligned, one texel a
// pixel, whole-pixel corners): nearest sampling then shows exactly what linear sampling shows,
// for less work.
bool texelsOneToOne(const Affine& m, const Rect& rect, const Rect& uv, const Texture& t) {
    if (std::abs(m.b) > 1e-6f || std::abs(m.c) > 1e-6f) return false;
    const float tw = static_cast<float>(t.getPixelsWide()), th = static_cast<float>(t.getPixelsHigh());
    const float texelsX = std::abs(uv.size.width * tw), texelsY = std::abs(uv.size.height * th);
    const float pixelsX = std::abs(m.a * rect.size.width), pixelsY = std::abs(m.d * rect.size.height);
    // Compares sizes on both axes: 64 texels drawn over 64 pixels pass, while 64 texels over 128
    // pixels need linear sampling and fail.
    if (std::abs(texelsX - pixelsX) > 1e-3f || std::abs(texelsY - pixelsY) > 1e-3f) return false;
    const Vec2 corner = m.apply(rect.origin);
    return nearWhole(corner.x) && nearWhole(corner.y) && nearWhole(uv.minX() * tw) &&
           nearWhole(uv.minY() * th);
}

// A quad that replaces every pixel under it: opaque colour, and a blend that keeps nothing of
// the target where the source is opaque.
bool replacesTarget(Color4B c, BlendFunc b) {
    return c.a == 255 && b.hidesWhereOpaque();
}

// Clamps before scaling, then rounds to nearest: 0.5 gives 127.5 and so 128, and 1.7 gives 255.
Uint8 toByte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

} // namespace

// Tries an accelerated renderer first, then one without that demand; both must support render
// targets, which render textures and the kept frame need. Returns null when both attempts fail,
// and the caller then has no renderer. The SdlRenderer made here takes over the SDL renderer and
// destroys it.
std::unique_ptr<SdlRenderer> SdlRenderer::create(SDL_Window* window, bool vsync) {
    // Must be set before the renderer exists; SDL then keeps its own state changes in one queue.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Uint32 pace = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* r =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | pace);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE | pace);
    if (!r) {
        logLine(std::string("no SDL renderer for the window (") + SDL_GetError() +
                "); the game runs without drawing");
        return nullptr;
    }
    return std::make_unique<SdlRenderer>(r);
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : sdl_(renderer) {
    // A probe tells whether this backend composes blend modes (GL does, software does not).
    const SDL_BlendMode erase = blendModes_.modeFor({gl::kZero, gl::kOneMinusSrcAlpha});
    if (SDL_Texture* probe =
            SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1)) {
        customBlending_ = SDL_SetTextureBlendMode(probe, erase) == 0;
        SDL_DestroyTexture(probe);
    }
    if (!customBlending_)
        logLine(
            std::string("the SDL renderer \"") + backendName() +
            "\" cannot compose blend modes: erasing and masking draw nothing, premultiplied pictures blend "
            "approximately (run with a GL renderer for true pictures)");
    SDL_GetRendererOutputSize(sdl_, &frameWidth_, &frameHeight_);
    // The entry for the window must exist before refreshFrameTarget, which writes to targets_[0].
    // It stays at the bottom of the stack for the renderer's whole life.
    targets_.push_back({});
    refreshFrameTarget();
    bindTarget(targets_[0]);
    // Room for 1024 quads, at 4 vertices and 6 indices each, before the buffers have to grow.
    vertices_.reserve(4096);
    indices_.reserve(6144);
}

SdlRenderer::~SdlRenderer() {
    if (Director::get().getRenderer() == this) Director::get().setRenderer(nullptr);
    Texture::forgetHandles([this](void* h) { return made_.contains(h); });
    // SDL frees every texture it made with the renderer.
    if (windowPixels_) SDL_FreeSurface(windowPixels_);
    SDL_DestroyRenderer(sdl_);
}

const char* SdlRenderer::backendName() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(sdl_, &info) == 0 && info.name ? info.name : "unknown";
}

long SdlRenderer::maxTextureSide() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(sdl_, &info) != 0) return 0;
    // Zero where the backend sets no limit.
    return std::min(info.max_texture_width, info.max_texture_height);
}

// Does nothing when the size is unchanged, which matters because beginFrame calls it for each
// frame. A kept frame texture has to match the size and is made anew; drawing straight to the
// window needs only its projection refreshed.
void SdlRenderer::setFrameSize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == frameWidth_ && height == frameHeight_) return;
    flushBatch();
    frameWidth_ = width;
    frameHeight_ = height;
    if (keepFrame_)
        makeFrameTexture();
    else
        refreshFrameTarget();
}

void SdlRenderer::setKeepFrame(bool keep) {
    if (keep == keepFrame_) return;
    flushBatch();
    keepFrame_ = keep;
    if (keep) {
        makeFrameTexture();
    } else {
        if (frame_) SDL_DestroyTexture(frame_);
        frame_ = nullptr;
        refreshFrameTarget();
        // With a render texture on top of the stack its binding has to stay; targets_[0] is then
        // bound when popTarget returns to it.
        if (targets_.size() == 1) bindTarget(targets_[0]);
    }
}

// Replaces the texture that frames are drawn into when they are kept. Callers flush first, because
// queued vertices were mapped for the old target. If SDL cannot make the texture, frame_ is null
// and refreshFrameTarget falls back to the window.
void SdlRenderer::makeFrameTexture() {
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ =
        SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, frameWidth_, frameHeight_);
    if (!frame_)
        logLine(std::string("no frame texture (") + SDL_GetError() + "); drawing straight to the window");
    else
        SDL_SetTextureScaleMode(frame_, SDL_ScaleModeLinear);
    refreshFrameTarget();
    if (targets_.size() == 1) bindTarget(targets_[0]);
}

void SdlRenderer::refreshFrameTarget() {
    Target& t = targets_[0];
    t.sdl = frame_;
    t.width = frameWidth_;
    t.height = frameHeight_;
    if (!frame_) {
        // Straight into the window: the frame's box in it, letterboxed as the kept frame would be,
        // so a resized window shows the same picture either way.
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(sdl_, &ow, &oh);
        windowBox_ = letterboxIn(ow, oh);
        t.width = std::max(1, windowBox_.w);
        t.height = std::max(1, windowBox_.h);
    }
    const Size design = Director::get().getWinSize();
    t.projection = projectionOf(design.width, design.height, t.width, t.height);
}

SDL_Rect SdlRenderer::letterboxIn(int windowWidth, int windowHeight) const {
    const Letterbox box = Letterbox::fit({static_cast<float>(frameWidth_), static_cast<float>(frameHeight_)},
                                         {static_cast<float>(windowWidth), static_cast<float>(windowHeight)});
    return {static_cast<int>(std::lround(box.offset.x)), static_cast<int>(std::lround(box.offset.y)),
            static_cast<int>(std::lround(static_cast<float>(frameWidth_) * box.scale)),
            static_cast<int>(std::lround(static_cast<float>(frameHeight_) * box.scale))};
}

void SdlRenderer::bindTarget(const Target& t) {
    SDL_SetRenderTarget(sdl_, t.sdl);
    // Clips and coordinates count from the viewport's corner.
    if (!t.sdl && !frame_) SDL_RenderSetViewport(sdl_, &windowBox_);
    clippedAway_ = false;
    if (t.clips.empty()) {
        SDL_RenderSetClipRect(sdl_, nullptr);
    } else {
        const SDL_Rect& c = t.clips.back();
        clippedAway_ = c.w <= 0 || c.h <= 0;
        SDL_RenderSetClipRect(sdl_, &c);
    }
}

// --- Frame ---

void SdlRenderer::beginFrame() {
    flushBatch();
    if (targets_.size() > 1) {
        logLine("a render texture was still being drawn into when the frame began; ending it");
        targets_.resize(1);
    }
    // A pushClip left without its popClip ends here instead of cutting the next frame as well.
    targets_[0].clips.clear();
    // The frame is what the director says the screen is (a driver may change it at start-up).
    const Size f = Director::get().getFrameSize();
    setFrameSize(static_cast<int>(std::lround(f.width)), static_cast<int>(std::lround(f.height)));
    refreshFrameTarget();
    bindTarget(targets_[0]);
    stats_.framePixels = static_cast<double>(targets_[0].width) * targets_[0].height;
    // The clear waits for the first drawing on the frame. A quad that hides the whole frame, or a
    // clearTarget, cancels it; otherwise clearFrameIfPending carries it out before anything is
    // queued for the frame.
    clearPending_ = true;
}

// Clears the frame to opaque black if that is still due. It may run while a render texture is the
// current target, so it flushes that target's queue first, switches to targets_[0] for the clear,
// and then binds the top of the stack again.
void SdlRenderer::clearFrameIfPending() {
    if (!clearPending_) return;
    clearPending_ = false;
    stats_.cleared = true;
    flushBatch();
    SDL_SetRenderTarget(sdl_, targets_[0].sdl);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    bindTarget(targets_.back());
}

void SdlRenderer::endFrame() {
    clearFrameIfPending();
    flushBatch();
    lastStats_ = stats_;
    stats_ = {};
    // Letterboxed: the frame as large as the window takes it, never stretched, plain bars beside.
    SDL_SetRenderTarget(sdl_, nullptr);
    SDL_RenderSetViewport(sdl_, nullptr);
    SDL_RenderSetClipRect(sdl_, nullptr);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(sdl_, &ow, &oh);
    const SDL_Rect box = frame_ ? letterboxIn(ow, oh) : windowBox_;
    fillBars(box, ow, oh);
    if (frame_) {
        SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(sdl_, frame_, nullptr, &box);
    }
    if (windowCapture_) captureWindow(ow, oh);
    SDL_RenderPresent(sdl_);
    bindTarget(targets_.back());
}

// The frame drawn straight to the window may skip its clear (an opaque picture covers it), and a
// presented window keeps nothing: the bars are filled every frame.
void SdlRenderer::fillBars(const SDL_Rect& box, int windowWidth, int windowHeight) {
    const SDL_Rect bars[] = {{0, 0, windowWidth, box.y},
                             {0, box.y + box.h, windowWidth, windowHeight - box.y - box.h},
                             {0, box.y, box.x, box.h},
                             {box.x + box.w, box.y, windowWidth - box.x - box.w, box.h}};
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(sdl_, &bar);
}

void SdlRenderer::setWindowCapture(bool capture) {
    windowCapture_ = capture;
    if (!capture && windowPixels_) {
        SDL_FreeSurface(windowPixels_);
        windowPixels_ = nullptr;
    }
}

void SdlRenderer::captureWindow(int windowWidth, int windowHeight) {
    if (windowPixels_ && (windowPixels_->w != windowWidth || windowPixels_->h != windowHeight)) {
        SDL_FreeSurface(windowPixels_);
        windowPixels_ = nullptr;
    }
    if (!windowPixels_)
        windowPixels_ =
            SDL_CreateRGBSurfaceWithFormat(0, windowWidth, windowHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (windowPixels_ && SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, windowPixels_->pixels,
                                              windowPixels_->pitch) != 0)
        logLine(std::string("cannot read the window back: ") + SDL_GetError());
}

// --- Batching ---

bool SdlRenderer::usable(BlendFunc blend, SDL_BlendMode& mode) {
    // Neighbouring draws often share a blend, so the last answer is kept and spares the search.
    // SDL_BLENDMODE_INVALID is not taken as an answer and leads to a new lookup.
    if (blend == lastBlend_ && lastMode_ != SDL_BLENDMODE_INVALID) {
        mode = lastMode_;
        return true;
    }
    if (customBlending_)
        mode = blendModes_.modeFor(blend);
    else if (!builtInModeFor(blend, mode))
        return false;
    lastBlend_ = blend;
    lastMode_ = mode;
    return true;
}

// Readies the queue for vertices with this texture and blend, flushing when either differs from
// what is queued. False means nothing may be pushed: the clip is empty, or the backend has no mode
// for the blend. Textures in aliased_ ask for nearest sampling whatever the caller passes.
bool SdlRenderer::prepareBatch(SDL_Texture* texture, BlendFunc blend, bool nearest) {
    if (clippedAway_) return false;
    SDL_BlendMode mode;
    if (!usable(blend, mode)) return false;
    if (texture && aliased_.contains(texture)) nearest = true;
    if (texture != batchTexture_ || mode != batchMode_) {
        flushBatch();
        batchTexture_ = texture;
        batchMode_ = mode;
        batchNearest_ = nearest;
    } else {
        // Linear sampling shows one-to-one quads as nearest does: a run samples nearest only
        // while all of it may, and never splits for it.
        batchNearest_ = batchNearest_ && nearest;
    }
    return true;
}

// Hands the queue to SDL as one draw call. Blend mode and sampling belong to the SDL texture and
// not to the vertices, so they are set here, just before use. The vertices are already in pixels
// of the target they were queued for, so this has to run before the target or its clip changes.
void SdlRenderer::flushBatch() {
    // drawTriangles copies its vertices before it knows which triangles remain, so there may be
    // vertices that no index uses; they are dropped without a draw call.
    if (indices_.empty()) {
        vertices_.clear();
        return;
    }
    if (batchTexture_) {
        SDL_SetTextureBlendMode(batchTexture_, batchMode_);
        // Sampling is set on the texture at once, not queued: what SDL still holds of this
        // texture goes out first.
        const SDL_ScaleMode wanted = batchNearest_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
        SDL_ScaleMode current = SDL_ScaleModeLinear;
        if (SDL_GetTextureScaleMode(batchTexture_, &current) == 0 && current != wanted) {
            SDL_RenderFlush(sdl_);
            SDL_SetTextureScaleMode(batchTexture_, wanted);
        }
    } else {
        SDL_SetRenderDrawBlendMode(sdl_, batchMode_);
    }
    SDL_RenderGeometry(sdl_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    ++stats_.drawCalls;
    vertices_.clear();
    indices_.clear();
}

void SdlRenderer::pushVertex(Vec2 pixel, Color4B color, float u, float v) {
    vertices_.push_back({{pixel.x, pixel.y}, {color.r, color.g, color.b, color.a}, {u, v}});
}

void SdlRenderer::pushQuadIndices() {
    // Expects the quad's four corners to have just been pushed in order around its edge. With 8
    // vertices in the queue, first is 4 and the triangles are 4, 5, 6 and 4, 6, 7.
    const int first = static_cast<int>(vertices_.size()) - 4;
    for (int k : {0, 1, 2, 0, 2, 3})
        indices_.push_back(first + k);
}

// --- Drawing ---

bool SdlRenderer::coversFrame(const Affine& rectToPixels, const Rect& rect) const {
    const Target& f = targets_[0];
    if (std::abs(rectToPixels.b) > 1e-6f || std::abs(rectToPixels.c) > 1e-6f || !f.clips.empty())
        return false;
    // Every pixel centre inside.
    const Rect box = rectToPixels.applyRect(rect);
    // Pixel centres lie at 0.5, so an edge may fall short by a quarter pixel and still cover them:
    // on a frame 640 wide, a box from 0.2 to 639.8 passes.
    return box.minX() <= 0.25f && box.minY() <= 0.25f && box.maxX() >= static_cast<float>(f.width) - 0.25f &&
           box.maxY() >= static_cast<float>(f.height) - 0.25f;
}

// Measures how many pixels of a shape lie inside the current target and its clip, and books them
// under the frame or under render textures. Zero tells the caller that the shape cannot be seen.
// It also changes state, widening the drawn box of a render texture, so it is called after
// prepareBatch has accepted the drawing.
double SdlRenderer::cover(const Vec2* corners, int count, BlendFunc blend) {
    const Target& t = targets_.back();
    PixelBox box{0, 0, static_cast<float>(t.width), static_cast<float>(t.height)};
    if (!t.clips.empty()) {
        const SDL_Rect& c = t.clips.back();
        box = {std::max(box.x0, static_cast<float>(c.x)), std::max(box.y0, static_cast<float>(c.y)),
               std::min(box.x1, static_cast<float>(c.x + c.w)),
               std::min(box.y1, static_cast<float>(c.y + c.h))};
    }
    const double pixels = coveredPixels(corners, count, box);
    if (pixels <= 0) return 0;
    if (targets_.size() == 1) {
        stats_.pixelsFilled += pixels;
    } else {
        stats_.targetPixels += pixels;
        // What can now show of the render texture grows by the quad's box (erasing, with
        // nothing added from the source, never grows it).
        if (t.texture && blend.src != gl::kZero) {
            float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
            for (int i = 1; i < count; ++i) {
                x0 = std::min(x0, corners[i].x);
                x1 = std::max(x1, corners[i].x);
                y0 = std::min(y0, corners[i].y);
                y1 = std::max(y1, corners[i].y);
            }
            // Rounds outwards so that partly covered pixels count: a shape from x = 10.2 to 20.5
            // is recorded as 10 to 21. Clipping to the box first keeps the record inside the
            // target.
            t.texture->addDrawnBox(static_cast<int>(std::floor(std::max(x0, box.x0))),
                                   static_cast<int>(std::floor(std::max(y0, box.y0))),
                                   static_cast<int>(std::ceil(std::min(x1, box.x1))),
                                   static_cast<int>(std::ceil(std::min(y1, box.y1))));
        }
    }
    return pixels;
}

// Goes from cheap tests to costly ones: colour and blend, then the texture handle, then trimming
// to visible texels. After that the pending clear is settled, the batch is chosen, and the quad is
// split into up to 3 x 3 pieces where its uv leaves the range 0 to 1. The pieces share one batch.
// With shortcuts_ off, the tests for invisible drawing no longer skip anything.
void SdlRenderer::drawTexturedQuad(Texture* texture, const Affine& nodeToTarget, const Rect& wholeRect,
                                   const Rect& wholeUv, bool flipX, bool flipY, Color4B color,
                                   BlendFunc blend) {
    if (!texture || clippedAway_) return;
    // Before the handle: a picture still decoding need not be waited for to draw nothing.
    if (shortcuts_ && drawsNothing(color, blend)) {
        ++stats_.skipped;
        return;
    }
    auto* sdlTexture = static_cast<SDL_Texture*>(texture->getHandle());
    if (!sdlTexture) return;
    Rect rect = wholeRect, uv = wholeUv;
    if (shortcuts_ && !trimToShownTexels(*texture, blend, flipX, flipY, rect, uv)) {
        ++stats_.skipped;
        return;
    }
    const Affine m = targets_.back().projection * nodeToTarget;
    // The trimmed rectangle is tested, since that is the area drawn. A render texture on top never
    // cancels the clear, because its quads do not touch the frame.
    if (targets_.size() == 1 && clearPending_ && shortcuts_) {
        // A first quad that hides the whole frame makes its clear pointless.
        if (coversFrame(m, rect) && texture->isOpaque() && replacesTarget(color, blend))
            clearPending_ = false;
    }
    if (targets_.size() == 1) clearFrameIfPending();
    // Judged on the whole quad: trimming cuts rect and uv in the same proportion, so texels fall
    // on the same pixels before and after it.
    const bool nearest = shortcuts_ && texelsOneToOne(m, wholeRect, wholeUv, *texture);
    if (!prepareBatch(sdlTexture, blend, nearest)) return;
    // Mirroring only swaps the ends of the texture range. The corners keep their places, and
    // spansOf accepts a range that runs backwards.
    float u0 = uv.minX(), u1 = uv.maxX(), v0 = uv.minY(), v1 = uv.maxY();
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    std::array<Span, 3> xs{}, ys{};
    const int nx = spansOf(u0, u1, xs), ny = spansOf(v0, v1, ys);
    const float w = rect.size.width, h = rect.size.height;
    // Across: left to right is u0 to u1. Down: the picture's top (v0) is the rectangle's top edge.
    for (int j = 0; j < ny; ++j) {
        const Span& sy = ys[static_cast<size_t>(j)];
        const float top = rect.maxY() - sy.t0 * h, bottom = rect.maxY() - sy.t1 * h;
        for (int i = 0; i < nx; ++i) {
            const Span& sx = xs[static_cast<size_t>(i)];
            const float left = rect.minX() + sx.t0 * w, right = rect.minX() + sx.t1 * w;
            const Vec2 corners[4] = {m.apply({left, top}), m.apply({right, top}), m.apply({right, bottom}),
                                     m.apply({left, bottom})};
            // Tested for each piece, so a large quad partly outside the target still queues the
            // pieces that can be seen.
            if (cover(corners, 4, blend) <= 0 && shortcuts_) {
                ++stats_.skipped;
                continue;
            }
            ++stats_.quads;
            pushVertex(corners[0], color, sx.c0, sy.c0);
            pushVertex(corners[1], color, sx.c1, sy.c0);
            pushVertex(corners[2], color, sx.c1, sy.c1);
            pushVertex(corners[3], color, sx.c0, sy.c1);
            pushQuadIndices();
        }
    }
}

// The same path as a textured quad without trimming or splitting, as there are no texels to look
// at. The null texture forms a batch of its own, whose blend mode flushBatch sets on the renderer
// instead of on a texture.
void SdlRenderer::drawSolidRect(const Affine& nodeToTarget, const Rect& rect, Color4B color,
                                BlendFunc blend) {
    if (clippedAway_) return;
    if (shortcuts_ && drawsNothing(color, blend)) {
        ++stats_.skipped;
        return;
    }
    const Affine m = targets_.back().projection * nodeToTarget;
    const Vec2 corners[4] = {m.apply({rect.minX(), rect.maxY()}), m.apply({rect.maxX(), rect.maxY()}),
                             m.apply({rect.maxX(), rect.minY()}), m.apply({rect.minX(), rect.minY()})};
    if (targets_.size() == 1 && clearPending_ && shortcuts_) {
        if (coversFrame(m, rect) && replacesTarget(color, blend)) clearPending_ = false;
    }
    if (targets_.size() == 1) clearFrameIfPending();
    if (!prepareBatch(nullptr, blend)) return;
    if (cover(corners, 4, blend) <= 0 && shortcuts_) {
        ++stats_.skipped;
        return;
    }
    ++stats_.quads;
    for (const Vec2& c : corners)
        pushVertex(c, color, 0, 0);
    pushQuadIndices();
}

// Queues a mesh whose vertices are already in target space, so the projection alone is applied.
// Texture coordinates are clamped at each vertex and not split as for quads. All vertices are
// copied once and each triangle is then tested by itself; leaving one out omits its indices and
// keeps the numbering of the others intact.
void SdlRenderer::drawTriangles(Texture* texture, const Vertex* vertices, size_t vertexCount,
                                const int* indices, size_t indexCount, BlendFunc blend) {
    SDL_Texture* sdlTexture = texture ? static_cast<SDL_Texture*>(texture->getHandle()) : nullptr;
    if ((texture && !sdlTexture) || vertexCount == 0 || clippedAway_) return;
    if (targets_.size() == 1) clearFrameIfPending();
    if (!prepareBatch(sdlTexture, blend)) return;
    const Affine& m = targets_.back().projection;
    // The batch may already hold other shapes, so the mesh's indices are shifted by this count:
    // with 8 vertices queued, index 2 becomes 10.
    const int first = static_cast<int>(vertices_.size());
    for (size_t i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        pushVertex(m.apply(v.pos), v.color, std::clamp(v.uv.x, 0.0f, 1.0f), std::clamp(v.uv.y, 0.0f, 1.0f));
    }
    int triangles = 0;
    for (size_t i = 0; i + 2 < indexCount; i += 3) {
        const int k[3] = {indices[i], indices[i + 1], indices[i + 2]};
        bool valid = true;
        // A bad index would read past the copy.
        for (int idx : k)
            valid = valid && idx >= 0 && static_cast<size_t>(idx) < vertexCount;
        if (!valid) continue;
        // This pointer stays valid through the triangle loop because only indices_ grows there;
        // pushing a vertex could move the buffer.
        const SDL_Vertex* base = vertices_.data() + first;
        const Vec2 corners[3] = {{base[k[0]].position.x, base[k[0]].position.y},
                                 {base[k[1]].position.x, base[k[1]].position.y},
                                 {base[k[2]].position.x, base[k[2]].position.y}};
        // The colour is blended between a triangle's corners, so a triangle is left out only if
        // all three corners add nothing.
        auto nothing = [&](int idx) {
            const SDL_Color& c = base[idx].color;
            return drawsNothing({c.r, c.g, c.b, c.a}, blend);
        };
        if (shortcuts_ && nothing(k[0]) && nothing(k[1]) && nothing(k[2])) {
            ++stats_.skipped;
            continue;
        }
        if (cover(corners, 3, blend) <= 0 && shortcuts_) {
            ++stats_.skipped;
            continue;
        }
        ++triangles;
        for (int idx : k)
            indices_.push_back(first + idx);
    }
    // Two triangles count as one quad, rounded up: 3 triangles add 2.
    stats_.quads += (triangles + 1) / 2;
}

// --- Clipping ---

void SdlRenderer::pushClip(const Affine& nodeToTarget, const Rect& rect) {
    // What is queued was drawn under the old clip and has to go out before the new one is set.
    flushBatch();
    Target& t = targets_.back();
    const Rect box = (t.projection * nodeToTarget).applyRect(rect);
    // Cut to the target first, so a clip reaching far past it stays within int.
    const auto pixel = [](float v, int size) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, static_cast<float>(size))));
    };
    // Example: on a target 640 wide, a box from -20.4 to 700 becomes 0 to 640. One lying wholly
    // beyond an edge collapses to zero width.
    const int x0 = pixel(box.minX(), t.width), y0 = pixel(box.minY(), t.height);
    const int x1 = pixel(box.maxX(), t.width), y1 = pixel(box.maxY(), t.height);
    SDL_Rect clip{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    // A nested clip can only shrink the visible area. Without an overlap an empty clip is still
    // pushed, so that the matching popClip removes this entry and not the outer one.
    if (!t.clips.empty()) {
        SDL_Rect inner{};
        if (!SDL_IntersectRect(&clip, &t.clips.back(), &inner)) inner = {0, 0, 0, 0};
        clip = inner;
    }
    t.clips.push_back(clip);
    bindTarget(t);
}

// Restores the outer clip, or no clip when the last one goes. A pop without a push leaves the list
// empty and does no harm to the stack.
void SdlRenderer::popClip() {
    flushBatch();
    Target& t = targets_.back();
    if (!t.clips.empty()) t.clips.pop_back();
    bindTarget(t);
}

// --- Textures ---

void* SdlRenderer::createTextureHandle(SDL_Surface* surface) {
    if (!surface) return nullptr;
    // Every picture goes up in the render targets' own format: SDL's GLES2 renderer (WebGL in
    // the browser) picks its shader by the texture's format against the target's, and an RGB
    // JPEG drawn into an RGBA render texture came out transparent, a PNG's alpha taken as opaque.
    SDL_Surface* converted = nullptr;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        if (converted) surface = converted;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(sdl_, surface);
    if (converted) SDL_FreeSurface(converted);
    if (!t) {
        logLine(std::string("cannot make a GPU texture of a ") + std::to_string(surface->w) + " x " +
                std::to_string(surface->h) + " picture: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    made_.insert(t);
    ++stats_.uploads;
    return t;
}

// Ignores handles this renderer did not make or has already destroyed, null included.
void SdlRenderer::destroyTextureHandle(void* handle) {
    if (!made_.contains(handle)) return;
    // Queued vertices still refer to this texture, so they are drawn before it goes.
    if (handle == batchTexture_) flushBatch();
    for (const Target& t : targets_)
        if (t.sdl == handle) return; // being drawn into: kept until the renderer goes
    made_.erase(handle);
    aliased_.erase(handle);
    SDL_DestroyTexture(static_cast<SDL_Texture*>(handle));
}

void SdlRenderer::setTextureSmooth(void* handle, bool smooth) {
    if (!made_.contains(handle)) return;
    // Queued drawing keeps the sampling it was queued with.
    flush();
    // The choice has to be remembered in aliased_ as well as set on the texture: flushBatch picks
    // a scale mode for every textured batch, and without the entry it could turn the texture back
    // to linear.
    if (smooth)
        aliased_.erase(handle);
    else
        aliased_.insert(handle);
    SDL_SetTextureScaleMode(static_cast<SDL_Texture*>(handle),
                            smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

// --- Render targets ---

void* SdlRenderer::createRenderTargetHandle(int width, int height) {
    SDL_Texture* t = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                       std::max(1, width), std::max(1, height));
    if (!t) {
        logLine(std::string("cannot make a render texture of ") + std::to_string(width) + " x " +
                std::to_string(height) + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    made_.insert(t);
    // A new target holds whatever the GPU had there: start transparent.
    flushBatch();
    // Clearing needs the new texture as SDL's target for a moment. It is never put on targets_, so
    // binding the top of the stack afterwards restores both the old target and its clip.
    SDL_SetRenderTarget(sdl_, t);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 0);
    SDL_RenderClear(sdl_);
    bindTarget(targets_.back());
    return t;
}

// Puts a render texture on top of the stack. Handles of other renderers and textures that were not
// made as targets are refused before anything changes, so after false the caller must not call
// popTarget. The new entry starts without clips: a clip on the window does not cut what is drawn
// into the texture, and it applies again after popTarget.
bool SdlRenderer::pushTarget(Texture* target) {
    if (!target || !made_.contains(target->getHandle())) return false;
    auto* sdlTexture = static_cast<SDL_Texture*>(target->getHandle());
    int access = 0, w = 0, h = 0;
    if (SDL_QueryTexture(sdlTexture, nullptr, &access, &w, &h) != 0 || access != SDL_TEXTUREACCESS_TARGET)
        return false;
    flushBatch();
    Target t;
    t.texture = target;
    t.sdl = sdlTexture;
    t.width = w;
    t.height = h;
    t.projection = projectionOf(static_cast<float>(w), static_cast<float>(h), w, h);
    targets_.push_back(t);
    bindTarget(targets_.back());
    return true;
}

void SdlRenderer::popTarget() {
    // The frame's own entry is never popped, since the drawing code relies on targets_ not being
    // empty.
    if (targets_.size() <= 1) return;
    flushBatch();
    targets_.pop_back();
    bindTarget(targets_.back());
}

void SdlRenderer::clearTarget(Color4F color) {
    // This fill replaces every pixel of the frame, so a clear still due would be wasted, and if
    // done later it would wipe the fill.
    if (targets_.size() == 1) clearPending_ = false;
    if (Texture* t = targets_.back().texture) {
        // Compares the bytes that will be stored, not the floats: 0.001 rounds to 0 and counts as
        // transparent. For other colours the record of shown texels is dropped, because the fill
        // can make the whole texture visible.
        if (toByte(color.r) == 0 && toByte(color.g) == 0 && toByte(color.b) == 0 && toByte(color.a) == 0)
            t->setAllTransparent();
        else
            t->forgetShownTexels();
    }
    // Drawing queued before the clear has to reach SDL before it; sent later, it would appear on
    // top of the new colour.
    flushBatch();
    SDL_SetRenderDrawColor(sdl_, toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a));
    SDL_RenderClear(sdl_);
}

// Two queues are emptied in turn: the batch kept here goes to SDL, then SDL's own command queue
// goes to the backend.
void SdlRenderer::flush() {
    flushBatch();
    SDL_RenderFlush(sdl_);
}

SDL_Surface* SdlRenderer::readPixels(Texture* target) {
    if (!target) clearFrameIfPending();
    SDL_Texture* source = frame_;
    int w = targets_[0].width, h = targets_[0].height;
    if (target) {
        if (!made_.contains(target->getHandle())) return nullptr;
        source = static_cast<SDL_Texture*>(target->getHandle());
        int access = 0;
        if (SDL_QueryTexture(source, nullptr, &access, &w, &h) != 0 || access != SDL_TEXTUREACCESS_TARGET)
            return nullptr;
    }
    flushBatch();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (s) {
        SDL_SetRenderTarget(sdl_, source);
        if (!source) SDL_RenderSetViewport(sdl_, &windowBox_);
        SDL_RenderSetClipRect(sdl_, nullptr);
        if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
            logLine(std::string("cannot read the picture back from the GPU: ") + SDL_GetError());
            SDL_FreeSurface(s);
            s = nullptr;
        }
    }
    bindTarget(targets_.back());
    return s;
}

bool SdlRenderer::saveScreenshot(const std::string& path) {
    if (!frame_) {
        logLine("no screenshot " + path + ": the renderer does not keep its frames (setKeepFrame)");
        return false;
    }
    SDL_Surface* s = readPixels(nullptr);
    if (!s) return false;
    // RGBA32 keeps alpha in the fourth byte of each pixel; setting it to 255 makes the picture
    // opaque whatever alpha blending left in the frame. Rows are stepped by pitch, which may be
    // larger than width * 4.
    for (int y = 0; y < s->h; ++y) {
        auto* px = static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
        for (int x = 0; x < s->w; ++x)
            px[x * 4 + 3] = 255;
    }
    const bool ok = savePngAtomically(s, path);
    SDL_FreeSurface(s);
    if (!ok) logLine("cannot save the screenshot " + path);
    return ok;
}

} // namespace eng
