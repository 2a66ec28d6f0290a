// The spa steps that are not rubbed: steam and powder fill the bar, the remover pops pimples,
// the tweezers pluck brow hairs, and two eye slices rest on the closed eyes while a clock runs.

#include "spa/SpaView.h"

#include "common/HintAnimation.h"
#include "common/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "state/Globals.h"

namespace salon {
using namespace eng;
using namespace spa;

namespace {
constexpr float kPowderGate = 1.01f;
constexpr float kCelebrateAfter = 2.0f;
constexpr float kProgressResetAfter = 1.0f;
constexpr float kFadeTime = 0.3f;
constexpr float kFallTime = 1.0f;
constexpr float kPluckFrame = 0.3f;
constexpr float kClockSlide = 1.0f;
constexpr float kClockSlideBy = 500;
constexpr float kClockRun = 4.0f;
// Slightly longer than kClockRun, so the minute hand has finished and the slices are already
// falling when the eyes open.
constexpr float kWakeAfterClockStart = 4.2f;
} // namespace

// Each call with the probe over the face adds 3 tenths. From an empty bar, call 260 reaches 780,
// which isn't yet above the threshold; call 261 reaches 783, and call 262 completes the step.
void SpaView::steamerAction() {
    const int held = heldTool();
    if (held != kSteamer && held != kPowderPuff) return;
    if (!kFaceRect.containsPoint(probe()->getPosition())) return;
    // completeSteam leaves the held tool idle, so the ready test keeps a finished step from
    // completing twice.
    if (bar_.tenths() > kProgressDoneAbove && panel_.isReady(held)) {
        completeSteam();
        return;
    }
    overlay->PauseHint();
    bar_.setTenths(bar_.tenths() + kProgressPerFrame);
    const int progressTenths = bar_.tenths();
    if (held == kSteamer) {
        // Droplets come out in two waves: every other one first, then the rest.
        const bool firstWave = progressTenths > 500 && progressTenths < 550;
        // At 3 tenths a call from zero, the first wave begins at 501 and shows the even drops
        // together; the second begins at 753 and shows those still missing.
        const bool secondWave = progressTenths > 750 && progressTenths < 800;
        for (size_t i = 0; i < waterDrops.size(); ++i) {
            if (state_.dropsShown[i]) continue;
            if ((firstWave && i % 2 == 0) || secondWave) showDrop(i);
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
    // Kept in a local because the actions below run after the tool has been handed back.
    const int h = heldTool();
    const StepEnd& end = StepEndOf(h);
    panel_.setIdle(end.idle);
    bar_.setTenths(1000);
    praise();
    BlockTouchFor(kit::kPutDownBlock);

    if (h == kPowderPuff)
        scheduleOnce([this](float) { overlay->ActivityDone(); }, kCelebrateAfter, "Celebrate");
    returnHeld(act::sequence({
        act::call([this, ready = end.ready] {
            panel_.setReady(ready);
            progressBack()->setVisible(false);
        }),
        act::delay(kProgressResetAfter),
        act::call([this, h] {
            // The full bar is emptied a second after it was hidden, so the drop to zero isn't seen
            // and the powder starts from nothing.
            bar_.setTenths(0);
            if (h != kSteamer) return;
            for (size_t i = 0; i < waterDrops.size(); ++i)
                fadeDrop(i, 0, kFadeTime);
        }),
    }));
}

// Takes at most one pimple a call, the first untaken one in reach; where two lie under the probe,
// the second waits for another call.
void SpaView::pimpleAction() {
    const Rect reach = probe()->getBoundingBox();
    size_t i = 0;
    while (i < pimples.size() && !(!state_.pimplesTaken[i] && reach.containsPoint(pimples[i]->getPosition())))
        ++i;
    if (i == pimples.size()) return;

    Sprite* pimple = pimples[i].get();
    PlayEffect(kit::kTapSound);
    pimpleBurst->setPosition(pimple->getPosition());
    pimpleBurst->resetSystem();
    ++state_.doneCount;
    state_.pimplesTaken[i] = true;
    rings[i]->setVisible(false);
    pimple->setOpacity(254);
    pimple->runAction(act::fadeOut(kFadeTime));

    if (state_.doneCount < kPimpleCount) return;
    // The rings are reused for the brow hairs. tweezersAction tests its reach against these
    // positions, so they must be moved before the tweezers become ready.
    for (size_t j = 0; j < kHairSpots.size(); ++j)
        rings[j]->setPosition(kHairSpots[j]);
    praise();
    // The tweezers count with the same field. Left at 5, it would end their step at the first of
    // the six hairs.
    state_.doneCount = 0;
    BlockTouchFor(kit::kPutDownBlock);
    const StepEnd& end = StepEndOf(kPimpleRemover);
    panel_.setIdle(end.idle);
    returnHeld(act::call([this, ready = end.ready] { panel_.setReady(ready); }));
}

void SpaView::tweezersAction() {
    const Rect reach = probe()->getBoundingBox();
    size_t j = 0;
    // A hair is taken where its ring stands, not where its picture hangs.
    while (j < browHairs.size() && !(!state_.hairsTaken[j] && reach.containsPoint(rings[j]->getPosition())))
        ++j;
    if (j == browHairs.size()) return;

    const float h = Director::get().getWinSize().height;
    PlayEffect(kit::kTapSound);
    ++state_.doneCount;
    state_.hairsTaken[j] = true;
    rings[j]->setVisible(false);
    browHairs[j]->setOpacity(254);
    browHairs[j]->runAction(act::moveBy(kFallTime, {0, -h}));

    Sprite* tweezers = inHand(kTweezers);
    // A quick second pluck restarts the animation instead of running two at once.
    tweezers->stopAllActions();
    tweezers->runAction(act::animate({"spa_Tweezer_2.png", "spa_Tweezer1.png"}, kPluckFrame));
    PlayEffect("Spa_twizzer.mp3");

    if (state_.doneCount < static_cast<int>(browHairs.size())) return;
    // Rings 1 and 2 now mark the left and right eye; lemonAction relies on these numbers.
    rings[1]->setPosition(eyeSliceLeft->getPosition());
    rings[2]->setPosition(eyeSliceRight->getPosition());
    praise();
    state_.doneCount = 0;
    BlockTouchFor(kit::kPutDownBlock);
    // This row ends its group and readies nothing, so the next tools come from nextTools once the
    // tweezers are handed back.
    panel_.setIdle(StepEndOf(kTweezers).idle);
    returnHeld(act::call([this] {
        state_.snapshotPending = true;
        nextTools();
    }));
}

// Either slice tool fits either eye: the probe's centre decides, not the tool. An eye that already
// has its slice is passed over, and a miss leaves the tool in the hand.
void SpaView::lemonAction() {
    const Vec2 at = probe()->getPosition();
    Sprite* target = nullptr;
    size_t ring = 0;
    if (eyeSliceLeft->getBoundingBox().containsPoint(at) && !state_.leftSliceOn) {
        target = eyeSliceLeft;
        ring = 1;
        state_.leftSliceOn = true;
    } else if (eyeSliceRight->getBoundingBox().containsPoint(at) && !state_.rightSliceOn) {
        target = eyeSliceRight;
        ring = 2;
        state_.rightSliceOn = true;
    }
    if (!target) return;

    rings[ring]->setVisible(false);
    PlayEffect("Spa_cucumber.mp3");
    rings[1]->setVisible(false);
    rings[2]->setVisible(false);
    // Each slice is laid once: its panel sprite stays hidden for the rest of the visit.
    inHand(panel_.release())->setPosition(kParked);
    target->setVisible(true);

    // Calls that lay nothing have returned above, so this holds once, on the second slice.
    if (state_.leftSliceOn && state_.rightSliceOn) layClock();
}

// The clock slides in during the first second and its hands turn until 5.0 s. Then the slices fall
// and the shower becomes ready; the eyes open at 5.2 s, and the clock is back where it started at
// 6.2 s.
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
                    state_.snapshotPending = true;
                    // The second mask brush's row readies just the slices, so the shower has to be
                    // readied here for the last rinse.
                    panel_.setReady(kShower);
                }),
            }));
            // The hands run on their own nodes, so the delay that follows in the outer sequence
            // counts alongside them, not after them.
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

} // namespace salon
