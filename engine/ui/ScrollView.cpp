/*
 * Scrolls by repositioning an inner container, moved by a finger drag, a timed glide or a fling.
 * Touches come from the view's own listener or, through childTouch, from buttons inside, and both
 * paths meet in touchBegan, touchMoved and touchEnded. A release becomes a fling, a glide back
 * into range or nothing; update then steps the motion and unschedules itself once neither glide
 * nor fling is active. Offsets in range are zero or negative, from minOffset (view size minus
 * inner size) up to (0, 0).
 */
#include "engine/ui/ScrollView.h"

#include "engine/actions/Action.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace eng::ui {
namespace {

// The finger's speed is read over this much time before it lets go.
constexpr double kVelocityWindow = 0.1;
// Below this speed (points per second) a release is a stop, not a fling.
constexpr float kMinFlingSpeed = 50;
// Inertia loses speed exponentially with this time constant (seconds): a fling at 1000 pt/s
// carries the content about 300 points further.
constexpr float kInertiaTimeConstant = 0.3f;
// Past an end (bounce on), the content brakes hard and then springs back over this long.
constexpr float kOverscrollTimeConstant = 0.04f;
constexpr float kSpringBackSeconds = 0.3f;
// A drag past an end with bounce on moves the content by this share of the finger's movement.
constexpr float kOverscrollResistance = 0.5f;

class InnerContainer final : public Node {
  public:
    [[nodiscard]] const char* className() const override { return "InnerContainer"; }
};

// Glides and flings are stamped with this number when they start, so that their first step waits
// for a later frame.
uint64_t frameNow() {
    return Director::get().getFrameCount();
}
double clockNow() {
    return Director::get().getClock();
}

// Cubic ease: halfway through the time (t = 0.5) it returns 0.875, and the speed falls to zero at
// t = 1.
float easeOut(float t) {
    const float u = 1.0f - t;
    return 1.0f - u * u * u;
}

} // namespace

Ptr<ScrollView> ScrollView::create() {
    return make<ScrollView>();
}

ScrollView::ScrollView() : inner_(make<InnerContainer>()), listener_(TouchListener::create()) {
    // The base method is named explicitly because the view's own addChild forwards to inner_,
    // which would add the container to itself.
    Node::addChild(inner_);
    listener_->swallowTouches = true;
    listener_->onTouchBegan = [this](Touch& t) {
        // Buttons inside are asked first; when one has handed this touch on already, it is ours.
        if (drag_.active && drag_.touchId == t.id) return false;
        return touchBegan(t, listener_.get());
    };
    // The listener's address serves as the drag's source, so these calls do nothing while a button
    // is the one driving the drag.
    listener_->onTouchMoved = [this](Touch& t) { touchMoved(t, listener_.get()); };
    listener_->onTouchEnded = [this](Touch& t) { touchEnded(t, listener_.get(), false); };
    listener_->onTouchCancelled = [this](Touch& t) { touchEnded(t, listener_.get(), true); };
    addEventListener(listener_.get());
}

void ScrollView::onEnter() {
    // A view taken out of the tree with cleanup and put back listens again.
    const auto& ls = getEventListeners();
    if (std::none_of(ls.begin(), ls.end(), [this](const auto& l) { return l.get() == listener_.get(); }))
        addEventListener(listener_.get());
    Node::onEnter();
    // A glide or fling keeps its state while the view is out of the tree, so it needs the frame
    // update again to go on.
    if (isScrolling()) scheduleUpdate();
}

// --- Geometry ---

void ScrollView::setDirection(Direction d) {
    direction_ = d;
    relayoutInner();
}

void ScrollView::setContentSize(Size s) {
    Node::setContentSize(s);
    relayoutInner();
}

void ScrollView::setInnerContainerSize(Size s) {
    // The request is kept as given, not enlarged to the view, so a view that grows and later
    // shrinks gets the requested size back.
    innerRequested_ = s;
    relayoutInner();
}

Size ScrollView::getInnerContainerSize() const {
    return inner_->getContentSize();
}

void ScrollView::relayoutInner() {
    const Size view = getContentSize();
    const Size old = inner_->getContentSize();
    const Size now{std::max(innerRequested_.width, view.width),
                   std::max(innerRequested_.height, view.height)};
    inner_->setContentSize(now);
    // Keep the inner container's top-left corner where it was, as a list is read from the top.
    const Vec2 p = inner_->getPosition();
    // With y pointing up, a fixed top edge means lowering the origin by the growth. For a view 400
    // high at the top of a 1000 high container, y is -600; growing to 1200 gives -600 + 1000 -
    // 1200 = -800, again the top.
    inner_->setPosition(clampOffset({p.x, p.y + old.height - now.height}));
    onInnerMoved();
}

