#pragma once
// Where the photo shoot's bride parts stand. Each part is one picture; its number comes from the
// bride (SelectedChar), from a slot of the look record, or it has none.

#include "app/Globals.h"
#include "app/LookRecord.h"
#include "common/AssetNames.h"
#include "engine/core/Geometry.h"

#include <array>
#include <string_view>

namespace photo {

enum class Source { Fixed, Bride, Slot };
enum class Parent { Scene, Face };

// The bride's own pictures, one per bride.
inline constexpr NumberedNames kBodyPictures{"DressupBody%d.png", 1, kBrideCount};
inline constexpr NumberedNames kFacePictures{"spa_Face%d.png", 1, kBrideCount};
inline constexpr NumberedNames kFingerPictures{"DressupFinger%d.png", 1, kBrideCount};

struct Part {
    // Fixed: the picture; Bride: its pattern; Slot: unused (the look record names the picture).
    std::string_view picture;
    Source source;
    // The MaintainedItem slot where Source is Slot.
    int slot;
    eng::Vec2 position;
    Parent parent;
};

// In drawing order; part n is entry n - 1. The back layer (1) starts hidden.
inline constexpr std::array<Part, 21> kParts = {{
    {LookRecord::kBackLayerPicture, Source::Fixed, 0, {321, 487}, Parent::Scene},
    {kBodyPictures.pattern, Source::Bride, 0, {313.37f, 524.56f}, Parent::Scene},
    {"", Source::Slot, 21, {312, 652}, Parent::Scene},
    {"", Source::Slot, 22, {315, 760}, Parent::Scene},
    {"", Source::Slot, 23, {321, 487}, Parent::Scene},
    {"SpaWhitePart.png", Source::Fixed, 0, {309, 736}, Parent::Face},
    {"", Source::Slot, 12, {309.12f, 739.33f}, Parent::Face},
    {kFacePictures.pattern, Source::Bride, 0, {308, 519}, Parent::Face},
    {"", Source::Slot, 17, {310.07f, 782.58f}, Parent::Face},
    {"", Source::Slot, 15, {308.49f, 747.73f}, Parent::Face},
    {"", Source::Slot, 14, {307.57f, 749.44f}, Parent::Face},
    {"", Source::Slot, 18, {308.57f, 612.9f}, Parent::Face},
    {"", Source::Slot, 16, {311.45f, 674.06f}, Parent::Face},
    {"", Source::Slot, 19, {306.79f, 409.87f}, Parent::Face},
    {"", Source::Slot, 11, {292.8f, 620.45f}, Parent::Face},
    {"", Source::Slot, 13, {309.12f, 635.21f}, Parent::Face},
    {"", Source::Slot, 24, {174.96f, 530.1f}, Parent::Scene},
    {"", Source::Slot, 25, {330.65f, 209.63f}, Parent::Scene},
    {"", Source::Slot, 26, {323.13f, 760}, Parent::Scene},
    {"", Source::Slot, 27, {310, 955}, Parent::Scene},
    {kFingerPictures.pattern, Source::Bride, 0, {178.47f, 596.91f}, Parent::Scene},
}};

// The face parts' layer: a full-window layer scaled about its centre.
inline constexpr float kFaceScale = 0.33f;
inline constexpr eng::Vec2 kFacePosition{-5, 330};
// faceLayer joins the scene layer once parts 1 to 5 are in.
inline constexpr int kLastPartBeforeFace = 5;
inline constexpr int kFirstPartAfterFace = 17;
inline constexpr int kBackLayerPart = 1;
inline constexpr int kDressPart = 3;
inline constexpr int kUpperPart = 4;
inline constexpr int kLowerPart = 5;

} // namespace photo
