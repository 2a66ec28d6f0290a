// Sequences, spawns and repeats. Each keeps the time of its children exact: a child that ends
// inside a frame hands the rest of that frame to the one after it.
#include "engine/actions/Actions.h"
#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng::act {
namespace {

// Builds actions out of other actions by handing each child a time or progress worked out from the
// parent's own. The sequence, spawn and repeat classes do this in setElapsed, passing the time
// since the child's start rather than a frame step, and their update turns a fraction back into
// such a time so that an easing wrapper can drive them. The elastic wrapper instead calls its
// child's update with a bent fraction.
float sumDurations(const std::vector<ActionPtr>& v) {
    double s = 0;
    for (const auto& a : v)
        s += a->getDuration();
    return static_cast<float>(s);
}
float maxDuration(const std::vector<ActionPtr>& v) {
    float m = 0;
    for (const auto& a : v)
        m = std::max(m, a->getDuration());
    return m;
}

class Sequence final : public Action {
  public:
    // The base is built before steps_, so the durations are summed before the vector is moved
    // away. starts_ then holds each step's offset: lengths 0.5, 0.25 and 1 give 0, 0.5 and 0.75.
    explicit Sequence(std::vector<ActionPtr> steps) : Action(sumDurations(steps)), steps_(std::move(steps)) {
        double s = 0;
        for (const auto& a : steps_) {
            starts_.push_back(s);
            s += a->getDuration();
        }
    }
    void start(Node* t) override {
        Action::start(t);
        // No step is started here: setElapsed starts each one when its turn comes, so a step that
        // reads the node in its start sees what the steps before it left.
        index_ = 0;
        childStarted_ = false;
    }
    void setElapsed(double t) override {
        elapsed_ = t;
        // A child can run a callback that drops the other references to this action; this one
        // keeps it alive until the method returns.
        Ptr<Action> self(this);
        while (index_ < steps_.size() && target_ && !stopped) {
            Action* child = steps_[index_].get();
            if (!childStarted_) {
                child->start(target_);
                childStarted_ = true;
            }
            // With offsets 0, 0.5 and 0.75, a jump to t = 1 gives the steps 1, 0.5 and 0.25 in one
            // pass, provided the first two report done. The clamp covers a step that ended early:
            // the next one is held at 0 until its offset is reached.
            child->setElapsed(std::max(0.0, t - starts_[index_]));
            if (stopped || !target_ || !child->isDone()) return;
            child->stop();
            ++index_;
            childStarted_ = false;
        }
    }
    void update(float p) override { setElapsed(static_cast<double>(p) * duration_); }
    void stop() override {
        // Earlier steps were stopped as they finished and later ones have not been started, so at
        // most the current one needs stopping.
        if (index_ < steps_.size() && childStarted_) steps_[index_]->stop();
        Action::stop();
    }
    [[nodiscard]] bool isDone() const override { return stopped || index_ >= steps_.size(); }
    [[nodiscard]] bool endsNever() const override {
        return std::any_of(steps_.begin(), steps_.end(), [](const ActionPtr& a) { return a->endsNever(); });
    }

  private:
    std::vector<ActionPtr> steps_;
    std::vector<double> starts_;
    size_t index_ = 0;
    bool childStarted_ = false;
};

class Spawn final : public Action {
  public:
    explicit Spawn(std::vector<ActionPtr> parts) : Action(maxDuration(parts)), parts_(std::move(parts)) {}
    void start(Node* t) override {
        Action::start(t);
        for (auto& p : parts_)
            p->start(t);
        finished_.assign(parts_.size(), false);
    }
    void setElapsed(double t) override {
        elapsed_ = t;
        Ptr<Action> self(this);
        for (size_t i = 0; i < parts_.size(); ++i) {
            // A finished part has had its stop call and gets no more time while longer ones run
            // on.
            if (finished_[i]) continue;
            parts_[i]->setElapsed(t);
            if (stopped || !target_) return;
            if (parts_[i]->isDone()) {
                parts_[i]->stop();
                finished_[i] = true;
            }
        }
    }
    void update(float p) override { setElapsed(static_cast<double>(p) * duration_); }
    void stop() override {
        for (size_t i = 0; i < parts_.size(); ++i)
            if (!finished_[i]) parts_[i]->stop();
        Action::stop();
    }
    [[nodiscard]] bool isDone() const override {
        return stopped || std::all_of(finished_.begin(), finished_.end(), [](bool f) { return f; });
    }

