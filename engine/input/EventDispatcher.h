#pragma once
// Delivers one touch at a time and key releases to the listeners of the running scene, topmost
// node first. Handlers may replace the scene, remove nodes or add listeners while it delivers:
// it works on a snapshot and skips listeners whose node has left the running scene.

#include "engine/input/EventListener.h"

#include <vector>

namespace eng {

class Node;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class EventDispatcher {
  public:
    // `location` in design points, `view` in the system's pixels.
    void dispatchTouch(Node* scene, TouchPhase phase, Vec2 location, Vec2 view);
    void dispatchKeyReleased(Node* scene, int keyCode);
    // Forget the touch under way (the scene it began in has gone).
    void reset();
    [[nodiscard]] bool touchActive() const { return active_; }

  private:
    void collect(Node* scene, EventListener::Kind kind);

    std::vector<Ptr<EventListener>> scratch_;
    std::vector<Ptr<TouchListener>> takers_;
    Touch touch_;
    bool active_ = false;
    int nextId_ = 0;
};

} // namespace eng
