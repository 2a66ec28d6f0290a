// Tracing a comb stroke: the finger starts on the arrow's dot, every move on the path paints the
// trace and moves the comb and the probe, and the probe reaching the arrow's end finishes the
// stroke. All tests run in the arrow's space, so they hold however the arrow is placed and turned.

#include "hair/HairSetup.h"

#include "common/Sound.h"
#include "engine/render/RenderTexture.h"
#include "hair/HairLayout.h"

using namespace eng;
using namespace hair;

namespace {
// The stroke sound starts again at most this often while the comb moves.
constexpr float kStrokeSoundGate = 0.7f;
} // namespace

void HairSetup::EnableArrow(int kind, Vec2 position, float rotation) {
    arrowKind = kind;
    const Vec2 start = StartPosition(kind, arrow->getContentSize());
    probe->setPosition(start);
    startMarker->setPosition(start);
    arrow->setTexture(ArrowPicture(kind));
    arrow->setPosition(position);
    arrow->setRotation(rotation);
    arrow->setVisible(true);
}

void HairSetup::convert(const Touch& touch) {
    arrowTouchPoint = arrow->convertToNodeSpace(touch.getLocation());
    touchPoint = toLayer(touch);
}

bool HairSetup::onTouchBegan(Touch& touch) {
    convert(touch);
    lastPoint = arrowTouchPoint;
    if (!arrow->isVisible()) return true;
    if (probe->getBoundingBox().containsPoint(arrowTouchPoint)) {
        drawing = true;
        PlayEffect("Tap Button New.mp3");
    }
    return true;
}

void HairSetup::onTouchMoved(Touch& touch) {
    convert(touch);
    if (!arrow->isVisible()) return;
    strokePoint = arrowTouchPoint;
    if (!drawing) return;
    // The probe stands where the previous move left it: a move that leaves the path counts on the
    // next one.
    if (probeOnPath())
        DrawStart();
    else
        DrawEnd();
}

void HairSetup::onTouchEnded(Touch& touch) {
    touchPoint = toLayer(touch);
    if (arrow->isVisible() && drawing) DrawEnd();
}

bool HairSetup::probeOnPath() const {
    const Rect reach = probe->getBoundingBox();
    if (arrowKind == 2)
        return reach.intersectsRect(guides[1]->getBoundingBox()) ||
               reach.intersectsRect(guides[2]->getBoundingBox());
    return reach.intersectsRect(guides[0]->getBoundingBox());
}

bool HairSetup::probeAtGoal() const {
    if (arrowKind == 2) return probe->getBoundingBox().containsPoint(kBentGoalPoint);
    return probe->getPositionY() < kStraightGoalBelowY;
}

void HairSetup::DrawStart() {
    strokeSound.play(*this, "towel11.mp3", kStrokeSoundGate, loopSoundId);
    const bool moved = lastPoint.distance(strokePoint) > 0;
    stampCount += brush_->stampAlong(trace, lastPoint, strokePoint);
    if (moved) probe->setPosition(arrowTouchPoint);
    comb->setPosition(touchPoint);
    lastPoint = strokePoint;
    if (probeAtGoal()) DoneAction();
}

void HairSetup::DrawEnd() {
    comb->setPosition(kParked);
    drawing = false;
    trace->clear({0, 0, 0, 0});
    const Vec2 start = StartPosition(arrowKind, arrow->getContentSize());
    probe->setPosition(start);
    startMarker->setPosition(start);
}
