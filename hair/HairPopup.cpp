/*
 * Lays out the picker, turns a tap into a style number and passes it on through the global
 * SelectedHair, which HairSetup::init reads. onTouchBegan finds the choice under the finger, and
 * pick gives the feedback, stores the style and schedules the scene change. One index serves both
 * choices_ and kChoices, so the two must keep the same order and length.
 */
#include "hair/HairPopup.h"

#include "common/HintAnimation.h"
#include "common/SceneFlow.h"
#include "common/Sound.h"
#include "common/SpriteHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "hair/HairLayout.h"
#include "hair/HairSetup.h"
#include "state/Globals.h"
#include "state/StoredSettings.h"

#include <nlohmann/json.hpp>

namespace salon {
using namespace eng;

namespace {
constexpr int kOverlayZ = 100;
constexpr float kPulseStep = 0.2f;
// Equals two pulse steps of 0.2 s, the time the tapped picture needs to shrink and grow back.
constexpr float kHandOverAfter = 0.4f;
// Longer than the hand-over: the picker never takes a second tap.
constexpr float kTouchOffAfterPick = 5.0f;
} // namespace

Ptr<Scene> HairPopup::createScene() {
    return MakeScene<HairPopup>();
}

bool HairPopup::init() {
    if (!GameLayer::init()) return false;
    // The styling scene that follows does not do this again.
    UnlockNextLevel();

    Ptr<HintAnimation> hints = HintAnimation::create();
    if (!hints) return false;
    addChild(hints, kOverlayZ);

    createGapBackground(this, "MakeupBg.jpg");
    const Size win = Director::get().getWinSize();
    for (size_t i = 0; i < hair::kChoices.size(); ++i) {
        const hair::Choice& c = hair::kChoices[i];
        // Fractions scale with the window: at 640 x 1136, style 1's {0.25, 0.75} becomes (160,
        // 852).
        choices_[i] = createSprite(this, hair::ChoicePicture(c.style),
                                   Vec2{c.atFraction.x * win.width, c.atFraction.y * win.height},
                                   {.scale = hair::kChoiceScale});
    }

    FinishSkeleton();
    return true;
}

bool HairPopup::onTouchBegan(Touch& touch) {
    touchPoint = toLayer(touch);
    for (size_t i = 0; i < choices_.size(); ++i) {
        // Bounding boxes are tested, not visible pixels; where two overlap, the earlier choice
        // wins.
        if (choices_[i]->getBoundingBox().containsPoint(touchPoint)) {
            pick(i);
            break;
        }
    }
    return true;
}

void HairPopup::pick(size_t choice) {
    Sprite* picture = choices_[choice];
    PlayEffect("Tap Button New.mp3");
    BlockTouchFor(kTouchOffAfterPick);
    // Read before the pulse starts, so it ends at the picture's own scale: 0.8 dips to 0.7 and
    // returns.
    const float sx = picture->getScaleX(), sy = picture->getScaleY();
    picture->runAction(
        act::sequence({act::scaleTo(kPulseStep, sx - 0.1f, sy - 0.1f), act::scaleTo(kPulseStep, sx, sy)}));
    PlayEffect("ToolDone.mp3");
    Ptr<ParticleEmitter> burst = ParticleEmitter::create("ToolDone.plist");
    addChild(burst);
    burst->setPosition(picture->getPosition());
    // An index is not a style number: index 3 is style 5. This must be set before the hand-over
    // below creates HairSetup.
    SelectedHair = hair::kChoices[choice].style;
    progress_.pickedStyle = SelectedHair;
    runAction(act::sequence(
        {act::delay(kHandOverAfter), act::call([] { ReplaceScene(HairSetup::createScene()); })}));
}

void HairPopup::dumpProgress(nlohmann::json& out) const {
    out["pickedStyle"] = progress_.pickedStyle;
}

} // namespace salon
