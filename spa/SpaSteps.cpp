// The spa steps that are not rubbed: steam and powder fill the bar, the remover pops pimples,
// the tweezers pluck brow hairs, and two eye slices rest on the closed eyes while a clock runs.

#include "spa/SpaView.h"

#include "state/Globals.h"
#include "common/HintAnimation.h"
#include "common/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/particles/ParticleEmitter.h"

using namespace eng;
using namespace spa;

namespace {
constexpr const char* kTakeSound = "Tap Button New.mp3";
constexpr float kStepBlock = 0.32f;
constexpr float kPowderGate = 1.01f;
constexpr float kCelebrateAfter = 2.0f;
constexpr float kProgressResetAfter = 1.0f;
constexpr float kFadeTime = 0.3f;
constexpr float kFallTime = 1.0f;
constexpr float kPluckFrame = 0.3f;
constexpr float kClockSlide = 1.0f;
constexpr float kClockSlideBy = 500;
constexpr float kClockRun = 4.0f;
constexpr float kWakeAfterClockStart = 4.2f;
} // namespace

void SpaView::SteamerAction() {
    const int held = heldTool();
    if (held != kSteamer && held != kPowderPuff) return;
    if (!faceRect.containsPoint(probe()->getPosition())) return;
    if (progress_.tenths() > kProgressDoneAbove && panel_.isReady(held)) {
        completeSteam();
        return;
    }
    overlay->PauseHint();
    progress_.setTenths(progress_.tenths() + kProgressPerFrame);
    const int progressTenths = progress_.tenths();
    if (held == kSteamer) {
        // Droplets come out in two waves: every other one first, then the rest.
        const bool firstWave = progressTenths > 500 && progressTenths < 550;
        const bool secondWave = progressTenths > 750 && progressTenths < 800;
        for (size_t i = 0; i < waterDrops.size(); ++i) {
            Sprite* drop = waterDrops[i].get();
            if (drop->getOpacity() != 0) continue;
            if ((firstWave && i % 2 == 0) || secondWave) drop->setOpacity(255);
        }
    } else {
        rubSound_.play(*this, "Spa_powder.mp3", kPowderGate, loopSoundId);
    }
}

void SpaView::completeSteam() {
    probe()->setScale(0.5f);
    openEyes();
    GameAudio().stopEffect(loopSoundId);
    stopSteamerCalls();
    const int h = heldTool();
    const StepEnd& end = StepEndOf(h);
    panel_.setIdle(end.idle);
    progress_.setTenths(1000);
    praise();
    TouchMethod(kStepBlock);

    if (h == kPowderPuff)
        scheduleOnce([this](float) { overlay->ActivityDone(); }, kCelebrateAfter, "Celebrate");
    finishHeld(act::sequence({
        act::call([this, ready = end.ready] {
            panel_.setReady(ready);
            progressBack()->setVisible(false);
        }),
        act::delay(kProgressResetAfter),
        act::call([this, h] {
            progress_.setTenths(0);
            if (h != kSteamer) return;
            for (const Ptr<Sprite>& drop : waterDrops)
                drop->runAction(act::fadeOut(kFadeTime));
        }),
    }));
}

void SpaView::PimpleAction() {
    const Rect reach = probe()->getBoundingBox();
    size_t i = 0;
    while (i < pimples.size() &&
           !(pimples[i]->getOpacity() == 255 && reach.containsPoint(pimples[i]->getPosition())))
        ++i;
    if (i == pimples.size()) return;

    Sprite* pimple = pimples[i].get();
    PlayEffect(kTakeSound);
    pimpleBurst->setPosition(pimple->getPosition());
    pimpleBurst->resetSystem();
    ++doneCount;
    rings[i]->setVisible(false);
    pimple->setOpacity(254);
    pimple->runAction(act::fadeOut(kFadeTime));

    if (doneCount < kPimpleCount) return;
    for (size_t j = 0; j < kHairSpots.size(); ++j)
        rings[j]->setPosition(kHairSpots[j]);
    praise();
    doneCount = 0;
    TouchMethod(kStepBlock);
    const StepEnd& end = StepEndOf(kPimpleRemover);
    panel_.setIdle(end.idle);
    finishHeld(act::call([this, ready = end.ready] { panel_.setReady(ready); }));
}

