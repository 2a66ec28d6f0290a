// Rub to reveal: a snapshot of the face "before" lies over the live face "after", and the soap,
// the shower and the mask brushes erase it stamp by stamp along the stroke.

#include "spa/SpaView.h"

#include "app/Globals.h"
#include "common/HintAnimation.h"
#include "common/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/particles/ParticleEmitter.h"

#include <algorithm>

using namespace eng;
using namespace spa;

namespace {
constexpr float kReturnTime = 0.3f;
constexpr float kShowAgainAfter = 0.3f;
constexpr float kDropsStay = 1.5f;
constexpr float kDropsFade = 0.5f;
constexpr float kNextGroupAfterShower = 1.0f;
} // namespace

void SpaView::closeEyes() {
    closedEyes->setVisible(true);
    eyeLashes->setVisible(false);
}

void SpaView::openEyes() {
    closedEyes->setVisible(false);
    eyeLashes->setVisible(true);
}

void SpaView::praise() {
    overlay->ResetParticle(false, foamMask->getPosition(), 0);
    overlay->Appriciations(0);
}

void SpaView::showToolLater(int k) {
    tool(k)->runAction(act::sequence({act::delay(kShowAgainAfter), act::show()}));
}

void SpaView::returnInHand(int k, Ptr<Action> then) {
    Sprite* held = inHand[static_cast<size_t>(k)];
    if (!held) return;
    // Back to the tool's home, where the panel keeps its place (in group 4 the shower itself
    // stands 75 points right of it).
    std::vector<act::ActionPtr> steps = {act::moveTo(kReturnTime, toolHome[static_cast<size_t>(k)]),
                                         act::place(kParked)};
    if (then) steps.push_back(then);
    held->runAction(act::sequence(std::move(steps)));
}

void SpaView::addDummyPoint() {
    dummyPoints.clear();
    dummyPoints.assign(kFacePoints.begin(), kFacePoints.end());
}

void SpaView::visitCharacter() {
    probe->setScale(1);
    addDummyPoint();
    // Drawn in design points, whatever the screen adaptation.
    setScale(1);
    snapshot->begin();
    for (Node* part : std::initializer_list<Node*>{character, eyeLashes, towel, lips, eyebrows})
        snapshot->draw(part);
    const auto drawAll = [this](const std::vector<Ptr<Sprite>>& parts) {
        for (const Ptr<Sprite>& p : parts)
            snapshot->draw(p.get());
    };
    switch (heldTool) {
    case kSoap:
        snapshot->draw(dirt);
        snapshot->draw(dirtMask);
        drawAll(browHairs);
        drawAll(pimples);
        break;
    case kShower:
        snapshot->draw(foamMask);
        break;
    case kMaskBrush1:
        snapshot->draw(dirt);
        drawAll(browHairs);
        drawAll(pimples);
        break;
    default:
        break;
    }
    snapshot->end();
    snapshot->flush();
    setScale(iScaleX, iScaleY);

    switch (heldTool) {
    case kSoap:
        foamMask->setVisible(true);
        break;
    case kShower:
        foamMask->setVisible(false);
        break;
    case kMaskBrush1:
        dirt->setVisible(false);
        foamMask->setTexture("spa_mask1.png");
        foamMask->setVisible(true);
        break;
    case kMaskBrush2:
        foamMask->setTexture("spa_mask2.png");
        foamMask->setVisible(true);
        break;
    default:
        break;
    }
}

void SpaView::MaskAction() {
    snapshot->begin();
    const float d = lastPoint.distance(strokePoint);
    if (d > 0) {
        Random& random = Director::get().getRandom();
        // One stamp on every whole point of the way, the first on lastPoint: no gaps however fast.
        for (float n = 0; n < d; n += 1) {
            handHint->setVisible(false);
            eraser_->setRotation(static_cast<float>(150 + random.next32() % 211));
            eraser_->setPosition(probeFor(heldTool, lastPoint.lerp(strokePoint, n / d)));
            snapshot->draw(eraser_.get());
            ++stampCount;
        }
    }
    snapshot->end();
    snapshot->flush();
    lastPoint = strokePoint;

    const Rect reach = probe->getBoundingBox();
    const auto hit =
        std::find_if(dummyPoints.begin(), dummyPoints.end(), [&](Vec2 p) { return reach.containsPoint(p); });
    if (hit != dummyPoints.end()) {
        dummyPoints.erase(hit);
        if (dummyPoints.size() <= kPointsLeftWhenDone) completeRubbing();
    }

    if (heldTool == kShower) {
        for (const Ptr<Sprite>& drop : waterDrops) {
            if (drop->getOpacity() == 0 && reach.containsPoint(drop->getPosition())) {
                drop->setOpacity(255);
                break;
            }
        }
    }
}

void SpaView::completeRubbing() {
    openEyes();
    GameAudio().stopEffect(loopSoundId);
    dummyPoints.clear();
    snapshot->clear({0, 0, 0, 0});
    praise();
    dirtMask->setOpacity(0);

    const int h = heldTool;
    snapshotPending = true;
    heldTool = kNoTool;
    showToolLater(h);

    if (h == kShower) {
        openEyes();
        for (const Ptr<Sprite>& drop : waterDrops) {
            drop->setOpacity(255);
            drop->runAction(act::sequence({act::delay(kDropsStay), act::fadeOut(kDropsFade)}));
        }
        setIdle(kShower);
        showerSpray->setVisible(false);
        returnInHand(kShower,
                     act::sequence({act::delay(kNextGroupAfterShower), act::call([this] { nextTools(); })}));
        return;
    }

    if (h == kMaskBrush1) setIdle(kMaskBowl1);
    setIdle(h);
    if (h == kMaskBrush2) setIdle(kMaskBowl2);
    if (h == kSoap || h == kMaskBrush1) setReady(kShower);
    if (h == kMaskBrush2) {
        setReady(kSliceLeftTool);
        setReady(kSliceRightTool);
    }
    openEyes();
    returnInHand(h);
}
