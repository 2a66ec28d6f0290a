/*
 * Shows a texture, or a rectangle of it, as a quad in the node's own space. Setting a texture
 * selects all of it and sets the content size; setTextureRect then narrows both. draw turns the
 * rectangle into texture coordinates, while opaqueRect goes the other way, from the texture's
 * opaque areas to sprite space.
 */
#include "engine/core/Sprite.h"

#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <tuple>
#include <utility>

namespace eng {

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

Ptr<Sprite> Sprite::create() {
    return make<Sprite>();
}

Ptr<Sprite> Sprite::create(const std::string& fileName) {
    Ptr<Sprite> s = make<Sprite>();
    s->setTexture(fileName);
    return s;
}

Ptr<Sprite> Sprite::createWithTexture(const Ptr<Texture>& texture) {
    Ptr<Sprite> s = make<Sprite>();
    s->setTexture(texture);
    return s;
}

void Sprite::setTexture(const std::string& fileName) {
    setTexture(Director::get().getTextureCache().addImage(fileName));
    // Set after the call, because the other overload stores the texture's own name here.
    picture_ = fileName;
}

void Sprite::setTexture(const Ptr<Texture>& texture) {
    texture_ = texture;
    picture_ = texture ? texture->getName() : std::string{};
    const Size s = texture ? texture->getContentSize() : Size{};
    setTextureRect({0, 0, s.width, s.height});
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    setContentSize(rect.size);
}

BlendFunc Sprite::getBlendFunc() const {
    if (blendSet_) return blend_;
    return texture_ && texture_->isPremultiplied() ? BlendFunc::alphaPremultiplied()
                                                   : BlendFunc::alphaNonPremultiplied();
}

Rect Sprite::opaqueRect(size_t i) const {
    // Any opacity below 255 lets the background through, so no part counts as opaque.
    if (i >= kOpaqueRects || !texture_ || getOpacity() != 255 || !getBlendFunc().hidesWhereOpaque())
        return {};
    const Texture::OpaqueTexels* boxes = texture_->opaqueTexels();
    if (!boxes) return {};
    const Texture::ShownTexels* opaque = &(*boxes)[i];
    if (opaque->empty()) return {};
    const auto tw = static_cast<float>(texture_->getPixelsWide());
    const auto th = static_cast<float>(texture_->getPixelsHigh());
    const Size s = getContentSize();
    // Texels to the sprite's own space: across from the texture rectangle's left edge, down
    // from its top edge (the sprite's top); open sides come out infinite and are cut below.
    float x0 = opaque->u0 * tw - rect_.origin.x, x1 = opaque->u1 * tw - rect_.origin.x;
    // With a 100 texel wide texture, a rectangle 40 wide starting at 10 and u from 0.2 to 0.3, x
    // runs from 10 to 20; flipped, it runs from 20 to 30.
    if (flipX_) std::tie(x0, x1) = std::pair{s.width - x1, s.width - x0};
    float y0 = s.height - (opaque->v1 * th - rect_.origin.y),
          y1 = s.height - (opaque->v0 * th - rect_.origin.y);
    if (flipY_) std::tie(y0, y1) = std::pair{s.height - y1, s.height - y0};
    x0 = std::max(x0, 0.0f), y0 = std::max(y0, 0.0f);
    x1 = std::min(x1, s.width), y1 = std::min(y1, s.height);
    // Written as a negated test so that NaN bounds are rejected along with empty ones.
    if (!(x0 < x1 && y0 < y1)) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

void Sprite::draw(DrawContext& ctx, const Affine& nodeToTarget) {
    if (!ctx.renderer || !texture_) return;
    const float tw = static_cast<float>(texture_->getPixelsWide());
    const float th = static_cast<float>(texture_->getPixelsHigh());
    if (tw <= 0 || th <= 0) return;
    const Rect uv{rect_.origin.x / tw, rect_.origin.y / th, rect_.size.width / tw, rect_.size.height / th};
    const Color3B c = getColor();
    const uint8_t a = getOpacity();
    Color4B color{c.r, c.g, c.b, a};
    if (texture_->isPremultiplied()) {
        // Adding 127 rounds to nearest: 200 at alpha 127 gives 25527 / 255 = 100, where plain
        // truncation would give 99.
        auto pm = [a](uint8_t v) { return static_cast<uint8_t>((v * a + 127) / 255); };
        color = {pm(c.r), pm(c.g), pm(c.b), a};
    }
    const Size s = getContentSize();
    ctx.renderer->drawTexturedQuad(texture_.get(), nodeToTarget, {0, 0, s.width, s.height}, uv, flipX_,
                                   flipY_, color, getBlendFunc());
}

void Sprite::dumpExtra(nlohmann::json& out) const {
    // A missing key means no flip, or for the colour a tint equal to the default.
    if (flipX_ || flipY_) out["flipped"] = {flipX_, flipY_};
    const Color3B c = getColor();
    if (!(c == Color3B{})) out["color"] = {c.r, c.g, c.b};
}

} // namespace eng
