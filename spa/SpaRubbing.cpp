// Rub to reveal: a snapshot of the face "before" lies over the live face "after", and the soap,
// the shower and the mask brushes erase it stamp by stamp along the stroke.

#include "spa/SpaView.h"

#include "common/HintAnimation.h"
#include "common/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "state/Globals.h"

#include <vector>

namespace salon {
using namespace eng;
using namespace spa;

namespace {
constexpr float kDropsStay = 1.5f;
constexpr float kDropsFade = 0.5f;
constexpr float kNextGroupAfterShower = 1.0f;
} // namespace

void SpaView::praise() {
    ++state_.stepsDone;
    overlay->StepDone(foamMask->getPosition());
}

void SpaView::showDrop(size_t i) {
    state_.dropsShown[i] = true;
    waterDrops[i]->setOpacity(255);
}

// The flag stays set until the fade is over, so a rubbing or steaming call that meets the drop
// halfway skips it instead of showing it again.
void SpaView::fadeDrop(size_t i, float after, float fade) {
    waterDrops[i]->runAction(act::sequence(
        {act::delay(after), act::fadeOut(fade), act::call([this, i] { state_.dropsShown[i] = false; })}));
}

// Starts a fresh set of 50 points; at least 47 must be taken before completeRubbing runs.
void SpaView::addDummyPoint() {
    rubbing_.setPoints(kFacePoints, kPointsLeftWhenDone, [this] { completeRubbing(); });
}

void SpaView::takeFaceSnapshot(const RubbingStep& step) {
    probe()->setScale(1);
    addDummyPoint();
    std::vector<Node*> parts = {character, eyeLashes, towel, lips, eyebrows};
    const auto addAll = [&parts](const std::vector<Ptr<Sprite>>& more) {
        for (const Ptr<Sprite>& p : more)
            parts.push_back(p.get());
    };
    if (step.snapsDirt) parts.push_back(dirt);
    if (step.snapsDirtMask) parts.push_back(dirtMask);
    if (step.snapsBlemishes) {
        addAll(browHairs);
        addAll(pimples);
    }
    if (step.snapsFoam) parts.push_back(foamMask);
    // The capture comes before the changes below, so that it holds the face as it was. For the
    // first mask brush it keeps the dirt and blemishes, while the live face loses the dirt and
    // gains the mask that the strokes then uncover.
    rubbing_.capture(this, parts);

    if (step.hidesDirt) dirt->setVisible(false);
    if (step.foamPicture) foamMask->setTexture(step.foamPicture);
    foamMask->setVisible(step.foamShown);
}

void SpaView::maskAction() {
    const int held = heldTool();
    rubbing_.stroke(lastPoint, strokePoint, probeOffset(held));
    // The next stroke starts where this one ended, which keeps the erased line unbroken.
    lastPoint = strokePoint;

    const Rect reach = probe()->getBoundingBox();
    rubbing_.takePointIn(reach);

    if (heldTool() == kShower) {
        for (size_t i = 0; i < waterDrops.size(); ++i) {
            if (!state_.dropsShown[i] && reach.containsPoint(waterDrops[i]->getPosition())) {
                showDrop(i);
                // One new drop a call, so the drops appear gradually along the stroke.
                break;
            }
        }
    }
}

void SpaView::completeRubbing() {
    openEyes();
    GameAudio().stopEffect(loopSoundId);
    rubbing_.clearPoints();
    rubbing_.clear();
    praise();
    dirtMask->setOpacity(0);
    state_.snapshotPending = true;

    // Looked up while the tool is still in the hand, before returnHeld puts it back.
    const StepEnd& end = StepEndOf(heldTool());
    panel_.setIdle(end.idle);
    panel_.setReady(end.ready);

    // Of the rubbing tools, the shower alone ends a group. Its one row serves phases 1, 2 and 4,
    // because nextTools picks the following group from the phase, not from the tool.
    if (end.endsGroup) {
        for (size_t i = 0; i < waterDrops.size(); ++i) {
            showDrop(i);
            fadeDrop(i, kDropsStay, kDropsFade);
        }
        showerSpray->setVisible(false);
        returnHeld(act::sequence({act::delay(kNextGroupAfterShower), act::call([this] { nextTools(); })}));
        return;
    }
    returnHeld();
}

} // namespace salon
