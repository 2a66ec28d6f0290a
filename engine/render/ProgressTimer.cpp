/*
 * Turns a percentage into a cropped quad of a sprite's picture. The setters only clamp and store;
 * each draw recomputes the visible rectangle from them, converts it to texture coordinates and
 * submits it with the sprite's flips and blend function. The sprite is used as a source of
 * texture, tint and size, and its own draw is not called here.
 */
#include "engine/render/ProgressTimer.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace eng {
namespace {

// One axis of the bar: the shown stretch of [0, length] at `percent`. Whole percentages of
// whole lengths come out exact.
void visibleSpan(float length, float midpoint, float rate, float percent, float& start, float& extent) {
    // The part outside the rate shows at any percentage. With length 200, rate 0.5 and percent 50,
    // extent is 100 + 50 = 150; midpoint 0.5 then puts start at 25, splitting the hidden 50
    // evenly.
    extent = length * (1.0f - rate) + length * rate * percent / 100.0f;
    start = midpoint * (length - extent);
}

uint8_t mul(uint8_t a, uint8_t b) {
    // Adding 127 rounds to nearest, and 255 leaves the other factor unchanged.
    return static_cast<uint8_t>((a * b + 127) / 255);
}

} // namespace

Ptr<ProgressTimer> ProgressTimer::create(const Ptr<Sprite>& sprite) {
    return make<ProgressTimer>(sprite);
}

Ptr<ProgressTimer> ProgressTimer::create(const std::string& pictureFile) {
    return make<ProgressTimer>(Sprite::create(pictureFile));
}

ProgressTimer::ProgressTimer(const Ptr<Sprite>& sprite) {
    setAnchorPoint({0.5f, 0.5f});
    setSprite(sprite);
}

void ProgressTimer::setSprite(const Ptr<Sprite>& sprite) {
    sprite_ = sprite;
    // The size is copied here only, so a sprite resized later must be set again. A null sprite
    // gives an empty size.
    setContentSize(sprite_ ? sprite_->getContentSize() : Size{});
}

void ProgressTimer::setMidpoint(Vec2 m) {
    midpoint_ = {std::clamp(m.x, 0.0f, 1.0f), std::clamp(m.y, 0.0f, 1.0f)};
}

void ProgressTimer::setBarChangeRate(Vec2 r) {
    rate_ = {std::clamp(r.x, 0.0f, 1.0f), std::clamp(r.y, 0.0f, 1.0f)};
}

void ProgressTimer::setPercentage(float percent) {
    percent_ = std::clamp(percent, 0.0f, 100.0f);
}

Rect ProgressTimer::visibleRect() const {
    const Size s = getContentSize();
    Rect r;
    visibleSpan(s.width, midpoint_.x, rate_.x, percent_, r.origin.x, r.size.width);
    visibleSpan(s.height, midpoint_.y, rate_.y, percent_, r.origin.y, r.size.height);
    return r;
}

void ProgressTimer::draw(DrawContext& ctx, const Affine& nodeToTarget) {
    if (!ctx.renderer || !sprite_) return;
    Texture* texture = sprite_->getTexture();
    if (!texture || texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0) return;
    const Rect shown = visibleRect();
    if (shown.size.width <= 0 || shown.size.height <= 0) return;

    // The picture's rows run top-down while the node's y runs up; a mirrored sprite mirrors the
    // shown stretch inside its texture rectangle as well.
    const Rect& tr = sprite_->getTextureRect();
    const Size s = getContentSize();
    // For a 100-wide sprite showing 0..25, a mirrored picture takes its texels from 75..100.
    const float fromLeft = sprite_->isFlippedX() ? s.width - shown.maxX() : shown.minX();
    const float fromTop = sprite_->isFlippedY() ? shown.minY() : s.height - shown.maxY();
    const float tw = static_cast<float>(texture->getPixelsWide());
    const float th = static_cast<float>(texture->getPixelsHigh());
    // Node points are added to texel offsets unscaled, which relies on one point per texel.
    const Rect uv{(tr.origin.x + fromLeft) / tw, (tr.origin.y + fromTop) / th, shown.size.width / tw,
                  shown.size.height / th};

    const Color3B a = getColor(), b = sprite_->getColor();
    const uint8_t alpha = mul(getOpacity(), sprite_->getOpacity());
    Color4B color{mul(a.r, b.r), mul(a.g, b.g), mul(a.b, b.b), alpha};
    // Premultiplied texels already carry their own alpha, so the tint must carry the node's and
    // sprite's opacity in its colour channels too, or fading would leave the colours too bright.
    if (texture->isPremultiplied())
        color = {mul(color.r, alpha), mul(color.g, alpha), mul(color.b, alpha), alpha};
    ctx.renderer->drawTexturedQuad(texture, nodeToTarget, shown, uv, sprite_->isFlippedX(),
                                   sprite_->isFlippedY(), color, sprite_->getBlendFunc());
}

void ProgressTimer::dumpExtra(nlohmann::json& out) const {
    out["percentage"] = percent_;
    out["midpoint"] = {midpoint_.x, midpoint_.y};
    out["barChangeRate"] = {rate_.x, rate_.y};
}

} // namespace eng
