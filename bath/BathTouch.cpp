// The bath's tool table, and its flowers: taps on the water drop flowers while the basket is
// armed. The kit plays the touches (common/ToolActivity); where the held picture and the probe
// stand is the panel table's (kTools).

#include "bath/BathView.h"

#include "common/Sound.h"
#include "common/SpriteHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/core/ClipNode.h"
#include "engine/core/Director.h"
#include "engine/render/particles/ParticleEmitter.h"

namespace salon {
using namespace eng;
using namespace bath;

namespace {
// Below the tub, which stands at 3 in the same node, so its picture covers flowers that overlap
// it.
constexpr int kFlowerZ = 2;
constexpr float kFlowerBob = 3.0f;
constexpr float kFlowerBobHeight = 3;
constexpr float kPulseTime = 0.5f;
constexpr float kPourTurn = 0.3f;
// Long enough for all of pour(): the last of the five drops starts at 4 x 0.5 = 2.0 s and is gone
// at 2.7 s, and the water has changed colour at 2.5 s.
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

// One role per tool, indexed by Tool. init asks for the table before the overlay and the panel
// exist, which works because the callbacks capture only this and look the members up when they
// run.
std::vector<ToolRole> BathView::toolTable() {
    std::vector<ToolRole> table(kToolCount);
    // The basket is only tapped, the picture beside the mask only shown.
    table[kFlowers].pickable = false;
    table[kMaskPicture].pickable = false;

    table[kWaterColour].pickedUp = [this] {
        overlay->HideHint();
        // The arrow hand marks where to pour.
        overlay->ArrowHint(kPourTarget, 210, HintAnimation::Down, 0);
    };
    // Runs on each move; the arrow hand shown at pick-up is also the target whose box
    // waterColourAction tests.
    table[kWaterColour].moved = [this] { waterColourAction(); };

    for (int k : {kShampoo, kShower, kSoap, kMask})
        table[static_cast<size_t>(k)].closesEyes = true;
    table[kShampoo].pickedUp = [this] {
        overlay->HideHint();
        overlay->TwoWayHint(kShampooFrom, kShampooTo, 0, 1, 0);
    };
    // Shampoo and soap share bubbleAction, which works on whichever bubbles addBubbles laid out
    // last. With three allowed to be missing, shampoo ends at 36 of 39 and soap at 19 of 22.
    table[kShampoo].moved = [this] { bubbleAction(); };
    table[kShampoo].rubSound = "Spa_shampoo rub.mp3";
    table[kShampoo].rubGate = kit::kBrushRubGate;

    table[kShower].loopSound = "Spa_shower.mp3";
    table[kShower].pickedUp = [this] {
        overlay->HideHint();
        showerSpray->resetSystem();
        showerSpray->setVisible(true);
    };
    // One callback for all three rinses: showerAction washes bubbles in phases 2 and 3, and erases
    // the snapshot while face points are left.
    table[kShower].moved = [this] { showerAction(); };
    // Covers a put-back in mid-step. bubblesRinsed, which releases the shower through the panel,
    // stops the spray itself.
    table[kShower].putBack = [this] {
        showerSpray->stopSystem();
        showerSpray->setVisible(false);
    };

    for (int k : {kSoap, kMask})
        table[static_cast<size_t>(k)].pickedUp = [this] {
            overlay->HideHint();
            overlay->TwoWayHint(kFaceFrom, kFaceTo, 0, 1, 0);
        };
    table[kSoap].moved = [this] { bubbleAction(); };
    table[kSoap].rubSound = "Spa_soap rub.mp3";
    table[kSoap].rubGate = kit::kSoapRubGate;
    table[kMask].moved = [this] { maskAction(); };
    table[kMask].rubSound = "Spa_shampoo rub.mp3";
    table[kMask].rubGate = kit::kBrushRubGate;
    table[kMask].rubBeforeWork = true;

    // Whatever is put back, the hands' demonstrations end.
    for (ToolRole& role : table)
        role.putBack = [this, own = role.putBack] {
            // The tool's own putBack was copied into the capture before being replaced, and only
            // the shower has one, hence the test. A putBack set after this loop would lose the
            // hint clean-up below.
            if (own) own();
            overlay->HideArrowHint();
            overlay->HideHint();
        };
    return table;
}

// Flowers are handled first, so the tap that arms the basket cannot also drop a flower.
void BathView::touchDown() {
    dropFlower();
    armFlowers();
}

void BathView::touchLifted() {
    // Whatever was held, and also after an action that has opened them already.
    eyeBlink(false);
}

void BathView::dropFlower() {
    const bool drops =
        state_.basket == Basket::Armed || (state_.basket == Basket::Arriving && !state_.armedArriving);
    if (!drops) return;
    bool onWater = false;
    // The areas are combined into one answer, so a tap where two of them overlap drops a single
    // flower.
    for (const Sprite* area : flowerAreas)
        onWater = onWater || area->getBoundingBox().containsPoint(touchPoint);
    if (!onWater) return;

    PlayEffect(kit::kTapSound);
    overlay->HideHint();
    // doneCount counts flowers in phase 1 and shown bubbles later; addBubbles sets it to zero
    // between the uses.
    ++state_.doneCount;
    Sprite* flower = createSprite(underPanel, "BV_Flower.png", touchPoint, {.z = kFlowerZ});
    // A jump of no distance, 3 points high over 3 s, bobs the flower in place.
    flower->runAction(act::repeatForever(act::jumpBy(kFlowerBob, {0, 0}, kFlowerBobHeight, 1)));
    flowers.emplace_back(flower);
    // True once, on the fifteenth flower: the basket is Done from then on and further taps are
    // turned away above.
    if (state_.doneCount != kFlowerCount) return;

    state_.basket = Basket::Done;
    Sprite* basket = tool(kFlowers);
    overlay->HideHint();
    overlay->ResetParticle(false, kFlowersBurst, 0);
    // The pulse may be cut off at any size between its two ends, so the scale is put back by hand.
    basket->stopAllActions();
    basket->setScale(1);
    panel_.setIdle(kFlowers);
    // The water colour becomes ready only now, 0.2 s after the last flower, though it has stood on
    // the panel since the arrival.
    tool(kWaterColour)->runAction(act::sequence({act::delay(0.2f), act::call([this] {
                                                     panel_.setReady(kWaterColour);
                                                     overlay->BlinkHint(kWaterColourHint);
                                                 })}));
}

void BathView::armFlowers() {
    Sprite* basket = tool(kFlowers);
    // Being ready is what allows arming, and it is taken away at once, so a second tap does not
    // start a second pulse.
    if (!basket->getBoundingBox().containsPoint(touchPoint) || !panel_.isReady(kFlowers)) return;
    panel_.setIdle(kFlowers);
    // A basket tapped before its arrival has ended is only noted here; the last step of
    // startArrival turns the note into Armed.
    if (state_.basket == Basket::Arriving)
        state_.armedArriving = true;
    else
        state_.basket = Basket::Armed;
    PlayEffect(kit::kTapSound);
    // The pulse is measured from the present scale: at 1 it swings between 1 and 0.9, one second a
    // round.
    const float sx = basket->getScaleX(), sy = basket->getScaleY();
    basket->runAction(act::repeatForever(
        act::sequence({act::scaleTo(kPulseTime, sx - 0.1f, sy - 0.1f), act::scaleTo(kPulseTime, sx, sy)})));
    overlay->HideHint();
    overlay->BlinkHint(kFlowerHint);
}

// Starts the pour as soon as the box of the bottle in the hand touches the box of the arrow hand;
// the finger need not be lifted.
void BathView::waterColourAction() {
    Sprite* bottle = inHand(kWaterColour);
    if (!bottle->getBoundingBox().intersectsRect(overlay->arrowHand->getBoundingBox()) || state_.poured)
        return;
    overlay->HideArrowHint();
    // The pour starts once; further moves and the touch up do nothing. Tool 1 itself stays ready.
    state_.poured = true;
    // Drawn a shade lighter from here on, as it always was.
    bottle->setOpacity(254);
    // Let go before the actions start, so that the sequence alone moves the bottle from here on.
    panel_.release();
    const Vec2 home = toolHome(kWaterColour);
    // Times from here: tilted at 0.3 s, the step counted at 3.3 s, home at 3.6 s and nextTool at
    // 4.1 s. The bottle in the hand is parked before the panel's own picture shows, so the two are
    // not seen together.
    bottle->runAction(act::sequence({
        act::spawn({act::moveTo(kPourTurn, kPourAt), act::rotateTo(kPourTurn, kPourTilt)}),
        act::call([this] { pour(); }),
        act::delay(kPourWait),
        act::call([this] { stepDone(); }),
        act::spawn({act::moveTo(kPourTurn, home), act::rotateTo(kPourTurn, 0)}),
        act::place(kParked),
        act::call([this] { panel_.show(kWaterColour); }),
        act::delay(kNextAfterPour),
        act::call([this] { nextTool(); }),
    }));
}

// Each drop starts half a second after the one before, grows from nothing, falls 150 points and
// shrinks away. The drops are not moved back up, so this relies on state_.poured allowing one
// pour.
void BathView::pour() {
    for (size_t i = 0; i < waterDrops.size(); ++i)
        waterDrops[i]->runAction(act::sequence({
            act::delay(kDropGap * static_cast<float>(i)),
            act::scaleTo(0.1f, 0.82f, 0.78f),
            act::moveBy(0.6f, {0, -150}),
            act::scaleTo(0, 0),
        }));
    // Back and front water change together, the clear pair fading out while the pink pair fades
    // in; the pink stays for the rest of the visit.
    for (Sprite* clear : {backWater, frontWater})
        clear->runAction(act::sequence({act::delay(kWaterChangeAfter), act::fadeOut(kWaterFade)}));
    for (Sprite* pink : {pinkBackWater, pinkFrontWater})
        pink->runAction(act::sequence({act::delay(kWaterChangeAfter), act::fadeIn(kWaterFade)}));
}

} // namespace salon
