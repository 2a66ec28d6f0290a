#include "engine/render/Texture.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

#include <utility>

namespace eng {

Texture::Texture(std::string name, int width, int height, void* handle, bool premultiplied)
    : name_(std::move(name)), width_(width), height_(height), handle_(handle), premultiplied_(premultiplied) {}

Texture::~Texture() {
    if (handle_)
        if (Renderer* r = Director::get().getRenderer()) r->destroyTextureHandle(handle_);
}

void Texture::adoptHandle(void* handle, int width, int height) {
    if (handle_ && handle_ != handle)
        if (Renderer* r = Director::get().getRenderer()) r->destroyTextureHandle(handle_);
    handle_ = handle;
    width_ = width;
    height_ = height;
}

} // namespace eng