  private:
    std::vector<ActionPtr> parts_;
    std::vector<bool> finished_;
};

// Repeats `inner` `times` times, or for ever when times < 0.
class Repeat final : public Action {
  public:
    Repeat(ActionPtr inner, int times)
        : Action(times < 0 ? 0 : inner->getDuration() * static_cast<float>(times)), inner_(std::move(inner)),
          times_(times) {}
    void start(Node* t) override {
        Action::start(t);
        done_ = 0;
        loopStart_ = 0;
        if (times_ != 0) inner_->start(t);
    }
    void setElapsed(double t) override {
        elapsed_ = t;
        Ptr<Action> self(this);
        const double d = inner_->getDuration();
        while ((times_ < 0 || done_ < times_) && target_ && !stopped) {
            // With an inner length of 0.5, a first call at t = 1.25 gives the rounds 1.25, 0.75
            // and 0.25: two end in this frame and the third keeps running.
            inner_->setElapsed(std::max(0.0, t - loopStart_));
            if (stopped || !target_ || !inner_->isDone()) return;
            inner_->stop();
            ++done_;
            loopStart_ += d;
            if (times_ >= 0 && done_ >= times_) return;
            inner_->start(target_);
            // A loop of no length runs once per frame, not endlessly within one.
            if (d <= kTimeEpsilon) {
                loopStart_ = t;
                return;
            }
        }
    }
    void update(float p) override { setElapsed(static_cast<double>(p) * duration_); }
    void stop() override {
        // While rounds remain inner_ is running, because setElapsed restarts it straight after
        // each stop; after the last round it is not.
        if (target_ && (times_ < 0 || done_ < times_)) inner_->stop();
        Action::stop();
    }
    [[nodiscard]] bool isDone() const override { return stopped || (times_ >= 0 && done_ >= times_); }
    [[nodiscard]] bool endsNever() const override { return times_ < 0; }

  private:
    ActionPtr inner_;
    int times_;
    int done_ = 0;
    double loopStart_ = 0;
};

class ElasticOut final : public Action {
  public:
    ElasticOut(ActionPtr inner, float period)
        : Action(inner->getDuration()), inner_(std::move(inner)), period_(period) {}
    void start(Node* t) override {
        Action::start(t);
        inner_->start(t);
    }
    void update(float p) override { inner_->update(elasticOut(p, period_)); }
    void stop() override {
        inner_->stop();
        Action::stop();
    }

  private:
    ActionPtr inner_;
    float period_;
};

} // namespace

float elasticOut(float t, float period) {
    // The formula can leave a small remainder at t = 1, so the ends are returned exactly.
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    // The quarter-period shift makes the sine begin at -1, so the curve starts at 0. With period
    // 0.3, s is 0.075 and t = 0.15 gives 2^-1.5 * 1 + 1, about 1.35: the result overshoots 1
    // before it settles.
    const float s = period / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * 2.0f * static_cast<float>(M_PI) / period) + 1.0f;
}

ActionPtr sequence(std::vector<ActionPtr> steps) {
    return make<Sequence>(std::move(steps));
}
ActionPtr spawn(std::vector<ActionPtr> parts) {
    return make<Spawn>(std::move(parts));
}
ActionPtr repeat(ActionPtr inner, int times) {
    // A negative count means no rounds here; only repeatForever passes the -1 that Repeat takes as
    // endless.
    return make<Repeat>(std::move(inner), times < 0 ? 0 : times);
}
ActionPtr repeatForever(ActionPtr inner) {
    return make<Repeat>(std::move(inner), -1);
}
ActionPtr easeElasticOut(ActionPtr inner, float period) {
    return make<ElasticOut>(std::move(inner), period);
}

} // namespace eng::act
