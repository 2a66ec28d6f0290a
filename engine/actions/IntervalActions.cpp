// Actions that change one property of the node over their length.
#include "engine/actions/Actions.h"
#include "engine/core/Node.h"

#include <cmath>

namespace eng::act {
namespace {

// Takes a node's position, scale, rotation, opacity or colour from its present value to a goal.
// start reads that value from the node, and update works out the result for a fraction p from this
// starting point, not from the last frame, so skipped frames add no error. start must therefore
// come before update. The factories at the end choose between an absolute goal and a relative
// change.
class Move final : public Action {
  public:
    Move(float d, Vec2 v, bool relative) : Action(d), value_(v), relative_(relative) {}
    void start(Node* t) override {
        Action::start(t);
        from_ = t->getPosition();
        // Worked out at start, so a repeated relative move goes on from where the last round
        // ended, while an absolute one heads for the same point again.
        delta_ = relative_ ? value_ : value_ - from_;
    }
    void update(float p) override { target_->setPosition(from_ + delta_ * p); }

  private:
    Vec2 value_, from_, delta_;
    bool relative_;
};

class Jump final : public Action {
  public:
    Jump(float d, Vec2 v, float height, int jumps, bool relative)
        : Action(d), value_(v), height_(height), jumps_(jumps), relative_(relative) {}
    void start(Node* t) override {
        Action::start(t);
        from_ = t->getPosition();
        delta_ = relative_ ? value_ : value_ - from_;
    }
    void update(float p) override {
        float arc = 0;
        // Past the end, which an elastic ease can reach, fmod would begin another hop, so the arc
        // stays 0.
        if (p < 1.0f && jumps_ > 0) {
            const float frac = std::fmod(p * static_cast<float>(jumps_), 1.0f);
            // A parabola that is 0 at both ends of a hop and height_ in the middle. Two jumps of
            // height 40 at p = 0.25 give frac 0.5 and arc 40; at p = 0.5 frac is 0 and the arc is
            // back to 0.
            arc = height_ * 4.0f * frac * (1.0f - frac);
        }
        target_->setPosition(from_.x + delta_.x * p, from_.y + delta_.y * p + arc);
    }

  private:
    Vec2 value_, from_, delta_;
    float height_;
    int jumps_;
    bool relative_;
};

class Scale final : public Action {
  public:
    Scale(float d, float sx, float sy, bool relative) : Action(d), sx_(sx), sy_(sy), relative_(relative) {}
    void start(Node* t) override {
        Action::start(t);
        fromX_ = t->getScaleX();
        fromY_ = t->getScaleY();
        // Relative values are factors, not amounts: a scale of 2 with sx_ at 1.5 goes to 3.
        toX_ = relative_ ? fromX_ * sx_ : sx_;
        toY_ = relative_ ? fromY_ * sy_ : sy_;
    }
    void update(float p) override {
        target_->setScale(fromX_ + (toX_ - fromX_) * p, fromY_ + (toY_ - fromY_) * p);
    }

  private:
    float sx_, sy_, fromX_ = 1, fromY_ = 1, toX_ = 1, toY_ = 1;
    bool relative_;
};

class Rotate final : public Action {
  public:
    Rotate(float d, float deg, bool relative) : Action(d), value_(deg), relative_(relative) {}
    void start(Node* t) override {
        Action::start(t);
        from_ = t->getRotation();
        // For an absolute turn from 350 to 10 the difference of -340 becomes +20, so the node ends
        // at 370, the same angle but not the same number.
        if (relative_) {
            delta_ = value_;
        } else {
            // The short way round: a turn of at most half a circle either way.
            delta_ = std::remainder(value_ - from_, 360.0f);
        }
    }
    void update(float p) override { target_->setRotation(from_ + delta_ * p); }

  private:
    float value_, from_ = 0, delta_ = 0;
    bool relative_;
};

class Fade final : public Action {
  public:
    Fade(float d, uint8_t to) : Action(d), to_(to) {}
    void start(Node* t) override {
        Action::start(t);
        from_ = t->getOpacity();
    }
    void update(float p) override {
        const float v = static_cast<float>(from_) + (static_cast<float>(to_) - static_cast<float>(from_)) * p;
        // An elastic ease can push p past 1: from 0 to 255 at p = 1.25 gives 318.75, which would
        // wrap to 63 in a byte without the clamp.
        target_->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))));
    }

  private:
    uint8_t to_, from_ = 255;
};

class Tint final : public Action {
  public:
    Tint(float d, Color3B to) : Action(d), to_(to) {}
    void start(Node* t) override {
        Action::start(t);
        from_ = t->getColor();
    }
    void update(float p) override {
        auto mix = [p](uint8_t a, uint8_t b) {
            return static_cast<uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - a) * p));
        };
        target_->setColor({mix(from_.r, to_.r), mix(from_.g, to_.g), mix(from_.b, to_.b)});
    }

  private:
    Color3B to_, from_;
};

// Leaves the node alone; its length pushes back the steps that follow it in a sequence.
class Delay final : public Action {
  public:
    explicit Delay(float d) : Action(d) {}
    void update(float) override {}
};

} // namespace

ActionPtr moveTo(float d, Vec2 to) {
    return make<Move>(d, to, false);
}
ActionPtr moveBy(float d, Vec2 delta) {
    return make<Move>(d, delta, true);
}
ActionPtr jumpTo(float d, Vec2 to, float h, int n) {
    return make<Jump>(d, to, h, n, false);
}
ActionPtr jumpBy(float d, Vec2 delta, float h, int n) {
    return make<Jump>(d, delta, h, n, true);
}
ActionPtr scaleTo(float d, float s) {
    return make<Scale>(d, s, s, false);
}
ActionPtr scaleTo(float d, float sx, float sy) {
    return make<Scale>(d, sx, sy, false);
}
ActionPtr scaleBy(float d, float sx, float sy) {
    return make<Scale>(d, sx, sy, true);
}
ActionPtr rotateTo(float d, float deg) {
    return make<Rotate>(d, deg, false);
}
ActionPtr rotateBy(float d, float deg) {
    return make<Rotate>(d, deg, true);
}
// Starts from the present opacity, so a node already at 255 shows no change.
ActionPtr fadeIn(float d) {
    return make<Fade>(d, 255);
}
ActionPtr fadeOut(float d) {
    return make<Fade>(d, 0);
}
ActionPtr fadeTo(float d, uint8_t o) {
    return make<Fade>(d, o);
}
ActionPtr tintTo(float d, Color3B c) {
    return make<Tint>(d, c);
}
ActionPtr delay(float d) {
    return make<Delay>(d);
}

} // namespace eng::act