Vec2 ScrollView::minOffset() const {
    const Size view = getContentSize();
    const Size in = inner_->getContentSize();
    // A view 400 high over a container 1000 high gives -600. The cap at 0 keeps the lower limit
    // from passing maxOffset, which std::clamp in clampOffset requires.
    return {std::min(0.0f, view.width - in.width), std::min(0.0f, view.height - in.height)};
}

Vec2 ScrollView::clampOffset(Vec2 p) const {
    const Vec2 lo = minOffset(), hi = maxOffset();
    return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y)};
}

void ScrollView::setInnerContainerPosition(Vec2 p) {
    // Motion is stopped first, or the next step of a glide or fling would overwrite the new
    // position.
    stopScrolling();
    moveInner(clampOffset(p));
}

Vec2 ScrollView::getInnerContainerPosition() const {
    return inner_->getPosition();
}

// Does not clamp, since drags and flings may go past an end with bounce on; callers that need the
// limits apply clampOffset themselves.
void ScrollView::moveInner(Vec2 p) {
    inner_->setPosition(p);
    onInnerMoved();
}

bool ScrollView::clipContains(Vec2 world) const {
    return !clipping_ || insideContentRect(*this, world);
}

// --- Children ---

void ScrollView::addChild(const Ptr<Node>& child) {
    inner_->addChild(child);
}
void ScrollView::addChild(const Ptr<Node>& child, int z) {
    inner_->addChild(child, z);
}
void ScrollView::addChild(const Ptr<Node>& child, int z, int tag) {
    inner_->addChild(child, z, tag);
}
void ScrollView::addChild(const Ptr<Node>& child, int z, const std::string& name) {
    inner_->addChild(child, z, name);
}
void ScrollView::removeChild(Node* child, bool cleanup) {
    inner_->removeChild(child, cleanup);
}
void ScrollView::removeAllChildren() {
    inner_->removeAllChildren();
}
Node* ScrollView::getChildByTag(int tag) const {
    return inner_->getChildByTag(tag);
}
Node* ScrollView::getChildByName(const std::string& name) const {
    return inner_->getChildByName(name);
}

// --- Switches ---

void ScrollView::setTouchEnabled(bool on) {
    touchEnabled_ = on;
    listener_->setEnabled(on);
    // The drag is dropped without the release handling, so neither a fling nor a spring-back is
    // started from here.
    if (!on) drag_ = Drag{};
}

void ScrollView::setSwallowTouches(bool on) {
    listener_->setSwallowTouches(on);
}
bool ScrollView::isSwallowTouches() const {
    return listener_->swallowTouches;
}

// --- Timed scrolls ---

void ScrollView::scrollToTop(float seconds, bool attenuated) {
    // The top is the lowest offset, because the container has to move down to show its upper part.
    // The other axis keeps its present offset.
    glideTo({offset().x, minOffset().y}, seconds, attenuated);
}
void ScrollView::scrollToBottom(float seconds, bool attenuated) {
    glideTo({offset().x, 0}, seconds, attenuated);
}
void ScrollView::scrollToLeft(float seconds, bool attenuated) {
    glideTo({0, offset().y}, seconds, attenuated);
}
void ScrollView::scrollToRight(float seconds, bool attenuated) {
    glideTo({minOffset().x, offset().y}, seconds, attenuated);
}
void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    const float k = std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    // Vertical percentages count from the top, hence 1 - k: with a minimum of -600, 0 % gives
    // -600, 25 % gives -450 and 100 % gives 0.
    glideTo({offset().x, minOffset().y * (1.0f - k)}, seconds, attenuated);
}
void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    const float k = std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    glideTo({minOffset().x * k, offset().y}, seconds, attenuated);
}

// Leaves the content where it is, even past an end, and does not touch the drag. The next update
// finds nothing active and unschedules itself.
void ScrollView::stopScrolling() {
    glide_ = Glide{};
    fling_ = Fling{};
}

// Replaces any motion under way. The target is used as it comes, so callers must pass one within
// the limits.
void ScrollView::glideTo(Vec2 target, float seconds, bool attenuated) {
    fling_ = Fling{};
    if (seconds <= 0) {
        glide_ = Glide{};
        moveInner(target);
        return;
    }
    glide_ = Glide{true, offset(), target, seconds, 0, attenuated, frameNow()};
    scheduleUpdate();
}

void ScrollView::update(float dt) {
    if (glide_.active) stepGlide(dt);
    // A fling that ends past an end starts a glide in here; it comes after stepGlide and before
    // the check below, so the update stays scheduled for it.
    if (fling_.active) stepFling(dt);
    if (!isScrolling()) unscheduleUpdate();
}

