#pragma once
// Where everything of the bath stands and which picture it shows: the panel tools, the water,
// the bubbles and the face points, and the order of the visit. In design points of the bath layer.

#include "common/RubToReveal.h"
#include "common/ToolPanel.h"
#include "engine/core/Geometry.h"

#include <array>

namespace salon {
namespace bath {

// The panel tools, by their index in the panel.
enum Tool : int {
    kFlowers = 0, // tapped, never held
    kWaterColour = 1,
    kShampoo = 2,
    kShower = 3,
    kSoap = 4,
    kMask = 5,
    kMaskPicture = 6, // stands beside the mask; never picked up
};
inline constexpr int kToolCount = 7;
// What heldTool answers while nothing is in the hand.
inline constexpr int kNoTool = 100;

inline constexpr uint8_t kReady = ToolPanel::kReady;
inline constexpr uint8_t kIdle = ToolPanel::kIdle;
inline constexpr eng::Vec2 kParked = ToolPanel::kParked;

// The panel: picture, home (where a put-back flies to), in-hand picture, where it stands from the
// finger at touch down and on a move, the probe from the finger. The mask's probe is placed by
// its own strokes; the mask and the picture beside it stand at each other's home.
inline constexpr std::array<ToolSpec, kToolCount> kTools = {{
    {"BVPanelTool1.png", {170, 220}, "BVPanelTool1.png"},
    {"BVPanelTool2.png", {470, 230}, "BVUseTool2.png", {0, 70}, {0, 70}, {0, 70}},
    {"BVPanelTool7.png", {200, 262}, "BVUseTool7.png", {0, 70}, {0, 70}, {-4, 145}},
    {"spa_panelshower.png",
     {440, 262},
     "spa_showeruse.png",
     {0, 50},
     {0, 50},
     {-75, 160},
     0,
     true,
     {0.97f, 0.83f}},
    {"BVPanelTool3.png", {200, 262}, "BVUseTool3.png", {0, 30}, {0, 30}, {0, 0}},
    {"BVPanelTool61.png",
     {145, 262},
     "BVUseTool6.png",
     {-40, 45},
     {0, 45},
     {0, 80},
     0,
     false,
     {0.5f, 0.5f},
     -1,
     eng::Vec2{240, 222}},
    {"BVPanelTool6.png", {240, 222}, nullptr, {}, {}, {}, 0, true, {0.5f, 0.5f}, -1, eng::Vec2{145, 262}},
}};
inline constexpr float kSlideTime = 0.5f;
// In phases 3 and 4 the shower stands this far right of its home, at (520, 262).
inline constexpr float kShowerShift = 80;

// The visit: the change that ends phase n is row n - 1. The old tools slide out; 0.51 s later the
// next tools become ready and slide in, and a second later the hand blinks on the first of them.
inline constexpr std::array<GroupChange, 4> kGroupChanges = {{
    {.out = Tools({kFlowers, kWaterColour}),
     .in = Tools({kShampoo, kShower}),
     .inAfter = 0.51f,
     .ready = Tools({kShampoo}),
     .hint = {240, 192},
     .hintAfter = 1.0f},
    {.out = Tools({kShampoo, kShower}),
     .comeBack = Tools({kShower}),
     .comeBackShift = kShowerShift,
     .in = Tools({kSoap, kShower}),
     .inAfter = 0.51f,
     .ready = Tools({kSoap}),
     .hint = {231, 185},
     .hintAfter = 1.0f},
    {.out = Tools({kSoap, kShower}),
     .comeBack = Tools({kShower}),
     .comeBackShift = kShowerShift,
     .in = Tools({kMask, kMaskPicture, kShower}),
     .inAfter = 0.51f,
     .ready = Tools({kMask}),
     .hint = {271, 184},
     .hintAfter = 1.0f},
    // After the last rinse the panel empties.
    {.out = Tools({kMask, kMaskPicture, kShower})},
}};

// What the end of each step leaves idle and makes ready: each reveal readies the shower, each
// rinse ends its phase (the last one the visit).
inline constexpr std::array<StepEnd, 4> kStepEnds = {{
    {kShampoo, Tools({kShampoo}), Tools({kShower}), false},
    {kSoap, Tools({kSoap}), Tools({kShower}), false},
    {kMask, Tools({kMask}), Tools({kShower}), false},
    {kShower, Tools({kShower}), 0, true},
}};
constexpr const StepEnd& StepEndOf(int tool) {
    return salon::StepEndOf(kStepEnds, tool);
}

// The eraser of the mask and the last rinse: the brush at scale 3, turned 0 to 360 degrees.
inline constexpr EraserSpec kEraser{"PaintBrush.png", 3, 0, 361};
inline constexpr float kProbeScale = 3;
// Where the mask's and the last rinse's stamps land from the stroke.
inline constexpr eng::Vec2 kMaskStamp{0, 80};
inline constexpr eng::Vec2 kRinseStamp{-60, 180};

// Flowers: fifteen end the tool.
inline constexpr int kFlowerCount = 15;
inline constexpr std::array<eng::Vec2, 3> kFlowerAreas = {{{55, 441}, {561, 442}, {317, 388}}};

// The water colour pours tilted at this place, its drops falling from beside it.
inline constexpr eng::Vec2 kPourAt{300, 520};
inline constexpr float kPourTilt = 42;
inline constexpr eng::Vec2 kDropsAt{402, 552};
inline constexpr int kDropCount = 5;
// Where the arrow hand shows the water colour where to pour.
inline constexpr eng::Vec2 kPourTarget{328, 500};

// Bursts of a finished step.
inline constexpr eng::Vec2 kStepBurst{310, 727};
inline constexpr eng::Vec2 kFlowersBurst{326, 433};

// Bubbles stand this much lower than listed.
inline constexpr float kBubbleShift = -120;

inline constexpr std::array<eng::Vec2, 39> kShampooBubbles = {{
    {181, 630}, {172, 650}, {170, 683}, {177, 729}, {178, 764}, {177, 808}, {188, 851},  {198, 892},
    {214, 936}, {254, 977}, {304, 994}, {359, 981}, {384, 948}, {409, 914}, {427, 864},  {441, 827},
    {450, 783}, {463, 738}, {447, 685}, {444, 645}, {388, 659}, {400, 704}, {219, 646},  {225, 684},
    {199, 730}, {252, 925}, {283, 955}, {284, 935}, {321, 962}, {408, 888}, {446, 807},  {421, 747},
    {459, 712}, {398, 640}, {440, 625}, {179, 709}, {334, 935}, {353, 910}, {343, 1002},
}};

inline constexpr std::array<eng::Vec2, 22> kSoapBubbles = {{
    {254, 878}, {284, 891}, {317, 886}, {351, 869}, {383, 863}, {309, 845}, {310, 792}, {309, 774},
    {238, 775}, {274, 774}, {248, 730}, {275, 696}, {307, 687}, {349, 700}, {369, 732}, {388, 772},
    {346, 772}, {283, 865}, {309, 821}, {220, 859}, {286, 761}, {334, 760},
}};

// The face points the mask and the last rinse must pass over, as they stand (no shift).
inline constexpr std::array<eng::Vec2, 22> kFacePoints = {{
    {235, 740}, {254, 771}, {266, 738}, {290, 784}, {299, 726}, {329, 776}, {339, 729}, {380, 744},
    {310, 686}, {316, 644}, {239, 656}, {277, 653}, {243, 619}, {272, 621}, {273, 590}, {309, 568},
    {356, 593}, {341, 631}, {381, 627}, {339, 654}, {381, 654}, {360, 668},
}};
// The mask or the rinse is done once no more than this many face points are left.
inline constexpr size_t kPointsLeftWhenDone = 2;
// Revealing ends with all but this many bubbles shown, rinsing with all but this many washed.
inline constexpr int kBubblesLeftWhenDone = 3;

enum BubbleKind : int { kShampooKind = 1, kSoapKind = 2, kFaceKind = 3 };

// How phases 2 to 4 begin once their tools are ready: the targets laid out, and for the mask the
// snapshot of the bride as she is first (the mask waits below it).
struct PhaseStart {
    int phase;
    BubbleKind targets;
    bool snapshotFirst;
};
inline constexpr std::array<PhaseStart, 3> kPhaseStarts = {{
    {2, kShampooKind, false},
    {3, kSoapKind, false},
    {4, kFaceKind, true},
}};

} // namespace bath

} // namespace salon
