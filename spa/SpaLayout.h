#pragma once
// Where everything of the spa facial stands and which picture it shows: the tools, the face parts
// and the fixed spots on the face. All in design points of the spa layer.

#include "common/ActivityProgress.h"
#include "common/HintAnimation.h"
#include "common/RubToReveal.h"
#include "common/ToolPanel.h"
#include "engine/core/Geometry.h"

#include <array>

namespace salon {
namespace spa {

// The sixteen panel tools, by their index in SpaView::tools. The soap dish never goes into the
// hand, so its index doubles as "no tool" in the hand.
enum Tool : int {
    kNoTool = 0,
    kSoapDish = 0,
    kSoap = 1,
    kShower = 2,
    kMaskBowl1 = 3,
    kMaskBrush1 = 4,
    kSteamer = 5,
    kPimpleRemover = 6,
    kTweezers = 7,
    kMaskBowl2 = 8,
    kMaskBrush2 = 9,
    kSlicePlate = 10,
    kSliceLeftTool = 11,
    kSliceRightTool = 12,
    kCream = 13,
    kPowderBox = 14,
    kPowderPuff = 15,
};
inline constexpr int kToolCount = 16;

// Tool state lives in the panel sprite's opacity; both look alike.
inline constexpr uint8_t kReady = ToolPanel::kReady;
inline constexpr uint8_t kIdle = ToolPanel::kIdle;

// Out of sight and out of reach.
inline constexpr eng::Vec2 kParked = ToolPanel::kParked;

// The panel: picture, home, in-hand picture, where that picture stands from the finger at touch
// down and on a move, the probe from the finger (plus a share of the in-hand picture's height),
// and the in-hand picture's anchor. A bowl hands over its brush.
inline constexpr std::array<ToolSpec, kToolCount> kTools = {{
    {"spa_soapplate.png", {150, 370}},
    {"spa_soap.png", {150, 355}, "spa_soap.png", {0, 70}, {0, 70}, {0, 70}},
    {"spa_panelshower.png",
     {480, 350},
     "spa_showeruse.png",
     {0, 70},
     {0, 70},
     {-60, 200},
     0,
     true,
     {0.97f, 0.83f}},
    {"spa_maskbox1.png", {130, 375}, nullptr, {}, {}, {}, 0, true, {0.5f, 0.5f}, kMaskBrush1},
    {"spa_brush1.png", {220, 325}, "spa_brushUse1.png", {35, 90}, {0, 0}, {0, 0}, 0.9f, true, {0.5f, 0}},
    {"spa_steamer.png", {100, 370}, "spa_steameruse.png", {0, 100}, {0, 0}, {0, 0}, 0.75f, true, {0.5f, 0}},
    {"spa_panelpimpleremover.png", {300, 370}, "spa_pimpleremover.png", {-70, 100}, {-70, 70}, {-125, 125}},
    {"spa_paneltweezer.png",
     {535, 350},
     "spa_Tweezer1.png",
     {-10, 100},
     {0, 0},
     {42, 0},
     0.7f,
     true,
     {0.3f, 0.25f}},
    {"spa_maskbox2.png", {100, 375}, nullptr, {}, {}, {}, 0, true, {0.5f, 0.5f}, kMaskBrush2},
    {"spa_brush2.png", {190, 325}, "spa_brushUse2.png", {35, 90}, {0, 0}, {0, 0}, 0.9f, true, {0.5f, 0}},
    {"spa_lemonplate.png", {350, 360}},
    {"spa_lemonsmall.png", {320, 340}, "spa_lemonbig.png", {0, 100}, {0, 50}, {0, 50}},
    {"spa_lemonsmall.png", {395, 340}, "spa_lemonbig.png", {0, 100}, {0, 50}, {0, 50}},
    // Never shown: created parked, only its x ever changes.
    {"spa_cream.png", {225, 350}, nullptr, {}, {}, {}, 0, true, {0.5f, 0.5f}, -1, kParked},
    {"spa_panelpowder.png", {280, 380}},
    {"spa_powderuse.png", {380, 340}, "spa_powderuse.png", {0, 100}, {0, 0}, {0, 0}},
}};
inline constexpr float kSlideTime = 1.0f;

// The visit, group by group: the change that ends group n is row n - 1. Every change slides the
// old group out in 1.0 s and the new one in over the next 1.0 s; the new group's first tools
// become ready, and the hand shows them, when it has arrived.
inline constexpr std::array<GroupChange, 4> kGroupChanges = {{
    {.out = Tools({kSoapDish, kSoap, kShower}),
     .comeBack = Tools({kShower}),
     .in = Tools({kMaskBowl1, kMaskBrush1, kShower}),
     .inAfter = kSlideTime,
     .ready = Tools({kMaskBowl1, kMaskBrush1}),
     .readyOnArrival = true,
     .hint = {249, 299}},
    // The shower waits off the right edge for group 4, which it joins beside the slices.
    {.out = Tools({kMaskBowl1, kMaskBrush1, kShower}),
     .comeBack = Tools({kShower}),
     .comeBackShift = 75,
     .in = Tools({kSteamer, kPimpleRemover, kTweezers}),
     .inAfter = kSlideTime,
     .ready = Tools({kSteamer}),
     .readyOnArrival = true,
     .hint = {127, 312}},
    {.out = Tools({kSteamer, kPimpleRemover, kTweezers}),
     .in = Tools({kMaskBowl2, kMaskBrush2, kSlicePlate, kSliceLeftTool, kSliceRightTool, kShower}),
     .inAfter = kSlideTime,
     .ready = Tools({kMaskBowl2, kMaskBrush2}),
     .readyOnArrival = true,
     .hint = {210, 310}},
    {.out = Tools({kMaskBowl2, kMaskBrush2, kSlicePlate, kSliceLeftTool, kSliceRightTool, kShower}),
     .in = Tools({kPowderBox, kPowderPuff}),
     .inAfter = kSlideTime,
     .ready = Tools({kPowderPuff}),
     .readyOnArrival = true,
     .hint = {407, 310}},
}};

// What the end of each step leaves idle and makes ready; a step that ends its group calls the
// next change instead.
inline constexpr std::array<StepEnd, 8> kStepEnds = {{
    {kSoap, Tools({kSoap}), Tools({kShower}), false},
    {kShower, Tools({kShower}), 0, true},
    {kMaskBrush1, Tools({kMaskBowl1, kMaskBrush1}), Tools({kShower}), false},
    {kSteamer, Tools({kSteamer}), Tools({kPimpleRemover}), false},
    {kPimpleRemover, Tools({kPimpleRemover}), Tools({kTweezers}), false},
    {kTweezers, Tools({kTweezers}), 0, true},
    {kMaskBrush2, Tools({kMaskBowl2, kMaskBrush2}), Tools({kSliceLeftTool, kSliceRightTool}), false},
    // The powder ends the visit; the remover it readies stands off screen by then.
    {kPowderPuff, Tools({kPowderPuff}), Tools({kPimpleRemover}), false},
}};
constexpr const StepEnd& StepEndOf(int tool) {
    return salon::StepEndOf(kStepEnds, tool);
}

// The rubbing steps: what the snapshot of the face holds over the bust when the tool is first
// picked up (the dirt, its mask, the pimples and brow hairs, the foam), and what the live face
// under it shows from then on (the dirt hidden, the foam in which picture, shown or not).
struct RubbingStep {
    int tool;
    bool snapsDirt, snapsDirtMask, snapsBlemishes, snapsFoam;
    bool hidesDirt;
    // nullptr: the foam keeps its picture.
    const char* foamPicture;
    bool foamShown;
};
inline constexpr std::array<RubbingStep, 4> kRubbingSteps = {{
    {kSoap, true, true, true, false, false, nullptr, true},
    {kShower, false, false, false, true, false, nullptr, false},
    {kMaskBrush1, true, false, true, false, true, "spa_mask1.png", true},
    {kMaskBrush2, false, false, false, false, false, "spa_mask2.png", true},
}};

// The eraser of every rubbing stroke, turned 150 to 360 degrees.
inline constexpr EraserSpec kEraser{"Paint_brush2.png", 1, 150, 211};

inline constexpr ProgressSpec kProgress{
    "Spa_progressBarBack.png", "Spa_progressBarFront.png", {580, 850}, 0.7f, 1200, {60, 318}};

// In phase 4 the shower stands this far right of its home, beside the slices.
inline constexpr float kShowerPhase4Shift = 75;

// The face area: steam and powder count only while the probe is inside it.
inline constexpr eng::Rect kFaceRect{185, 540, 250, 410};

inline constexpr std::array<eng::Vec2, 14> kPimpleSpots = {{
    {201, 805},
    {262, 837},
    {304, 805},
    {359, 839},
    {407, 813},
    {209, 690},
    {268, 674},
    {224, 637},
    {267, 579},
    {356, 585},
    {361, 694},
    {422, 694},
    {392, 657},
    {311, 727},
}};
inline constexpr int kPimpleCount = 5;
inline constexpr int kRingCount = 7;

// Stray brow hairs: where each picture sits, and the spot (where its ring stands) it is taken at.
inline constexpr std::array<eng::Vec2, 6> kHairPictures = {{
    {231, 791},
    {233, 789},
    {230, 787},
    {389, 792},
    {393, 792},
    {396, 786},
}};
inline constexpr std::array<eng::Vec2, 6> kHairSpots = {{
    {205, 787},
    {237, 793},
    {264, 784},
    {358, 783},
    {391, 792},
    {421, 786},
}};

inline constexpr std::array<eng::Vec2, 26> kWaterDrops = {{
    {208.34f, 825}, {240.45f, 845}, {282.78f, 855}, {332.41f, 855}, {379.12f, 845}, {263.8f, 826},
    {307.59f, 816}, {355.76f, 835}, {307.59f, 765}, {307.59f, 712}, {198.12f, 695}, {224.39f, 683},
    {259.42f, 686}, {212.72f, 651}, {241.91f, 644}, {240.45f, 612}, {271.1f, 600},  {297.38f, 586},
    {333.87f, 591}, {360.14f, 700}, {392.25f, 700}, {376.2f, 673},  {370.36f, 635}, {358.68f, 610},
    {421.45f, 700}, {406.85f, 662},
}};

// The points a rubbing step must pass over: the forehead, the middle line, then cheeks and mouth.
inline constexpr std::array<eng::Vec2, 50> kFacePoints = {{
    {189, 800}, {209, 829}, {219, 808}, {239, 855}, {242, 831}, {245, 805}, {276, 864}, {279, 836},
    {280, 794}, {309, 865}, {309, 816}, {312, 784}, {346, 860}, {346, 839}, {352, 810}, {379, 847},
    {386, 817}, {413, 820}, {309, 747}, {309, 723}, {308, 694}, {310, 665}, {192, 700}, {230, 692},
    {277, 689}, {193, 661}, {229, 658}, {260, 651}, {215, 620}, {257, 618}, {242, 592}, {278, 593},
    {293, 556}, {310, 581}, {335, 564}, {349, 600}, {388, 592}, {365, 619}, {395, 609}, {366, 635},
    {412, 636}, {350, 657}, {389, 659}, {417, 657}, {425, 682}, {387, 682}, {347, 687}, {348, 704},
    {390, 702}, {428, 706},
}};
// A rubbing step is done once no more than this many face points are left.
inline constexpr size_t kPointsLeftWhenDone = 3;

// The demonstration hand's path over the face.
inline constexpr std::array<eng::Vec2, 5> kHandSteps = {{
    {373, 790},
    {232, 630},
    {400, 630},
    {247, 530},
    {388, 530},
}};
inline constexpr HandPath kHandPath{0.5f, {244, 790}, 0.8f, 100, 30, kHandSteps, 0.4f};
// Where the hand starts at first, near the soap (the groups' own starts are in kGroupChanges).
inline constexpr eng::Vec2 kHandAtSoap{225, 299};

// Steam and powder progress, in tenths of a percentage point so the threshold is exact.
inline constexpr int kProgressPerFrame = 3;    // 0.3 %
inline constexpr int kProgressDoneAbove = 780; // 78 %

} // namespace spa

} // namespace salon
