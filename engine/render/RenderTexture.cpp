/*
 * Pairs a texture that can be drawn into with a child sprite that shows it as part of the scene.
 * Drawing passes through begin, which pushes the texture as the renderer's target, and end, which
 * pops it; draw and clear open and close that bracket themselves when none is open. The flag
 * drawing_ is set only when the push succeeded, so without a renderer the drawing calls simply
 * return.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Scales the colour by its clamped alpha, the form the texture keeps its content in: (1, 0.5, 0,
// 0.5) becomes (0.5, 0.25, 0, 0.5).
Color4F premultiplied(Color4F c) {
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    return {c.r * a, c.g * a, c.b * a, a};
}

} // namespace

Ptr<RenderTexture> RenderTexture::create() {
    const Size win = Director::get().getWinSize();
    return create(static_cast<int>(win.width), static_cast<int>(win.height));
}

Ptr<RenderTexture> RenderTexture::create(int width, int height) {
    return make<RenderTexture>(width, height);
}

// Sides below 1 become 1. Without a renderer the handle stays null, and drawingRenderer makes one
// at the first begin that finds a renderer.
RenderTexture::RenderTexture(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    void* handle = nullptr;
    if (Renderer* r = Director::get().getRenderer()) handle = r->createRenderTargetHandle(width, height);
    texture_ = make<Texture>("render texture " + std::to_string(width) + "x" + std::to_string(height), width,
                             height, handle, true);
    // A new target starts transparent; the renderer keeps track of what is drawn into it.
    texture_->setAllTransparent();
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(texture_->getContentSize());
    sprite_ = Sprite::createWithTexture(texture_);
    sprite_->setPosition({static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f});
    addChild(sprite_);
}

// The renderer's target stack holds a raw pointer to the texture, so an open bracket must be
// closed while texture_ still lives.
RenderTexture::~RenderTexture() {
    if (drawing_) end();
}

Renderer* RenderTexture::drawingRenderer() {
    Renderer* r = Director::get().getRenderer();
    if (!r) return nullptr;
    if (!texture_->getHandle()) {
        void* handle = r->createRenderTargetHandle(texture_->getPixelsWide(), texture_->getPixelsHigh());
        if (!handle) return nullptr;
        texture_->adoptHandle(handle, texture_->getPixelsWide(), texture_->getPixelsHigh());
        texture_->setAllTransparent();
    }
    return r;
}

void RenderTexture::begin() {
    if (drawing_) return;
    Renderer* r = drawingRenderer();
    drawing_ = r && r->pushTarget(texture_.get());
}

void RenderTexture::beginWithClear(Color4F color) {
    begin();
    if (drawing_) Director::get().getRenderer()->clearTarget(premultiplied(color));
}

void RenderTexture::draw(Node* node) {
    if (!node) return;
    // The call that opened the bracket closes it, so several draws between begin and end share one
    // target.
    const bool ownBracket = !drawing_;
    if (ownBracket) begin();
    if (!drawing_) return;
    DrawContext ctx{Director::get().getRenderer()};
    node->visit(ctx, Affine::identity());
    if (ownBracket) end();
}

void RenderTexture::end() {
    if (!drawing_) return;
    drawing_ = false;
    if (Renderer* r = Director::get().getRenderer()) r->popTarget();
}

void RenderTexture::clear(Color4F color) {
    const bool ownBracket = !drawing_;
    if (ownBracket) begin();
    if (!drawing_) return;
    Director::get().getRenderer()->clearTarget(premultiplied(color));
    if (ownBracket) end();
}

void RenderTexture::flush() {
    if (Renderer* r = Director::get().getRenderer()) r->flush();
}

bool RenderTexture::saveToFile(const std::string& name) {
    FileUtils& files = Director::get().getFileUtils();
    const std::string path = !name.empty() && name.front() == '/' ? name : files.getWritablePath() + name;
    Renderer* r = Director::get().getRenderer();
    SDL_Surface* pixels = r && texture_->getHandle() ? r->readPixels(texture_.get()) : nullptr;
    if (!pixels) {
        logLine("render texture not saved as " + path + ": nothing draws here");
        return false;
    }
    // The pixels come back premultiplied while PNG stores straight alpha; without this step soft
    // edges would be saved too dark.
    unpremultiplyRgba32(pixels);
    const bool ok = savePngAtomically(pixels, path);
    SDL_FreeSurface(pixels);
    if (!ok) {
        logLine("render texture not saved as " + path + ": the file could not be written");
        return false;
    }
    TextureCache& cache = Director::get().getTextureCache();
    // The old picture may be cached under the name as given or under the full path, so both keys
    // go, and only once the write has succeeded.
    cache.removeTextureForKey(name);
    cache.removeTextureForKey(path);
    return true;
}

void RenderTexture::visit(DrawContext& ctx, const Affine& parentToTarget) {
    // A texture cannot show itself while it is being drawn into.
    if (ctx.renderer && ctx.renderer->currentTarget() == texture_.get()) return;
    Node::visit(ctx, parentToTarget);
}

} // namespace eng
