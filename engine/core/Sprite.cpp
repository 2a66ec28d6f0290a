#include "engine/core/Sprite.h"

#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"

#include <nlohmann/json.hpp>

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
        auto pm = [a](uint8_t v) { return static_cast<uint8_t>((v * a + 127) / 255); };
        color = {pm(c.r), pm(c.g), pm(c.b), a};
    }
    const Size s = getContentSize();
    ctx.renderer->drawTexturedQuad(texture_.get(), nodeToTarget, {0, 0, s.width, s.height}, uv, flipX_,
                                   flipY_, color, getBlendFunc());
}

void Sprite::dumpExtra(nlohmann::json& out) const {
    if (flipX_ || flipY_) out["flipped"] = {flipX_, flipY_};
    const Color3B c = getColor();
    if (!(c == Color3B{})) out["color"] = {c.r, c.g, c.b};
}

} // namespace eng
