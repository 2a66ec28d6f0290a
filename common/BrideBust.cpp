/*
 * Stacks the bust's sprites on one parent and returns plain pointers to them; the order of
 * creation puts the eyes behind the bust and the brows in front.
 */
#include "common/BrideBust.h"

#include "common/SpriteHelpers.h"

namespace salon {
BrideBust BuildBrideBust(eng::Node* parent, const char* headwearPicture, eng::Vec2 headwearAt) {
    BrideBust b;
    b.eyeWhite = createSprite(parent, "SpaWhitePart.png", kBustEyeWhiteAt);
    b.eyeBall = createSprite(parent, "SpaEyeBall.png", kBustEyeBallAt);
    // SelectedChar is read once, here.
    b.bust = createSprite(parent, NumberedName(kBustPictures, SelectedChar), kBustAt);
    b.lashes = createSprite(parent, "SpaEyeLesh.png", kBustLashesAt);
    b.lashes->setVisible(true);
    b.headwear = createSprite(parent, headwearPicture, headwearAt);
    b.lips = createSprite(parent, "SpaLips.png", kBustLipsAt);
    b.eyebrows = createSprite(parent, "SpaEyebrow.png", kBustEyebrowsAt);
    return b;
}

} // namespace salon
