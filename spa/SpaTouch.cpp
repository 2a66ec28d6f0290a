// One finger plays the spa: touching a ready tool picks it up, moving works with it on the face,
// lifting puts it back on the panel. Where the held picture and the probe stand is the panel
// table's (kTools).

#include "spa/SpaView.h"

#include "common/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/render/particles/ParticleEmitter.h"

using namespace eng;
using namespace spa;

namespace {
constexpr const char* kPickUpSound = "Tap Button New.mp3";
constexpr float kSoapRubGate = 1.28f;
constexpr float kBrushRubGate = 1.56f;
constexpr float kPutDownBlock = 0.32f;
constexpr float kShowAgainAfter = 0.3f;
constexpr const char* kSteamerCalls = "SteamerAction";
} // namespace

void SpaView::startSteamerCalls() {
    // The key lets stopSteamerCalls end exactly these calls. Steamer and powder puff share it,
    // since one hand holds one tool.
    schedule([this](float) { SteamerAction(); }, 0, kSteamerCalls);
}

void SpaView::stopSteamerCalls() {
    unschedule(kSteamerCalls);
}

bool SpaView::onTouchBegan(Touch& touch) {
    // Starting lastPoint at the finger keeps the first stroke from running across the face from
    // where the previous touch ended.
    touchPoint = lastPoint = toLayer(touch);
    const int k = panel_.toolUnder(touchPoint, 0, kToolCount - 1);
    // Returns true even when no tool was hit. The later moves and the lift then find an empty hand
    // and do nothing.
    if (k < 0) return true;

    PlayEffect(kPickUpSound);
    // The panel returns the tool that really went into the hand, which can differ from the one
    // touched: a touch on kMaskBowl1 (3) gives kMaskBrush1 (4). That is why pickUp has no cases
    // for the bowls.
    pickUp(panel_.pickUp(k, touchPoint));
    return true;
}

void SpaView::pickUp(int k) {
    switch (k) {
    case kSoap:
    case kShower:
    case kMaskBrush1:
    case kMaskBrush2:
        closeEyes();
        if (k == kShower) showerSpray->setVisible(true);
        // The snapshot is taken at the first pick-up of a step. Putting the tool down and taking
        // it again keeps the half-erased picture and the face points already passed.
        if (snapshotPending) {
            snapshotPending = false;
            visitCharacter();
        }
        break;
    case kSteamer:
    case kPowderPuff:
        if (k == kSteamer) closeEyes();
        progressBack()->setVisible(true);
        startSteamerCalls();
        break;
    default:
        break;
    }

    switch (k) {
    case kShower:
        loopSoundId = PlayLoopingEffect("Spa_shower.mp3");
        break;
    case kSteamer:
        loopSoundId = PlayLoopingEffect("Spa_steamer.mp3");
        break;
    case kPimpleRemover:
        // A pimple already taken has less than full opacity, so its ring stays dark.
        for (int i = 0; i < kPimpleCount; ++i)
            if (pimples[static_cast<size_t>(i)]->getOpacity() == 255)
                rings[static_cast<size_t>(i)]->setVisible(true);
        break;
    case kTweezers:
        for (size_t j = 0; j < browHairs.size(); ++j)
            if (browHairs[j]->getOpacity() == 255) rings[j]->setVisible(true);
        break;
    case kSliceLeftTool:
    case kSliceRightTool:
        closeEyes();
        if (!eyeSliceLeft->isVisible()) rings[1]->setVisible(true);
        if (!eyeSliceRight->isVisible()) rings[2]->setVisible(true);
        break;
    default:
        break;
    }
}

void SpaView::onTouchMoved(Touch& touch) {
    touchPoint = strokePoint = toLayer(touch);
    const int k = heldTool();
    if (k == kNoTool) return;
    // The brushes' rub sound comes before the stroke, the soap's after it.
    if (k == kMaskBrush1 || k == kMaskBrush2)
        rubSound_.play(*this, "Spa_shampoo rub.mp3", kBrushRubGate, loopSoundId);
    // Has to come before the actions below, because they measure from where the probe stands now.
    panel_.follow(touchPoint);
    switch (k) {
    case kSoap:
        MaskAction();
        rubSound_.play(*this, "Spa_soap rub.mp3", kSoapRubGate, loopSoundId);
        break;
    case kShower:
    case kMaskBrush1:
    case kMaskBrush2:
        MaskAction();
        break;
    case kPimpleRemover:
        PimpleAction();
        break;
    case kTweezers:
        TwizzerAction();
        break;
    case kSliceLeftTool:
    case kSliceRightTool:
        LemonAction();
        break;
    // Steamer and powder puff land here: their work is done by the scheduled SteamerAction.
    default:
        break;
    }
}

void SpaView::onTouchEnded(Touch& touch) {
    touchPoint = toLayer(touch);
    // A step that finishes during the touch puts its tool back itself and does its own clean-up,
    // so the lift has nothing left to do.
    if (heldTool() == kNoTool) return;

    openEyes();
    GameAudio().stopEffect(loopSoundId);
    TouchMethod(kPutDownBlock);
    // The return value names the tool that was in the hand, which the clean-up below needs once
    // the hand is empty.
    const int c = panel_.putBack(kShowAgainAfter);

    switch (c) {
    case kShower:
        showerSpray->setVisible(false);
        break;
    case kSteamer:
    case kPowderPuff:
        // The progress is not reset here, so the same tool carries on from where it stopped when
        // it is picked up again.
        stopSteamerCalls();
        break;
    case kPimpleRemover:
        for (int i = 0; i < kPimpleCount; ++i)
            rings[static_cast<size_t>(i)]->setVisible(false);
        break;
    case kTweezers:
        // Six rings, one for each brow hair. Rings that are already dark are not affected.
        for (int i = 0; i <= 5; ++i)
            rings[static_cast<size_t>(i)]->setVisible(false);
        break;
    case kSliceLeftTool:
    case kSliceRightTool:
        rings[1]->setVisible(false);
        rings[2]->setVisible(false);
        break;
    default:
        break;
    }
}
