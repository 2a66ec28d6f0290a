#include "engine/render/Texture.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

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
    if (handle_)
        if (Renderer* r = Director::get().getRenderer()) r->destroyTextureHandle(handle_);
    if (prevLiving_)
        prevLiving_->nextLiving_ = nextLiving_;
    else
        firstLiving = nextLiving_;
    if (nextLiving_) nextLiving_->prevLiving_ = prevLiving_;
}

void Texture::forgetHandles(const std::function<bool(void*)>& madeByDyingRenderer) {
    for (Texture* t = firstLiving; t; t = t->nextLiving_)
        if (t->handle_ && madeByDyingRenderer(t->handle_)) t->handle_ = nullptr;
}

void Texture::setAliased(bool aliased) {
    if (handle_)
        if (Renderer* r = Director::get().getRenderer()) r->setTextureSmooth(handle_, !aliased);
}

void Texture::adoptHandle(void* handle, int width, int height) {
    if (handle_ && handle_ != handle)
        if (Renderer* r = Director::get().getRenderer()) r->destroyTextureHandle(handle_);
    handle_ = handle;
    width_ = width;
    height_ = height;
}

} // namespace eng
