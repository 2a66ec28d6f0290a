#pragma once
// A window onto a larger inner container that the finger drags, with inertia after a fling and
// limits at the ends (springing back when bounce is on). The view's position is its lower-left
// corner; children added to the view go into the inner container, in the container's
// coordinates from its lower-left corner. Drawing is clipped to the view.
//
// Buttons inside the view hand their touches on to it, so a drag that starts on a button still
// scrolls; once the finger has moved further than a small threshold along a scrolling axis, the
// view takes the touch over and the buttons get "cancelled" (a drag never clicks).
//
// All motion (drag, inertia, spring-back, timed scrolls) runs in game time on the frame update.

#include "engine/core/Node.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"

#include <deque>
#include <string>
#include <vector>

namespace eng::ui {

class Button;

class ScrollView : public Node {
  public:
    enum class Direction { Vertical, Horizontal, Both };

    // How far (design points) the finger moves along a scrolling axis before the view takes over.
    static constexpr float kDragThreshold = 10;

    static Ptr<ScrollView> create();
    ScrollView();

    [[nodiscard]] const char* className() const override { return "ScrollView"; }

    void setDirection(Direction d);
    [[nodiscard]] Direction getDirection() const { return direction_; }

    // The view's own size. The inner container is never smaller than the view.
    void setContentSize(Size s) override;
    void setInnerContainerSize(Size s);
    [[nodiscard]] Size getInnerContainerSize() const;
    [[nodiscard]] Node* getInnerContainer() const { return inner_.get(); }
    // The inner container's lower-left corner in the view: (0, 0) shows its bottom-left part;
    // x runs from the view width minus the inner width (right end) to 0 (left end), y from the
    // view height minus the inner height (top) to 0 (bottom). Setting it stops any motion and
    // keeps it within those limits.
    void setInnerContainerPosition(Vec2 p);
    [[nodiscard]] Vec2 getInnerContainerPosition() const;

    // --- Children go into the inner container ---
    void addChild(const Ptr<Node>& child);
    void addChild(const Ptr<Node>& child, int z);
    void addChild(const Ptr<Node>& child, int z, int tag);
    void addChild(const Ptr<Node>& child, int z, const std::string& name);
    void removeChild(Node* child, bool cleanup = true);
    void removeAllChildren();
    [[nodiscard]] Node* getChildByTag(int tag) const;
    [[nodiscard]] Node* getChildByName(const std::string& name) const;

    // --- Behaviour ---
    void setBounceEnabled(bool on) { bounce_ = on; }
    [[nodiscard]] bool isBounceEnabled() const { return bounce_; }
    void setInertiaScrollEnabled(bool on) { inertia_ = on; }
    [[nodiscard]] bool isInertiaScrollEnabled() const { return inertia_; }
    // A view with touch off ignores the finger (buttons inside still work); timed scrolls still run.
    void setTouchEnabled(bool on);
    [[nodiscard]] bool isTouchEnabled() const { return touchEnabled_; }
    // Whether a touch the view takes is kept from the listeners below it.
    void setSwallowTouches(bool on);
    [[nodiscard]] bool isSwallowTouches() const;
    void setClippingEnabled(bool on) { clipping_ = on; }
    [[nodiscard]] bool isClippingEnabled() const { return clipping_; }
    // No scroll bar is drawn; the switch is kept so screens can say what they want.
    void setScrollBarEnabled(bool on) { scrollBar_ = on; }
    [[nodiscard]] bool isScrollBarEnabled() const { return scrollBar_; }

