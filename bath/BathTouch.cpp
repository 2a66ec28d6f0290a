// One finger plays the bath: taps on the water drop flowers while the basket is armed, touching a
// ready tool picks it up, moving works with it, lifting puts it back on the panel. Where the held
// picture and the probe stand is the panel table's (kTools).

#include "bath/BathView.h"

#include "common/Sound.h"
#include "common/SpriteHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/core/ClipNode.h"
#include "engine/core/Director.h"
#include "engine/render/particles/ParticleEmitter.h"

using namespace eng;
using namespace bath;

namespace {
constexpr const char* kTapSound = "Tap Button New.mp3";
constexpr float kPutDownBlock = 0.32f;
constexpr float kShowAgainAfter = 0.3f;
constexpr float kShampooRubGate = 1.56f;
constexpr float kSoapRubGate = 1.28f;
constexpr int kFlowerZ = 2;
constexpr float kFlowerBob = 3.0f;
constexpr float kFlowerBobHeight = 3;
constexpr float kPulseTime = 0.5f;
constexpr float kPourTurn = 0.3f;
constexpr float kPourWait = 3.0f;
constexpr float kNextAfterPour = 0.5f;
constexpr float kDropGap = 0.5f;
constexpr float kWaterChangeAfter = 2.0f;
constexpr float kWaterFade = 0.5f;
constexpr Vec2 kFlowerHint{294, 352};
constexpr Vec2 kWaterColourHint{485, 208};
constexpr Vec2 kShampooFrom{274, 785}, kShampooTo{374, 785};
constexpr Vec2 kFaceFrom{274, 710}, kFaceTo{374, 710};
} // namespace

bool BathView::onTouchBegan(Touch& touch) {
    touchPoint = lastPoint = toLayer(touch);
    dropFlower();
    armFlowers();
    const int k = panel_.toolUnder(touchPoint, kWaterColour, kMask);
    if (k >= 0) pickUp(k);
    return true;
}

void BathView::dropFlower() {
    // The basket runs exactly one action while it pulses armed, and during its arrival.
    Sprite* basket = tool(kFlowers);
    if (basket->getNumberOfRunningActions() != 1) return;
    bool onWater = false;
    for (const Sprite* area : flowerAreas)
        onWater = onWater || area->getBoundingBox().containsPoint(touchPoint);
    if (!onWater) return;

    PlayEffect(kTapSound);
    overlay->HideHint();
    ++doneCount;
    Sprite* flower = createSprite(underPanel, "BV_Flower.png", touchPoint, {.z = kFlowerZ});
    flower->runAction(act::repeatForever(act::jumpBy(kFlowerBob, {0, 0}, kFlowerBobHeight, 1)));
    flowers.emplace_back(flower);
    if (doneCount != kFlowerCount) return;

    overlay->HideHint();
    overlay->ResetParticle(false, kFlowersBurst, 0);
    basket->stopAllActions();
    basket->setScale(1);
    panel_.setIdle(kFlowers);
    tool(kWaterColour)->runAction(act::sequence({act::delay(0.2f), act::call([this] {
                                                     panel_.setReady(kWaterColour);
                                                     overlay->BlinkHint(kWaterColourHint, 0);
                                                 })}));
}

void BathView::armFlowers() {
    Sprite* basket = tool(kFlowers);
    if (!basket->getBoundingBox().containsPoint(touchPoint) || !panel_.isReady(kFlowers)) return;
    panel_.setIdle(kFlowers);
    PlayEffect(kTapSound);
    const float sx = basket->getScaleX(), sy = basket->getScaleY();
    basket->runAction(act::repeatForever(
        act::sequence({act::scaleTo(kPulseTime, sx - 0.1f, sy - 0.1f), act::scaleTo(kPulseTime, sx, sy)})));
    overlay->HideHint();
    overlay->BlinkHint(kFlowerHint, 0);
}

