// Tracing a comb stroke: the finger starts on the arrow's dot, every move on the path paints the
// trace and moves the comb and the probe, and the probe reaching the arrow's end finishes the
// stroke. All tests run in the arrow's space, so they hold however the arrow is placed and turned.

#include "hair/HairSetup.h"

#include "common/Sound.h"
#include "engine/render/RenderTexture.h"
#include "hair/HairLayout.h"

namespace salon {
using namespace eng;
using namespace hair;

namespace {
// The stroke sound starts again at most this often while the comb moves.
constexpr float kStrokeSoundGate = 0.7f;
} // namespace

void HairSetup::showArrow(int kind, Vec2 position, float rotation) {
    Sprite* arrow = pictures_.arrow;
    progress_.arrowKind = kind;
    const Vec2 start = StartPosition(kind, arrow->getContentSize());
    pictures_.probe->setPosition(start);
    pictures_.startMarker->setPosition(start);
    arrow->setTexture(ArrowPicture(kind));
    arrow->setPosition(position);
    arrow->setRotation(rotation);
    arrow->setVisible(true);
    progress_.arrowShown = true;
}

void HairSetup::takeTouchPoints(const Touch& touch) {
    arrowTouchPoint_ = pictures_.arrow->convertToNodeSpace(touch.getLocation());
    touchPoint = toLayer(touch);
}

bool HairSetup::onTouchBegan(Touch& touch) {
    takeTouchPoints(touch);
    lastPoint_ = arrowTouchPoint_;
    if (!progress_.arrowShown) return true;
    if (pictures_.probe->getBoundingBox().containsPoint(arrowTouchPoint_)) {
        progress_.tracing = true;
        PlayEffect("Tap Button New.mp3");
    }
    return true;
}

void HairSetup::onTouchMoved(Touch& touch) {
    takeTouchPoints(touch);
    if (!progress_.arrowShown) return;
    strokePoint_ = arrowTouchPoint_;
    if (!progress_.tracing) return;
    // The probe stands where the previous move left it: a move that leaves the path counts on the
    // next one.
    if (probeOnPath())
        traceOnPath();
    else
        abandonStroke();
}

void HairSetup::onTouchEnded(Touch& touch) {
    touchPoint = toLayer(touch);
    if (progress_.arrowShown && progress_.tracing) abandonStroke();
}

bool HairSetup::probeOnPath() const {
    const Rect reach = pictures_.probe->getBoundingBox();
    if (progress_.arrowKind == 2)
        return reach.intersectsRect(guides_[1]->getBoundingBox()) ||
               reach.intersectsRect(guides_[2]->getBoundingBox());
    return reach.intersectsRect(guides_[0]->getBoundingBox());
}

bool HairSetup::probeAtGoal() const {
    if (progress_.arrowKind == 2) return pictures_.probe->getBoundingBox().containsPoint(kBentGoalPoint);
    return pictures_.probe->getPositionY() < kStraightGoalBelowY;
}

void HairSetup::traceOnPath() {
    strokeSound_.play(*this, "towel11.mp3", kStrokeSoundGate, loopSoundId_);
    const bool moved = lastPoint_.distance(strokePoint_) > 0;
    progress_.stampCount += brush_->stampAlong(pictures_.trace, lastPoint_, strokePoint_);
    if (moved) pictures_.probe->setPosition(arrowTouchPoint_);
    pictures_.comb->setPosition(touchPoint);
    lastPoint_ = strokePoint_;
    if (probeAtGoal()) finishStroke();
}

void HairSetup::abandonStroke() {
    pictures_.comb->setPosition(kParked);
    progress_.tracing = false;
    pictures_.trace->clear({0, 0, 0, 0});
    const Vec2 start = StartPosition(progress_.arrowKind, pictures_.arrow->getContentSize());
    pictures_.probe->setPosition(start);
    pictures_.startMarker->setPosition(start);
}

} // namespace salon