    // --- Timed scrolls: they end exactly `seconds` of game time later (the first step comes in
    // the next frame); attenuated ones slow down towards the end, the others move evenly. A
    // length of 0 jumps at once. A touch on the view stops a scroll under way. ---
    void scrollToTop(float seconds, bool attenuated);
    void scrollToBottom(float seconds, bool attenuated);
    void scrollToLeft(float seconds, bool attenuated);
    void scrollToRight(float seconds, bool attenuated);
    // 0 % is the top (vertical) or the left end (horizontal), 100 % the other end.
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
    void jumpToTop() { scrollToTop(0, false); }
    void jumpToBottom() { scrollToBottom(0, false); }
    void jumpToLeft() { scrollToLeft(0, false); }
    void jumpToRight() { scrollToRight(0, false); }
    void stopScrolling();
    // A timed scroll, inertia or spring-back is under way.
    [[nodiscard]] bool isScrolling() const { return glide_.active || fling_.active; }
    // The finger is dragging the content.
    [[nodiscard]] bool isDragging() const { return drag_.active && drag_.dragging; }

    // Whether `world` lies inside the view's rectangle (always true with clipping off).
    [[nodiscard]] bool clipContains(Vec2 world) const;

    // --- Touches handed on by buttons inside the view ---
    void childTouch(TouchPhase phase, const Touch& touch, Button* from);

    void update(float dt) override;
    void visit(DrawContext& ctx, const Affine& parentToTarget) override;
    void onEnter() override;
    void dumpExtra(nlohmann::json& out) const override;

  protected:
    // What happens when the finger lets go after dragging, with its speed in points per second;
    // `startOffset` is where the inner container was when the finger came down.
    virtual void onDragReleased(Vec2 velocity, Vec2 startOffset);
    // The finger let go without having dragged.
    virtual void onTouchReleasedWithoutDrag();
    // The inner container moved (by the finger or by motion).
    virtual void onInnerMoved() {}

    [[nodiscard]] Vec2 minOffset() const;
    [[nodiscard]] Vec2 maxOffset() const { return {0, 0}; }
    [[nodiscard]] Vec2 clampOffset(Vec2 p) const;
    [[nodiscard]] Vec2 offset() const { return inner_->getPosition(); }
    void moveInner(Vec2 p);
    void glideTo(Vec2 target, float seconds, bool attenuated);
    [[nodiscard]] bool scrollsX() const { return direction_ != Direction::Vertical; }
    [[nodiscard]] bool scrollsY() const { return direction_ != Direction::Horizontal; }
    void relayoutInner();

  private:
    struct Glide {
        bool active = false;
        Vec2 from, to;
        double seconds = 0, elapsed = 0;
        bool attenuated = false;
        uint64_t startFrame = 0;
    };
    struct Fling {
        bool active = false;
        Vec2 velocity;
        uint64_t startFrame = 0;
    };
    struct Drag {
        bool active = false;
        int touchId = 0;
        const void* source = nullptr; // the listener or button whose events count
        Vec2 startTouch;
        Vec2 startOffset;
        bool dragging = false;
        std::vector<Ptr<Node>> buttons; // buttons inside that are following the same touch
        std::deque<std::pair<double, Vec2>> samples;
    };

    bool touchBegan(const Touch& touch, const void* source);
    void touchMoved(const Touch& touch, const void* source);
    void touchEnded(const Touch& touch, const void* source, bool cancelled);
    // The finger in the view's own points, so the content keeps up with it in a scaled layer.
    [[nodiscard]] Vec2 fingerAt(const Touch& touch) const { return convertToNodeSpace(touch.location); }
    [[nodiscard]] Vec2 alongAxes(Vec2 v) const { return {scrollsX() ? v.x : 0, scrollsY() ? v.y : 0}; }
    [[nodiscard]] Vec2 releaseVelocity() const;
    [[nodiscard]] Vec2 withResistance(Vec2 p) const;
    void stepGlide(float dt);
    void stepFling(float dt);

    Ptr<Node> inner_;
    Ptr<TouchListener> listener_;
    Size innerRequested_;
    Direction direction_ = Direction::Vertical;
    bool bounce_ = false;
    bool inertia_ = true;
    bool touchEnabled_ = true;
    bool clipping_ = true;
    bool scrollBar_ = true;
    Glide glide_;
    Fling fling_;
    Drag drag_;
};

} // namespace eng::ui
