/*
 * The public makers share one helper, place, which creates, scales, adds and positions a sprite;
 * the gap background is an ordinary centred one whose texture rectangle is then widened.
 */
#include "common/SpriteHelpers.h"

#include "engine/core/Director.h"
#include "state/Globals.h"

namespace salon {
namespace {

eng::Sprite* place(eng::Node* parent, const std::string& file, eng::Vec2 position, float scaleX, float scaleY,
                   int z) {
    eng::Ptr<eng::Sprite> sprite = eng::Sprite::create(file);
    sprite->setScale(scaleX, scaleY);
    parent->addChild(sprite, z);
    sprite->setPosition(position);
    // The local Ptr ends here, so the returned pointer relies on the parent keeping its child.
    return sprite.get();
}

} // namespace

eng::Sprite* createBackground(eng::Node* parent, const std::string& file) {
    const eng::Size win = eng::Director::get().getWinSize();
    return place(parent, file, {win.width * 0.5f, win.height * 0.5f}, 1, 1, 0);
}

eng::Sprite* createGapBackground(eng::Node* parent, const std::string& file) {
    eng::Sprite* background = createBackground(parent, file);
    coverScreenGaps(background);
    return background;
}

void coverScreenGaps(eng::Sprite* background) {
    const eng::Texture* texture = background->getTexture();
    if (!texture) return;
    const eng::Size picture = texture->getContentSize();
    // Measured from the whole texture, so a repeated call doesn't add the gaps twice: a 640 x 960
    // picture with gaps 0 and 50 gives y -50 and height 1060.
    background->setTextureRect({-iGapX, -iGapY, picture.width + 2 * iGapX, picture.height + 2 * iGapY});
}

eng::Vec2 topLeftCorner(eng::Size size) {
    return {size.width * 0.6f, iGapY + eng::Director::get().getWinSize().height - size.height * 0.6f};
}

eng::Sprite* createSprite(eng::Node* parent, const std::string& file, eng::Vec2 position, SpriteSetup setup) {
    return place(parent, file, position, setup.scale, setup.scale, setup.z);
}

} // namespace salon