void ScrollView::stepGlide(float dt) {
    // Started during this frame: like an action, it makes its first step in the next one.
    if (glide_.startFrame >= frameNow()) return;
    glide_.elapsed += dt;
    // Summed frame times can land a hair short of the length; the tolerance saves an extra frame.
    if (glide_.elapsed >= glide_.seconds - Action::kTimeEpsilon) {
        // The target is copied before the reset wipes it, and the reset precedes the move so that
        // onInnerMoved sees the scroll as finished and may start another.
        const Vec2 to = glide_.to;
        glide_ = Glide{};
        moveInner(to);
        return;
    }
    const auto t = static_cast<float>(glide_.elapsed / glide_.seconds);
    moveInner(glide_.from.lerp(glide_.to, glide_.attenuated ? easeOut(t) : t));
}

void ScrollView::stepFling(float dt) {
    if (fling_.startFrame >= frameNow()) return;
    const Vec2 lo = minOffset(), hi = maxOffset();
    Vec2 p = offset() + fling_.velocity * dt;
    Vec2& v = fling_.velocity;
    bool past = false;
    // Handles one axis, so hitting an end on x leaves y running. At 60 frames per second a step
    // keeps about 95 % of the speed within the limits and about 66 % past an end with bounce on;
    // with bounce off the axis stops dead at the limit.
    auto axis = [&](float& pos, float& vel, float low, float high) {
        if (pos >= low && pos <= high) {
            vel *= std::exp(-dt / kInertiaTimeConstant);
            return;
        }
        if (!bounce_) {
            pos = std::clamp(pos, low, high);
            vel = 0;
            return;
        }
        past = true;
        vel *= std::exp(-dt / kOverscrollTimeConstant);
    };
    axis(p.x, v.x, lo.x, hi.x);
    axis(p.y, v.y, lo.y, hi.y);
    moveInner(p);
    const float speed = v.length();
    // Past an end the spring-back takes over below 100 points per second; within the limits the
    // fling runs on until it drops below 5.
    if (past && speed < 2 * kMinFlingSpeed) {
        glideTo(clampOffset(p), kSpringBackSeconds, true);
    } else if (speed < 0.1f * kMinFlingSpeed) {
        fling_ = Fling{};
    }
}

// --- Touch ---

bool ScrollView::touchBegan(const Touch& touch, const void* source) {
    if (!touchEnabled_ || !reachableAt(*this, touch.location) || !insideContentRect(*this, touch.location))
        return false;
    // A finger on moving content catches it.
    stopScrolling();
    // A new finger takes over from an earlier one, whose later events no longer match touchId and
    // are ignored.
    drag_ = Drag{};
    drag_.active = true;
    drag_.touchId = touch.id;
    drag_.source = source;
    drag_.startTouch = fingerAt(touch);
    drag_.startOffset = offset();
    drag_.samples.emplace_back(clockNow(), drag_.startTouch);
    return true;
}

void ScrollView::touchMoved(const Touch& touch, const void* source) {
    if (!drag_.active || drag_.touchId != touch.id || drag_.source != source) return;
    const Vec2 finger = fingerAt(touch);
    drag_.samples.emplace_back(clockNow(), finger);
    // Keeps about 0.2 s of samples, twice what releaseVelocity reads, and at least two of them.
    while (drag_.samples.size() > 2 && drag_.samples.front().first < clockNow() - 2 * kVelocityWindow)
        drag_.samples.pop_front();
    const Vec2 moved = alongAxes(finger - drag_.startTouch);
    if (!drag_.dragging) {
        // The larger axis counts, not the distance, and alongAxes has zeroed the axis that does
        // not scroll: in a vertical view a movement of (30, 8) is still no drag.
        if (std::max(std::abs(moved.x), std::abs(moved.y)) <= kDragThreshold) return;
        drag_.dragging = true;
        stopScrolling(); // the finger wins over a scroll a handler started meanwhile
        // From here the content follows the finger; it starts from where it is, without a jump.
        drag_.startTouch = finger;
        drag_.startOffset = offset();
        // Cancelling buttons may run code that lets go of this view, so a reference is held until
        // the method returns. The list is swapped out so that changes to drag_ meanwhile cannot
        // disturb the loop.
        Ptr<Node> keep(this);
        std::vector<Ptr<Node>> buttons;
        buttons.swap(drag_.buttons);
        for (const auto& b : buttons)
            static_cast<Button*>(b.get())->cancelTouchForParent();
        return;
    }
    // Computed from the drag's start rather than from the last position, so the resistance is not
    // applied again with each event.
    moveInner(withResistance(drag_.startOffset + moved));
}

