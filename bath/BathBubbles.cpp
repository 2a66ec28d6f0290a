// The rubbing tools of the bath: shampoo and soap reveal bubbles one by one, the shower washes
// them away; the mask and the last rinse erase the snapshot of the bride along each stroke while
// the face points count how much of her face the strokes have covered.

#include "bath/BathView.h"

#include "common/Sound.h"
#include "common/SpriteHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/core/ClipNode.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/render/particles/ParticleEmitter.h"

#include <span>

namespace salon {
using namespace eng;
using namespace bath;

namespace {
constexpr int kBubbleZ = 3;
constexpr float kNextAfterRinse = 1.0f;
constexpr float kNextButtonAfter = 1.0f;

float unitRandom() {
    return static_cast<float>(Director::get().getRandom().next32()) / 4294967295.0f;
}
} // namespace

void BathView::addBubbles(int kind) {
    // The old bubbles stay on the layer as they are (all hidden by then).
    bubbles.clear();
    state_.bubblesShown.clear();
    state_.doneCount = 0;
    if (kind == kFaceKind) {
        rubbing_.setPoints(kFacePoints, kPointsLeftWhenDone, [this] { onFacePointsDone(); });
        return;
    }
    if (kind != kShampooKind && kind != kSoapKind) return;

    const bool soap = kind == kSoapKind;
    const std::span<const Vec2> spots =
        soap ? std::span<const Vec2>(kSoapBubbles) : std::span<const Vec2>(kShampooBubbles);
    const char* picture = soap ? "BSSoapBubble.png" : "BSBubbles.png";
    for (Vec2 at : spots)
        bubbles.emplace_back(createSprite(underPanel, picture, at));
    state_.bubblesShown.assign(bubbles.size(), false);
    for (const Ptr<Sprite>& bubble : bubbles) {
        bubble->setPositionY(bubble->getPositionY() + kBubbleShift);
        bubble->setOpacity(0);
        const float r1 = unitRandom(), r2 = unitRandom();
        const float period = 2 + r1;
        const float swell = soap ? 0.88f + 0.04f * r2 : 1.3f;
        bubble->runAction(
            act::repeatForever(act::sequence({act::scaleTo(period, swell), act::scaleTo(period, 1)})));
        bubble->setLocalZOrder(kBubbleZ);
    }
}

void BathView::stepDone() {
    ++state_.stepsDone;
    overlay->StepDone(kStepBurst);
}

void BathView::showBubble(size_t i, bool shown) {
    state_.bubblesShown[i] = shown;
    bubbles[i]->setOpacity(shown ? 255 : 0);
}

void BathView::bubbleAction() {
    const Rect reach = probe()->getBoundingBox();
    const int n = static_cast<int>(bubbles.size());
    for (size_t i = 0; i < bubbles.size(); ++i) {
        if (state_.bubblesShown[i] || !reach.containsPoint(bubbles[i]->getPosition())) continue;
        overlay->HideHint();
        showBubble(i, true);
        ++state_.doneCount;
        if (state_.doneCount >= n - kBubblesLeftWhenDone) bubblesShown();
    }
}

void BathView::bubblesShown() {
    eyeBlink(false);
    stepDone();
    for (size_t i = 0; i < bubbles.size(); ++i)
        showBubble(i, true);
    state_.doneCount = static_cast<int>(bubbles.size());
    const int k = panel_.release();
    const StepEnd& end = StepEndOf(k);
    panel_.setIdle(end.idle);
    panel_.flyHome(k, act::call([this, k, ready = end.ready] {
                       panel_.show(k);
                       panel_.setReady(ready);
                   }));
}

void BathView::showerAction() {
    if (!rubbing_.points().empty()) {
        // The last rinse washes the mask off the snapshot.
        eraseStroke(kRinseStamp);
        rubbing_.takePointIn(probe()->getBoundingBox());
        return;
    }
    const Rect reach = probe()->getBoundingBox();
    for (size_t i = 0; i < bubbles.size(); ++i) {
        if (!state_.bubblesShown[i] || !reach.containsPoint(bubbles[i]->getPosition())) continue;
        showBubble(i, false);
        const int before = state_.doneCount;
        state_.doneCount = before - 1;
        // On the (n - 3)th washed bubble.
        if (before <= kBubblesLeftWhenDone + 1) bubblesRinsed();
    }
}

void BathView::bubblesRinsed() {
    GameAudio().stopEffect(loopSoundId);
    showerSpray->stopSystem();
    showerSpray->setVisible(false);
    stepDone();
    for (size_t i = 0; i < bubbles.size(); ++i)
        showBubble(i, false);
    state_.doneCount = 0;
    panel_.setIdle(StepEndOf(kShower).idle);
    panel_.release();
    panel_.flyHome(kShower, act::sequence({act::call([this] { panel_.show(kShower); }),
                                           act::delay(kNextAfterRinse), act::call([this] { nextTool(); })}));
}

void BathView::maskAction() {
    eraseStroke(kMaskStamp);
    if (rubbing_.takePointIn(probe()->getBoundingBox())) overlay->HideHint();
}

void BathView::eraseStroke(Vec2 offset) {
    rubbing_.stroke(lastPoint, strokePoint, offset);
    if (lastPoint != strokePoint) {
        probe()->setScale(kProbeScale);
        probe()->setPosition(touchPoint + offset);
    }
    lastPoint = strokePoint;
}

void BathView::onFacePointsDone() {
    if (heldTool() == kMask)
        maskOn();
    else
        rinsedOff();
}

void BathView::maskOn() {
    eyeBlink(false);
    stepDone();
    // The bride with the mask shows everywhere.
    rubbing_.clear();
    const StepEnd& end = StepEndOf(kMask);
    panel_.setIdle(end.idle);
    BlockTouchFor(kit::kPutDownBlock);
    returnHeld();
    panel_.setReady(end.ready);
    // Now the snapshot holds her with the mask and the live bride below shows her without it.
    captureSnapshot(false);
    addBubbles(kFaceKind);
}

void BathView::rinsedOff() {
    eyeBlink(false);
    GameAudio().stopEffect(loopSoundId);
    stepDone();
    rubbing_.clear();
    panel_.setIdle(StepEndOf(kShower).idle);
    BlockTouchFor(kit::kPutDownBlock);
    // The spray stays with the parked shower, out of sight.
    returnHeld(act::sequence({act::delay(kNextButtonAfter), act::call([this] {
                                  overlay->ActivityDone();
                                  nextTool();
                              })}));
}

} // namespace salon
