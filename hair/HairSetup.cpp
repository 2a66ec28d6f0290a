// The styling scene's set-up and its stroke sequence: which arrow comes next and what a finished
// stroke does to the hair.

#include "hair/HairSetup.h"

#include "common/HintAnimation.h"
#include "common/Sound.h"
#include "common/SpriteHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/RenderTexture.h"
#include "hair/HairLayout.h"
#include "state/Globals.h"

#include <nlohmann/json.hpp>

namespace salon {
using namespace eng;
using namespace hair;

namespace {
constexpr int kOverlayZ = 100;
// Above the overlay's 100, as both are children of this scene layer.
constexpr int kCombZ = 2000;
// Within the arrow, the trace lies under the start dot at 10.
constexpr int kTraceZ = 2;
constexpr int kDotZ = 10;
constexpr int kGuideZ = 100;
constexpr Color3B kYellow{255, 255, 0};
constexpr float kFirstHintAfter = 0.5f;
constexpr float kHintSlide = 1;
constexpr float kNextStrokeAfter = 1.0f;
constexpr float kNextButtonAfter = 3.0f;
constexpr const char* kBrushPicture = "PaintBrush1.png";
constexpr const char* kDotPicture = "PaintBrush111.png";
} // namespace

Ptr<Scene> HairSetup::createScene() {
    return MakeScene<HairSetup>();
}

// Order matters: the style is read before any picture is named, and hairLayer_ must exist before
// buildArrow attaches the arrow to it. A false return leaves the set-up unfinished.
bool HairSetup::init() {
    if (!GameLayer::init()) return false;
    progress_.style = SelectedHair;
    // A style outside 0 to 6 gets 0 strokes instead of reading past the array. Styles 4 and 6 do
    // have a count, but StrokeOf holds no row for them, so no arrow comes up.
    progress_.strokes = progress_.style >= 0 && progress_.style < static_cast<int>(kStrokesPerStyle.size())
                            ? kStrokesPerStyle[static_cast<size_t>(progress_.style)]
                            : 0;

    Ptr<HintAnimation> hints = HintAnimation::create();
    if (!hints) return false;
    addChild(hints, kOverlayZ);
    // Kept because finishStroke and the delayed hint reach the overlay through this pointer.
    pictures_.overlay = hints.get();

    createGapBackground(this, "MakeupBg.jpg");
    createSprite(this, BodyPicture(SelectedChar), kBodyAt, {.scale = kBodyScale});
    pictures_.comb = createSprite(this, "HS_CombUse.png", kParked, {.z = kCombZ});

    Ptr<Layer> layer = Layer::create();
    layer->setPosition(kHairLayerAt);
    addChild(layer);
    hairLayer_ = layer.get();
    // A style the table does not know shows its (missing) first picture where style 1 stands.
    pictures_.hair = createSprite(hairLayer_, HairPicture(progress_.style, 1),
                                  HairPosition(progress_.style).value_or(*HairPosition(1)));
    buildArrow();
    showNextArrow();
    buildPanel();

    runAction(act::sequence({act::delay(kFirstHintAfter), act::call([this] {
                                 pictures_.overlay->OneWayHint(kHintFrom, kHintTo, 0, kHintSlide, 0);
                             })}));
    FinishSkeleton();
    return true;
}

// Builds one arrow with its trace, dot, probe and guides as children, so they move and turn with
// it. It starts hidden; showNextArrow brings it up for a stroke.
void HairSetup::buildArrow() {
    const Size win = Director::get().getWinSize();
    Sprite* arrow = createSprite(hairLayer_, ArrowPicture(1), Vec2{win.width / 2, win.height / 2});
    pictures_.arrow = arrow;
    arrow->setVisible(false);
    // Measured on the kind 1 picture; the trace texture and both start positions below derive from
    // it.
    const Size size = arrow->getContentSize();

    Ptr<RenderTexture> rt =
        RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    rt->setPosition(size.width / 2, size.height / 2);
    arrow->addChild(rt, kTraceZ);
    pictures_.trace = rt.get();

    const Vec2 start = StartPosition(1, size);
    pictures_.startMarker = createSprite(arrow, kDotPicture, start, {.z = kDotZ});
    pictures_.startMarker->setScale(kStartMarkerScale);
    pictures_.startMarker->setColor(kYellow);
    pictures_.probe = createSprite(arrow, kDotPicture, start, {.z = kDotZ});
    pictures_.probe->setScale(kProbeScale);
    // Transparent rather than set invisible as the guides are; the probe's box is what the stroke
    // tests use.
    pictures_.probe->setOpacity(0);

    // This order fixes the guides_ indices: 0 for the straight arrow, 1 and 2 for the bent one.
    const std::array<Guide, 3> kinds = {kGuide1, kGuide2a, kGuide2b};
    for (size_t i = 0; i < kinds.size(); ++i) {
        Sprite* g = createSprite(arrow, kBrushPicture, kinds[i].position, {.z = kGuideZ});
        g->setScale(kinds[i].scaleX, kinds[i].scaleY);
        g->setRotation(kinds[i].rotation);
        g->setVisible(false);
        guides_[i] = g;
    }
    brush_ = std::make_unique<TraceBrush>(kBrushPicture, kTraceStampScale, kYellow);
}

void HairSetup::buildPanel() {
    Sprite* panel = createSprite(this, "spa_panel.png", kPanelAt);
    const Size size = panel->getContentSize();
    // Anchoring at the top and raising y by half the height keeps the top edge in place, so added
    // height only grows downwards. A panel 200 high centred at 142 has its top at 242; with iGapY
    // at 50 it becomes 300 high and its bottom moves from 42 to -58.
    panel->setAnchorPoint({0.5f, 1});
    panel->setPositionY(kPanelAt.y + size.height / 2);
    // Reaches down past the physical bottom edge of a tall screen.
    panel->setTextureRect({0, 0, size.width, size.height + 2 * iGapY});
}

// Looks up strokeNumber at the moment it runs, so finishStroke has to advance the number before
// the delayed call fires.
void HairSetup::showNextArrow() {
    if (const std::optional<Stroke> s = StrokeOf(progress_.style, progress_.strokeNumber))
        showArrow(s->kind, s->position, s->rotation);
}

// Ends the stroke's sound, trace and arrow first, then either schedules the next arrow or leads to
// the next button. `done` keeps the finished stroke's number after progress_ has moved on.
void HairSetup::finishStroke() {
    const int style = progress_.style;
    const int done = progress_.strokeNumber;
    const int strokes = progress_.strokes;
    HintAnimation* overlay = pictures_.overlay;
    Sprite* hair = pictures_.hair;

    pictures_.comb->setPosition(kParked);
    overlay->HideHint();
    GameAudio().stopEffect(loopSoundId_);
    overlay->Praise(0);
    progress_.tracing = false;
    pictures_.trace->clear({0, 0, 0, 0});
    // Parked 10000 points off, the probe cannot overlap a guide or the goal between strokes.
    pictures_.probe->setPosition(kParked);
    overlay->ResetParticle(false, kStrokeBurstAt, 0);
    pictures_.arrow->setVisible(false);
    progress_.arrowShown = false;
    progress_.strokeNumber = done + 1;

    // After strokes 1 and 2 picture 1 stays, after stroke 3 comes picture 4, and after stroke 17
    // of style 1 picture 18. Stroke 18 fails this test and goes on to the finish below.
    if (done < strokes) {
        // Pictures 2 and 3 are never shown: the first three strokes brush the hair out.
        hair->setTexture(HairPicture(style, done <= 2 ? 1 : done + 1));
        hair->runAction(
            act::sequence({act::delay(kNextStrokeAfter), act::call([this] { showNextArrow(); })}));
        return;
    }
    // Style 1 ends on picture 19. Style 3 already got picture 7 after stroke 6, so its seventh
    // stroke changes nothing.
    if (style != 3) hair->setTexture(HairPicture(style, strokes + 1));
    hair->runAction(act::sequence({act::delay(kNextButtonAfter), act::call([overlay] {
                                       overlay->nextButton->setScale(1);
                                       overlay->ShowNextButton(0);
                                       const Size win = Director::get().getWinSize();
                                       overlay->ResetParticle(true, Vec2{win.width / 2, win.height / 2}, 0);
                                   })}));
}

// Once a style is finished, "stroke" is one more than "strokes": 19 against 18 for style 1.
// stampCount is not written out.
void HairSetup::dumpProgress(nlohmann::json& out) const {
    out["style"] = progress_.style;
    out["stroke"] = progress_.strokeNumber;
    out["strokes"] = progress_.strokes;
    out["arrowKind"] = progress_.arrowKind;
    out["arrowShown"] = progress_.arrowShown;
    out["tracing"] = progress_.tracing;
}

} // namespace salon
