#pragma once
// Timed actions on nodes. Every action is a function of the time elapsed since it started:
// a step adds the frame interval, and an action of length d is done on the first frame at which
// its elapsed time reaches d. Composites hand the remainder on, so chained steps never drift.

#include "engine/core/Ref.h"

#include <cstdint>

namespace eng {

class Node;

class Action : public Ref {
  public:
    // Time comparisons allow this much slack: far below one frame, far above float rounding.
    static constexpr double kTimeEpsilon = 1e-4;

    ~Action() override = default;

    // Binds to the node and reads start values. Called by Node::runAction and by composites.
    virtual void start(Node* target);
    // Advances by dt seconds of game time.
    void step(double dt) { setElapsed(elapsed_ + dt); }
    // Sets the elapsed time and applies the state that belongs to it.
    virtual void setElapsed(double t);
    // Applies the state at progress p (0 = start, 1 = end); eases may pass values outside [0, 1].
    virtual void update(float p) = 0;
    virtual void stop() { target_ = nullptr; }
    [[nodiscard]] virtual bool isDone() const;
    [[nodiscard]] virtual bool endsNever() const { return false; }

    [[nodiscard]] float getDuration() const { return duration_; }
    [[nodiscard]] double getElapsed() const { return elapsed_; }
    [[nodiscard]] Node* getTarget() const { return target_; }
    void setTag(int t) { tag_ = t; }
    [[nodiscard]] int getTag() const { return tag_; }

    // Set by Node::runAction: an action started during frame N first steps in frame N + 1.
    uint64_t startFrame = 0;
    // Marked when the node stops it while its action list is being stepped.
    bool stopped = false;

  protected:
    explicit Action(float duration) : duration_(duration < 0 ? 0 : duration) {}
    [[nodiscard]] float progressAt(double t) const;

    Node* target_ = nullptr;
    float duration_ = 0;
    double elapsed_ = 0;
    // Even an action of no length is unfinished until it has been reached once.
    bool reached_ = false;
    int tag_ = -1;
};

} // namespace eng
