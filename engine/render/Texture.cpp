/*
 * Keeps a texture's size, handle and scan in step while its picture may still be decoding and its
 * renderer may go away. Living textures form a linked list through their own members, which lets a
 * dying renderer clear its handles in all of them. The renderer is looked up through the director
 * at each use, so without one these calls are skipped.
 */
#include "engine/render/Texture.h"

#include "engine/core/Director.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace eng {

namespace {
Texture* firstLiving = nullptr;
}

Texture::Texture(std::string name, int width, int height, void* handle, bool premultiplied)
    : name_(std::move(name)), width_(width), height_(height), handle_(handle), premultiplied_(premultiplied) {
    nextLiving_ = firstLiving;
    if (firstLiving) firstLiving->prevLiving_ = this;
    firstLiving = this;
}

Texture::~Texture() {
    if (pending_) pending_->abandon();
    if (handle_)
        if (Renderer* r = Director::get().getRenderer()) r->destroyTextureHandle(handle_);
    if (prevLiving_)
        prevLiving_->nextLiving_ = nextLiving_;
    else
        firstLiving = nextLiving_;
    if (nextLiving_) nextLiving_->prevLiving_ = prevLiving_;
}

void Texture::forgetHandles(const std::function<bool(void*)>& madeByDyingRenderer) {
    // Reads handle_ directly, since getHandle() would first finish a pending picture.
    for (Texture* t = firstLiving; t; t = t->nextLiving_)
        if (t->handle_ && madeByDyingRenderer(t->handle_)) t->handle_ = nullptr;
}

void Texture::setPendingPicture(std::shared_ptr<PendingPicture> pending) {
    pending_ = std::move(pending);
}

bool Texture::isDecoded() const {
    return !pending_ || pending_->isDone();
}

void Texture::finishPicture() {
    // Taken first: what finishing calls back into must find nothing pending.
    const std::shared_ptr<PendingPicture> pending = std::move(pending_);
    pending_.reset();
    // The local pointer keeps the pending picture alive during this call, as the member no longer
    // holds it.
    pending->finishInto(*this);
    // A setAliased() made while the picture was pending was only remembered; now there may be a
    // handle to apply it to.
    if (aliased_) setAliased(true);
}

void Texture::setAliased(bool aliased) {
    aliased_ = aliased;
    if (pending_) return; // applied when the pixels arrive
    if (handle_)
        if (Renderer* r = Director::get().getRenderer()) r->setTextureSmooth(handle_, !aliased);
}

void Texture::setShownTexels(const TexelScan& scan) {
    scanned_ = true;
    scan_ = scan;
}

void Texture::setAllTransparent() {
    // An empty scan still sets scanned_, so shownTexels() returns an empty box instead of the null
    // that means draw everything.
    setShownTexels({});
}

void Texture::addDrawnBox(int x0, int y0, int x1, int y1) {
    if (!scanned_ || x1 <= x0 || y1 <= y0) return;
    // One texel more on every side (linear sampling reaches that far); open at the edges.
    constexpr float kOpen = std::numeric_limits<float>::infinity();
    const auto w = static_cast<float>(width_), h = static_cast<float>(height_);
    // In a texture 64 wide, x0 = 10 and x1 = 20 give 9/64 to 21/64; x1 = 63 would open the right
    // side.
    const ShownTexels box{x0 <= 1 ? -kOpen : static_cast<float>(x0 - 1) / w,
                          y0 <= 1 ? -kOpen : static_cast<float>(y0 - 1) / h,
                          x1 >= width_ - 1 ? kOpen : static_cast<float>(x1 + 1) / w,
                          y1 >= height_ - 1 ? kOpen : static_cast<float>(y1 + 1) / h};
    ShownTexels& t = scan_.alpha;
    // An empty box is replaced, not merged: its zeros would stretch the result to the top-left
    // corner.
    if (t.empty())
        t = box;
    else
        t = {std::min(t.u0, box.u0), std::min(t.v0, box.v0), std::max(t.u1, box.u1), std::max(t.v1, box.v1)};
    scan_.ink = t;
    // What was drawn may be anything: nothing is known to be opaque.
    scan_.opaqueBoxes = {};
    scan_.opaque = false;
}

void Texture::adoptHandle(void* handle, int width, int height) {
    // Adopting the handle already held must not destroy it, so only a different one is released.
    if (handle_ && handle_ != handle)
        if (Renderer* r = Director::get().getRenderer()) r->destroyTextureHandle(handle_);
    handle_ = handle;
    width_ = width;
    height_ = height;
}

} // namespace eng