void SpaView::TwizzerAction() {
    const Rect reach = probe()->getBoundingBox();
    size_t j = 0;
    // A hair is taken where its ring stands, not where its picture hangs.
    while (j < browHairs.size() &&
           !(browHairs[j]->getOpacity() == 255 && reach.containsPoint(rings[j]->getPosition())))
        ++j;
    if (j == browHairs.size()) return;

    const float h = Director::get().getWinSize().height;
    PlayEffect(kTakeSound);
    ++doneCount;
    rings[j]->setVisible(false);
    browHairs[j]->setOpacity(254);
    browHairs[j]->runAction(act::moveBy(kFallTime, {0, -h}));

    Sprite* tweezers = inHand(kTweezers);
    tweezers->stopAllActions();
    tweezers->runAction(act::animate({"spa_Tweezer_2.png", "spa_Tweezer1.png"}, kPluckFrame));
    PlayEffect("Spa_twizzer.mp3");

    if (doneCount < static_cast<int>(browHairs.size())) return;
    rings[1]->setPosition(eyeSliceLeft->getPosition());
    rings[2]->setPosition(eyeSliceRight->getPosition());
    praise();
    doneCount = 0;
    TouchMethod(kStepBlock);
    panel_.setIdle(StepEndOf(kTweezers).idle);
    finishHeld(act::call([this] {
        snapshotPending = true;
        nextTools();
    }));
}

void SpaView::LemonAction() {
    const Vec2 at = probe()->getPosition();
    Sprite* target = nullptr;
    size_t ring = 0;
    if (eyeSliceLeft->getBoundingBox().containsPoint(at) && !eyeSliceLeft->isVisible()) {
        target = eyeSliceLeft;
        ring = 1;
    } else if (eyeSliceRight->getBoundingBox().containsPoint(at) && !eyeSliceRight->isVisible()) {
        target = eyeSliceRight;
        ring = 2;
    }
    if (!target) return;

    rings[ring]->setVisible(false);
    PlayEffect("Spa_cucumber.mp3");
    rings[1]->setVisible(false);
    rings[2]->setVisible(false);
    // Each slice is laid once: its panel sprite stays hidden for the rest of the visit.
    inHand(panel_.release())->setPosition(kParked);
    target->setVisible(true);

    if (eyeSliceLeft->isVisible() && eyeSliceRight->isVisible()) layClock();
}

void SpaView::layClock() {
    darkCircleLeft->setVisible(false);
    darkCircleRight->setVisible(false);
    const float h = Director::get().getWinSize().height;
    clockLayer->runAction(act::sequence({
        act::delay(0),
        act::moveBy(kClockSlide, {kClockSlideBy, 0}),
        act::call([this, h] {
            loopSoundId = PlayLoopingEffect("ClockTick.mp3");
            minuteHand->runAction(act::sequence({
                act::rotateBy(kClockRun, 360),
                act::call([this, h] {
                    GameAudio().stopEffect(loopSoundId);
                    eyeSliceLeft->runAction(act::moveBy(kFallTime, {0, -h}));
                    eyeSliceRight->runAction(act::moveBy(kFallTime, {0, -h}));
                    snapshotPending = true;
                    panel_.setReady(kShower);
                }),
            }));
            hourHand->runAction(act::sequence(
                {act::rotateBy(kClockRun, 5), act::call([this] { GameAudio().stopEffect(loopSoundId); })}));
        }),
        act::delay(kWakeAfterClockStart),
        act::call([this] {
            openEyes();
            praise();
        }),
        act::moveBy(kClockSlide, {-kClockSlideBy, 0}),
    }));
}
