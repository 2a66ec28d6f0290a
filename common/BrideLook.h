#pragma once
// The bride as the look record has her: the made-up face (large in the makeup scene, small on the
// dressed bride) and the whole dressed bride of the dress-up and the photo shoot. Each scene then
// changes the sprites it holds here; the look record stays the one place the choices live.

#include "common/AssetNames.h"
#include "common/BridePictures.h"
#include "state/Globals.h"

#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"

#include <array>
#include <string>

namespace salon {
// Per bride (SelectedChar), with the bust of BridePictures.h.
inline constexpr NumberedNames kBrideHeads{"spa_Face%d.png", 1, kBrideCount};
inline constexpr NumberedNames kBrideBodies{"DressupBody%d.png", 1, kBrideCount};
inline constexpr NumberedNames kBrideFingers{"DressupFinger%d.png", 1, kBrideCount};

// Where one makeup category's layer sits on the face, in the face's own points.
struct MakeupPlace {
    int category;
    eng::Vec2 at;
};

// The face's parts in drawing order: the eye whites, the eye colour (seen through the eye
// openings, so under the face picture), the face picture, then the other layers over it.
inline constexpr MakeupPlace kMakeupUnderFace{2, {309.12f, 739.33f}};
inline constexpr eng::Vec2 kFacePictureAt{308, 519};
inline constexpr std::array<MakeupPlace, 8> kMakeupOverFace{{
    {7, {310.07f, 782.58f}},
    {5, {308.49f, 747.73f}},
    {4, {307.57f, 749.44f}},
    {8, {308.57f, 612.90f}},
    {6, {311.45f, 674.06f}},
    {9, {306.79f, 409.87f}},
    {1, {292.80f, 620.45f}},
    {3, {309.12f, 635.21f}},
}};

struct MakeupFace {
    eng::Sprite* eyeWhite = nullptr;
    eng::Sprite* face = nullptr;
    // By category 1 to 9; entry 0 stays empty.
    std::array<eng::Sprite*, LookRecord::kMakeupCategories + 1> layers{};
};

// Adds the face to `parent` with `facePicture` as the face and every makeup layer showing what
// its category's slot holds.
MakeupFace BuildMakeupFace(eng::Node* parent, const std::string& facePicture);

// Where each garment (1 to 7) sits on the dressed bride.
inline constexpr std::array<eng::Vec2, LookRecord::kGarments + 1> kGarmentAt{{
    {0, 0},
    {312, 652},
    {315, 760},
    {321, 487},
    {174.96f, 530.1f},
    {330.65f, 209.63f},
    {323.13f, 760},
    {310, 955},
}};
inline constexpr eng::Vec2 kBackLayerAt{321, 487};
inline constexpr eng::Vec2 kBodyAt{313.37f, 524.56f};
inline constexpr eng::Vec2 kFingerAt{178.47f, 596.91f};
// The small face: a window-size layer at this corner, shrunk about its centre.
inline constexpr eng::Vec2 kSmallFaceCorner{-5, 330};
inline constexpr float kSmallFaceScale = 0.33f;

struct DressedBride {
    eng::Sprite* backLayer = nullptr;
    eng::Sprite* body = nullptr;
    // By garment 1 to 7; entry 0 stays empty.
    std::array<eng::Sprite*, LookRecord::kGarments + 1> garments{};
    eng::Layer* faceLayer = nullptr;
    MakeupFace face;
    eng::Sprite* finger = nullptr;
};

// Adds the dressed bride to `parent`, back to front: back layer, body, dress, two-piece outfit,
// small face, bouquet, shoes, corsage (at scale 0 unless `withCorsage`), headpiece, hand.
DressedBride BuildDressedBride(eng::Node* parent, bool withCorsage);

// Shows the outfit isDress names: the dress alone, or the two-piece with its back layer when the
// lower part asks for it.
void WearOutfit(DressedBride& bride);

} // namespace salon
