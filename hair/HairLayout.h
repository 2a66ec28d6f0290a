#pragma once
// Where the hair activity puts things and what it shows: the picker's four styles, the styling
// scene's layout, every style's comb strokes, and the two arrow kinds with the invisible guides
// that make up their paths. Positions are design points of the scene's layer unless said.

#include "engine/core/Geometry.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace salon {
namespace hair {

// Out of sight and out of reach.
inline constexpr eng::Vec2 kParked{10000, 10000};

// --- The picker ---

struct Choice {
    int style;
    // Where the picture stands, as a fraction of the window.
    eng::Vec2 atFraction;
};
inline constexpr float kChoiceScale = 0.8f;
// Tested in this order; there is no style 4.
inline constexpr std::array<Choice, 4> kChoices = {{
    {1, {0.25f, 0.75f}},
    {2, {0.75f, 0.75f}},
    {3, {0.25f, 0.5f}},
    {5, {0.75f, 0.5f}},
}};

// --- The styling scene ---

// The hair layer (holding the hair and the arrow) stands here; stroke positions are in its space.
inline constexpr eng::Vec2 kHairLayerAt{-230, 150};
inline constexpr eng::Vec2 kBodyAt{307.95f, 480};
inline constexpr float kBodyScale = 0.85f;
inline constexpr eng::Vec2 kPanelAt{320, 142};
// The first stroke's demonstration: the hand slides down the first arrow.
inline constexpr eng::Vec2 kHintFrom{240, 606};
inline constexpr eng::Vec2 kHintTo{240, 376};
// The small burst after every stroke.
inline constexpr eng::Vec2 kStrokeBurstAt{376, 610};

// Strokes a style takes, by style number (4 and 6 are never offered).
inline constexpr std::array<int, 7> kStrokesPerStyle = {0, 18, 10, 7, 5, 7, 5};
// Where a style's hair pictures stand in the hair layer; nullopt for a style not offered.
std::optional<eng::Vec2> HairPosition(int style);

// One comb stroke: which arrow, where in the hair layer, turned how far (degrees, clockwise).
struct Stroke {
    int kind;
    eng::Vec2 position;
    float rotation;
};
// Stroke `number` (1-based) of `style`, or nullopt for a pair the table does not hold.
std::optional<Stroke> StrokeOf(int style, int number);

// --- Arrows and their paths, in the arrow's own space ---

inline constexpr float kStartMarkerScale = 2.5f;
inline constexpr float kProbeScale = 3;
inline constexpr float kTraceStampScale = 0.6f;

// A guide: the brush picture, hidden, whose bounding box is part of a path.
struct Guide {
    eng::Vec2 position;
    float scaleX, scaleY;
    float rotation;
};
inline constexpr Guide kGuide1{{101, 140}, 0.07f, 4.6818f, 0};
inline constexpr Guide kGuide2a{{137, 167}, 0.0897f, 2.2541f, -26.67f};
inline constexpr Guide kGuide2b{{124, 91}, 0.0878f, 2.5834f, 61.75f};

// Where the start dot (and the probe at rest) stands on an arrow of `arrowSize`.
eng::Vec2 StartPosition(int kind, eng::Size arrowSize);
// Kind 1 is done once the probe is below this line.
inline constexpr float kStraightGoalBelowY = 65;
// Kind 2 is done once the probe covers this point.
inline constexpr eng::Vec2 kBentGoalPoint{60, 73};

// --- Pictures ---

// The picker's picture of a style.
std::string ChoicePicture(int style);
// The bride's body, seen from behind, for SelectedChar.
std::string BodyPicture(int bride);
// Picture `number` of a style's hair.
std::string HairPicture(int style, int number);
std::string ArrowPicture(int kind);
// Every picture number a style shows: 1, then 4 up to its last one.
std::vector<int> HairPictureNumbers(int style);
// Every name the two scenes build from numbers.
std::vector<std::string> BuiltPictureNames();

} // namespace hair

} // namespace salon
