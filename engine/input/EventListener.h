#pragma once
// Touch and key listeners. A listener belongs to one node and goes with it; it is asked in the
// node's drawing order (topmost first). A disabled listener stays registered and receives nothing.

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <functional>

namespace eng {

class Node;

// One finger. `location` is in design points (origin bottom-left); `viewLocation` is the
// system's pixel position (origin top-left, y down).
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 startLocation;
    Vec2 previousLocation;
    Vec2 viewLocation;
    [[nodiscard]] Vec2 getLocation() const { return location; }
    [[nodiscard]] Vec2 getDelta() const { return location - previousLocation; }
};

enum class KeyCode : int {
    Back = 6, // Escape, Backspace and the phone's back key all arrive as this
    Other = 0,
};

class EventListener : public Ref {
  public:
    enum class Kind { Touch, Key };
    [[nodiscard]] virtual Kind kind() const = 0;
    void setEnabled(bool e) { enabled_ = e; }
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    [[nodiscard]] Node* owner() const { return owner_; }
    // Node bookkeeping.
    void attachOwner(Node* n) { owner_ = n; }
    void detachOwner() { owner_ = nullptr; }

  private:
    bool enabled_ = true;
    Node* owner_ = nullptr;
};

class TouchListener final : public EventListener {
  public:
    static Ptr<TouchListener> create() { return make<TouchListener>(); }
    [[nodiscard]] Kind kind() const override { return Kind::Touch; }

    // Began answers whether the listener takes the touch; only takers see its moves and end.
    std::function<bool(Touch&)> onTouchBegan;
    std::function<void(Touch&)> onTouchMoved;
    std::function<void(Touch&)> onTouchEnded;
    std::function<void(Touch&)> onTouchCancelled;
    // When set, a taker keeps the touch from listeners below it.
    bool swallowTouches = false;
    void setSwallowTouches(bool s) { swallowTouches = s; }
};

class KeyListener final : public EventListener {
  public:
    static Ptr<KeyListener> create() { return make<KeyListener>(); }
    [[nodiscard]] Kind kind() const override { return Kind::Key; }
    std::function<void(int keyCode)> onKeyReleased;
};

} // namespace eng
