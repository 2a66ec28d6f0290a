#pragma once
// The bride's bust as the spa and the bath show her, built in one place: the eye whites and the
// eye colour (seen through the bust's eye openings), the bust, her lashes, what she wears on her
// head (the spa's towel, the bath's wet hair), her lips and her brows, back to front.

#include "common/BridePictures.h"

#include "engine/core/Sprite.h"

namespace salon {
struct BrideBust {
    eng::Sprite* eyeWhite = nullptr;
    eng::Sprite* eyeBall = nullptr;
    eng::Sprite* bust = nullptr;
    eng::Sprite* lashes = nullptr;
    eng::Sprite* headwear = nullptr;
    eng::Sprite* lips = nullptr;
    eng::Sprite* eyebrows = nullptr;
};

// Where the parts stand, in the points of the layer the bust is built on.
inline constexpr eng::Vec2 kBustEyeWhiteAt{309, 736};
inline constexpr eng::Vec2 kBustEyeBallAt{309, 740};
inline constexpr eng::Vec2 kBustAt{309.21f, 520.52f};
inline constexpr eng::Vec2 kBustLashesAt{311, 748};
inline constexpr eng::Vec2 kBustLipsAt{309.41f, 617.31f};
inline constexpr eng::Vec2 kBustEyebrowsAt{310.89f, 786.61f};

// Adds the bust of the selected bride (SelectedChar) to `parent`, lashes showing.
BrideBust BuildBrideBust(eng::Node* parent, const char* headwearPicture, eng::Vec2 headwearAt);

} // namespace salon
