// Zero-length actions: they take effect in the frame they are reached.
#include "engine/actions/Actions.h"
#include "engine/core/Node.h"

#include <utility>

namespace eng::act {
namespace {

// Fires a single effect on the node the first time the action is given a time after start.
// setElapsed makes that one update call, which the subclasses fill in, and start arms it again, so
// a repeat fires it once per round.
class Instant : public Action {
  public:
    Instant() : Action(0) {}
    void setElapsed(double t) override {
        const bool first = !fired_;
        elapsed_ = t;
        reached_ = true;
        if (first && target_) {
            // Set before update, so a callback that drives this action again cannot fire it twice.
            fired_ = true;
            update(1.0f);
        }
    }
    void start(Node* t) override {
        Action::start(t);
        fired_ = false;
    }

  private:
    bool fired_ = false;
};

class Place final : public Instant {
  public:
    explicit Place(Vec2 p) : p_(p) {}
    void update(float) override { target_->setPosition(p_); }

  private:
    Vec2 p_;
};

class Call final : public Instant {
  public:
    explicit Call(std::function<void()> fn) : fn_(std::move(fn)) {}
    void update(float) override {
        if (fn_) fn_();
    }

  private:
    std::function<void()> fn_;
};

class Visibility final : public Instant {
  public:
    explicit Visibility(bool v) : v_(v) {}
    void update(float) override { target_->setVisible(v_); }

  private:
    bool v_;
};

class RemoveSelf final : public Instant {
  public:
    void update(float) override {
        // Removal may drop the parent's reference to the node; keep holds it until the call has
        // returned.
        Ptr<Node> keep(target_);
        target_->removeFromParent();
    }
};

} // namespace

ActionPtr place(Vec2 at) {
    return make<Place>(at);
}
ActionPtr call(std::function<void()> fn) {
    return make<Call>(std::move(fn));
}
ActionPtr show() {
    return make<Visibility>(true);
}
ActionPtr hide() {
    return make<Visibility>(false);
}
ActionPtr removeSelf() {
    return make<RemoveSelf>();
}

} // namespace eng::act
