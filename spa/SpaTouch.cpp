// One finger plays the spa: touching a ready tool picks it up, moving works with it on the face,
// lifting puts it back on the panel.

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
constexpr const char* kSteamerCalls = "SteamerAction";
constexpr const char* kRubGateKey = "RubSoundGate";
} // namespace

int SpaView::toolUnder(Vec2 point) const {
    for (int k = 0; k < kToolCount; ++k) {
        const Sprite* t = tool(k);
        if (t->getBoundingBox().containsPoint(point) && t->getOpacity() == kReady && t->isVisible()) return k;
    }
    return kNoTool;
}

Vec2 SpaView::probeFor(int k, Vec2 finger) const {
    const auto heightOf = [this](int held) {
        return inHand[static_cast<size_t>(held)]->getContentSize().height;
    };
    switch (k) {
    case kSoap:
        return finger + Vec2{0, 70};
    case kShower:
        return finger + Vec2{-60, 200};
    case kMaskBrush1:
    case kMaskBrush2:
        return finger + Vec2{0, 0.9f * heightOf(k)};
    case kSteamer:
        return finger + Vec2{0, 0.75f * heightOf(k)};
    case kPowderPuff:
        return finger;
    case kPimpleRemover:
        return finger + Vec2{-125, 125};
    case kTweezers:
        return finger + Vec2{42, 0.7f * heightOf(k)};
    case kSliceLeftTool:
    case kSliceRightTool:
        return finger + Vec2{0, 50};
    default:
        return finger;
    }
}

void SpaView::placeOnMove(int k, Vec2 finger) {
    Vec2 held = finger;
    switch (k) {
    case kSoap:
    case kShower:
        held = finger + Vec2{0, 70};
        break;
    case kPimpleRemover:
        held = finger + Vec2{-70, 70};
        break;
    case kSliceLeftTool:
    case kSliceRightTool:
        held = finger + Vec2{0, 50};
        break;
    default:
        break;
    }
    inHand[static_cast<size_t>(k)]->setPosition(held);
    probe->setPosition(probeFor(k, finger));
}

void SpaView::playGatedRub(const char* sound, float gate) {
    if (rubSoundBusy) return;
    rubSoundBusy = true;
    loopSoundId = PlayEffect(sound);
    scheduleOnce([this](float) { rubSoundBusy = false; }, gate, kRubGateKey);
}

void SpaView::startSteamerCalls() {
    schedule([this](float) { SteamerAction(); }, 0, kSteamerCalls);
}

void SpaView::stopSteamerCalls() {
    unschedule(kSteamerCalls);
}

bool SpaView::onTouchBegan(Touch& touch) {
    touchPoint = lastPoint = toLayer(touch);
    int k = toolUnder(touchPoint);
    if (k == kNoTool) return true;

    PlayEffect(kPickUpSound);
    // A mask bowl hands over its brush.
    if (k == kMaskBowl1) k = kMaskBrush1;
    if (k == kMaskBowl2) k = kMaskBrush2;
    heldTool = k;
    tool(k)->setVisible(false);
    pickUp(k);
    return true;
}

void SpaView::pickUp(int k) {
    switch (k) {
    case kSoap:
        closeEyes();
        break;
    case kShower:
        closeEyes();
        showerSpray->setVisible(true);
        break;
    case kSteamer:
        closeEyes();
        [[fallthrough]];
    case kPowderPuff:
        if (!progressBack->isVisible()) progressBack->setVisible(true);
        startSteamerCalls();
        break;
    default:
        break;
    }
    if (k == kSoap || k == kShower || k == kMaskBrush1 || k == kMaskBrush2) {
        closeEyes();
        if (snapshotPending) {
            snapshotPending = false;
            visitCharacter();
        }
    }

    Sprite* held = inHand[static_cast<size_t>(k)];
    // A put-down still flying home must not carry the tool off again.
    held->stopAllActions();
    Vec2 at = touchPoint + Vec2{0, 100};
    switch (k) {
    case kSoap:
    case kShower:
        at = touchPoint + Vec2{0, 70};
        break;
    case kMaskBrush1:
    case kMaskBrush2:
        at = touchPoint + Vec2{35, 90};
        break;
    case kPimpleRemover:
        at = touchPoint + Vec2{-70, 100};
        break;
    case kTweezers:
        at = touchPoint + Vec2{-10, 100};
        break;
    default:
        break;
    }
    held->setPosition(at);

    switch (k) {
    case kShower:
        loopSoundId = PlayLoopingEffect("Spa_shower.mp3");
        break;
    case kSteamer:
        loopSoundId = PlayLoopingEffect("Spa_steamer.mp3");
        break;
    case kPimpleRemover:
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
    const int k = heldTool;
    if (k == 0) return;
    switch (k) {
    case kSoap:
        placeOnMove(k, touchPoint);
        MaskAction();
        playGatedRub("Spa_soap rub.mp3", kSoapRubGate);
        break;
    case kShower:
        placeOnMove(k, touchPoint);
        MaskAction();
        break;
    case kMaskBrush1:
    case kMaskBrush2:
        playGatedRub("Spa_shampoo rub.mp3", kBrushRubGate);
        placeOnMove(k, touchPoint);
        MaskAction();
        break;
    case kSteamer:
    case kPowderPuff:
        placeOnMove(k, touchPoint);
        break;
    case kPimpleRemover:
        placeOnMove(k, touchPoint);
        PimpleAction();
        break;
    case kTweezers:
        placeOnMove(k, touchPoint);
        TwizzerAction();
        break;
    case kSliceLeftTool:
    case kSliceRightTool:
        placeOnMove(k, touchPoint);
        LemonAction();
        break;
    default:
        break;
    }
}

void SpaView::onTouchEnded(Touch& touch) {
    touchPoint = toLayer(touch);
    if (heldTool == kNoTool) return;

    openEyes();
    GameAudio().stopEffect(loopSoundId);
    TouchMethod(kPutDownBlock);
    const int c = heldTool;
    heldTool = kNoTool;
    showToolLater(c);
    returnInHand(c);

    switch (c) {
    case kShower:
        showerSpray->setVisible(false);
        break;
    case kSteamer:
    case kPowderPuff:
        stopSteamerCalls();
        break;
    case kPimpleRemover:
        for (int i = 0; i < kPimpleCount; ++i)
            rings[static_cast<size_t>(i)]->setVisible(false);
        break;
    case kTweezers:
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