Vec2 ScrollView::withResistance(Vec2 p) const {
    const Vec2 c = clampOffset(p);
    if (!bounce_) return c;
    // With a lower limit of -600, a finger asking for -640 gets -620: the 40 points beyond the end
    // are halved.
    return c + (p - c) * kOverscrollResistance;
}

void ScrollView::touchEnded(const Touch& touch, const void* source, bool cancelled) {
    if (!drag_.active || drag_.touchId != touch.id || drag_.source != source) return;
    // This last sample carries the release time, so a finger that rested before lifting reads as
    // slow.
    drag_.samples.emplace_back(clockNow(), fingerAt(touch));
    const bool dragged = drag_.dragging;
    // Must be read before drag_ is reset below, which clears the samples. A cancelled touch gets
    // zero speed: it never flings but can still spring back.
    const Vec2 velocity = cancelled ? Vec2{} : releaseVelocity();
    const Vec2 startOffset = drag_.startOffset;
    drag_ = Drag{};
    Ptr<Node> keep(this);
    if (dragged) {
        onDragReleased(velocity, startOffset);
    } else {
        onTouchReleasedWithoutDrag();
    }
}

Vec2 ScrollView::releaseVelocity() const {
    if (drag_.samples.empty()) return {};
    const auto& last = drag_.samples.back();
    auto first = drag_.samples.front();
    for (const auto& s : drag_.samples)
        if (s.first >= last.first - kVelocityWindow - 1e-6) {
            first = s;
            break;
        }
    const double dt = last.first - first.first;
    // Samples taken at one instant, or a last sample alone in the window, give zero speed instead
    // of a division by zero.
    if (dt <= 1e-6) return {};
    return alongAxes((last.second - first.second) / static_cast<float>(dt));
}

void ScrollView::onDragReleased(Vec2 velocity, Vec2 /*startOffset*/) {
    const Vec2 p = offset();
    // clampOffset leaves an offset within the limits unchanged, so a difference means the content
    // is past an end; it then springs back whatever the speed.
    if (!(clampOffset(p) == p)) {
        glideTo(clampOffset(p), kSpringBackSeconds, true);
        return;
    }
    if (inertia_ && velocity.length() >= kMinFlingSpeed) {
        fling_ = Fling{true, velocity, frameNow()};
        scheduleUpdate();
    }
}

void ScrollView::onTouchReleasedWithoutDrag() {
    // A scroll that a handler started during this touch (an arrow button) goes on.
    if (isScrolling()) return;
    const Vec2 p = offset();
    // touchBegan may have caught the content in the middle of a bounce, so a plain tap also has to
    // send it back.
    if (!(clampOffset(p) == p)) glideTo(clampOffset(p), kSpringBackSeconds, true);
}

void ScrollView::childTouch(TouchPhase phase, const Touch& touch, Button* from) {
    switch (phase) {
    case TouchPhase::Began:
        // The first button to report a touch becomes the drag's source; others under the same
        // finger are only listed, to be cancelled once dragging starts.
        if (!drag_.active || drag_.touchId != touch.id) {
            if (!touchBegan(touch, from)) return;
        }
        drag_.buttons.emplace_back(from);
        break;
    case TouchPhase::Moved:
        touchMoved(touch, from);
        break;
    case TouchPhase::Ended:
        touchEnded(touch, from, false);
        break;
    case TouchPhase::Cancelled:
        touchEnded(touch, from, true);
        break;
    }
}

// --- Drawing and dump ---

void ScrollView::visit(DrawContext& ctx, const Affine& parentToTarget) {
    if (!isVisible()) return;
    if (!clipping_ || !ctx.renderer) {
        Node::visit(ctx, parentToTarget);
        return;
    }
    const Size s = getContentSize();
    const Affine toTarget = parentToTarget * getNodeToParentTransform();
    // The clip needs the view's own transform, while Node::visit still gets the parent's. Each
    // push must be matched by the pop below.
    ctx.renderer->pushClip(toTarget, {0, 0, s.width, s.height});
    Node::visit(ctx, parentToTarget);
    ctx.renderer->popClip();
}

void ScrollView::dumpExtra(nlohmann::json& out) const {
    const char* dir = direction_ == Direction::Vertical     ? "vertical"
                      : direction_ == Direction::Horizontal ? "horizontal"
                                                            : "both";
    const Size in = getInnerContainerSize();
    const Vec2 p = offset();
    out["direction"] = dir;
    out["innerSize"] = {in.width, in.height};
    out["innerPosition"] = {p.x, p.y};
    out["touchEnabled"] = touchEnabled_;
    out["bounce"] = bounce_;
}

} // namespace eng::ui