void BathView::pickUp(int k) {
    overlay->HideHint();
    PlayEffect(kTapSound);
    panel_.pickUp(k, touchPoint);
    if (k != kWaterColour) eyeBlink(true);
    switch (k) {
    case kWaterColour:
        // The arrow hand marks where to pour.
        overlay->ArrowHint(kPourTarget, 210, HintAnimation::Down, 0);
        break;
    case kShampoo:
        overlay->TwoWayHint(kShampooFrom, kShampooTo, 0, 1, 0);
        break;
    case kShower:
        showerSpray->resetSystem();
        showerSpray->setVisible(true);
        loopSoundId = PlayLoopingEffect("Spa_shower.mp3");
        break;
    case kSoap:
    case kMask:
        overlay->TwoWayHint(kFaceFrom, kFaceTo, 0, 1, 0);
        break;
    default:
        break;
    }
}

void BathView::onTouchMoved(Touch& touch) {
    touchPoint = strokePoint = toLayer(touch);
    const int k = heldTool();
    if (k == kNoTool) return;
    panel_.follow(touchPoint);
    switch (k) {
    case kWaterColour:
        WaterColorAction();
        break;
    case kShampoo:
        BubbleAction();
        // Also when the move has just ended the step.
        rubSound_.play(*this, "Spa_shampoo rub.mp3", kShampooRubGate, loopSoundId);
        break;
    case kShower:
        ShowerAction();
        break;
    case kSoap:
        BubbleAction();
        rubSound_.play(*this, "Spa_soap rub.mp3", kSoapRubGate, loopSoundId);
        break;
    case kMask:
        MaskAction();
        break;
    default:
        break;
    }
}

void BathView::onTouchEnded(Touch& touch) {
    touchPoint = toLayer(touch);
    // Whatever was held, and also after an action that has opened them already.
    eyeBlink(false);
    const int k = heldTool();
    if (k == kNoTool) return;
    if (k == kShower) {
        showerSpray->stopSystem();
        showerSpray->setVisible(false);
    }
    overlay->HideArrowHint();
    overlay->HideHint();
    GameAudio().stopEffect(loopSoundId);
    TouchMethod(kPutDownBlock);
    // The tool keeps its state, so an unfinished one can be picked up again.
    panel_.putBack(kShowAgainAfter);
}

void BathView::WaterColorAction() {
    Sprite* bottle = inHand(kWaterColour);
    if (!bottle->getBoundingBox().intersectsRect(overlay->arrowHand->getBoundingBox()) ||
        bottle->getOpacity() != 255)
        return;
    overlay->HideArrowHint();
    // The pour starts once; further moves and the touch up do nothing. Tool 1 itself stays ready.
    bottle->setOpacity(254);
    panel_.release();
    const Vec2 home = toolHome(kWaterColour);
    bottle->runAction(act::sequence({
        act::spawn({act::moveTo(kPourTurn, kPourAt), act::rotateTo(kPourTurn, kPourTilt)}),
        act::call([this] { pour(); }),
        act::delay(kPourWait),
        act::call([this] { overlay->StepDone(kStepBurst); }),
        act::spawn({act::moveTo(kPourTurn, home), act::rotateTo(kPourTurn, 0)}),
        act::place(kParked),
        act::call([this] { tool(kWaterColour)->setVisible(true); }),
        act::delay(kNextAfterPour),
        act::call([this] { NextTool(); }),
    }));
}

void BathView::pour() {
    for (size_t i = 0; i < waterDrops.size(); ++i)
        waterDrops[i]->runAction(act::sequence({
            act::delay(kDropGap * static_cast<float>(i)),
            act::scaleTo(0.1f, 0.82f, 0.78f),
            act::moveBy(0.6f, {0, -150}),
            act::scaleTo(0, 0),
        }));
    for (Sprite* clear : {backWater, frontWater})
        clear->runAction(act::sequence({act::delay(kWaterChangeAfter), act::fadeOut(kWaterFade)}));
    for (Sprite* pink : {pinkBackWater, pinkFrontWater})
        pink->runAction(act::sequence({act::delay(kWaterChangeAfter), act::fadeIn(kWaterFade)}));
}
