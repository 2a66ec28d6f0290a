#pragma once
// The spa and the bath played with their tool panels, step by step: the ready tool picked up,
// worked over what its step needs until the step takes it out of the hand, the finger lifted,
// the next tool. The demo plays them to the next button; tests play them to the step they look
// at, through the same touches.

#include "autoplay/DemoPlayer.h"

#include "bath/BathView.h"
#include "common/HintAnimation.h"
#include "spa/SpaView.h"

#include <optional>

namespace salon {
// What both panels share: the finger, picking the ready tool up, lifting it when the step has
// taken it, and the next button at the end.
template <class View> class ToolPlayer : public ScreenPlayer<View> {
  public:
    using Screen = View;

    ToolPlayer(DemoPlayer::Shot shot, int noTool) : shot_(std::move(shot)), noTool_(noTool) {}

    // Nothing in the hand, the finger up and a tool standing ready: the next step would begin.
    [[nodiscard]] bool betweenSteps(View* view) const {
        return !fingerDown_ && view->heldTool() == noTool_ && readyTool(view).has_value();
    }

    [[nodiscard]] bool fingerDown() const { return fingerDown_; }

    // Time for a put-down's touch block (0.32 s) to pass.
    static constexpr double kAfterPutDown = 0.4;

  protected:
    void play(View* view, Finger& f) final {
        if (NextButtonShown(view->hints()->nextButton)) {
            if (fingerDown_) liftFinger(view, f);
            LeaveByNext(view->hints()->nextButton, shot_, f);
            return;
        }
        const int held = view->heldTool();
        if (held != noTool_) {
            work(view, held, f);
        } else if (fingerDown_) {
            liftFinger(view, f);
            f.wait(kAfterPutDown);
        } else {
            startStep(view, f);
        }
    }

    // Begins the next step on the ready tool, if one is ready.
    virtual void startStep(View* view, Finger& f) {
        if (const std::optional<int> k = readyTool(view)) pickUp(view, *k, f);
    }
    // One stretch of work with the held tool.
    virtual void work(View* view, int held, Finger& f) = 0;

    // The first tool on screen a touch would pick up, standing still, while touches are heard.
    std::optional<int> readyTool(View* view) const {
        if (!view->touchListener || !view->touchListener->isEnabled()) return std::nullopt;
        const eng::Size win = eng::Director::get().getWinSize();
        const eng::Rect window{0, 0, win.width, win.height};
        for (int k = 0; k < view->toolCount(); ++k) {
            const eng::Rect box = view->tool(k)->getWorldBoundingBox();
            if (view->toolState(k) == ToolState::Ready && !view->toolSliding(k) &&
                window.containsPoint({box.midX(), box.midY()}) && pickable(view, k))
                return k;
        }
        return std::nullopt;
    }
    [[nodiscard]] virtual bool pickable(View* view, int k) const { return view->pickable(k); }

    void pickUp(View* view, int k, Finger& f) {
        at_ = view->tool(k)->getPosition();
        f.down(view, at_);
        fingerDown_ = true;
    }
    // Glides the finger so that the held tool's probe lands on `target`.
    void probeTo(View* view, eng::Vec2 target, eng::Vec2 offset, Finger& f) {
        const eng::Vec2 finger = target - offset;
        f.glide(view, at_, finger);
        at_ = finger;
    }
    void liftFinger(View* view, Finger& f) {
        f.up(view, at_);
        fingerDown_ = false;
    }

    DemoPlayer::Shot shot_;
    int noTool_;
    bool fingerDown_ = false;
    eng::Vec2 at_;
};

class SpaToolPlayer final : public ToolPlayer<SpaView> {
  public:
    explicit SpaToolPlayer(DemoPlayer::Shot shot) : ToolPlayer(std::move(shot), spa::kNoTool) {}

    // Where the steamer and the puff are held, the probe on the middle of the face.
    static constexpr eng::Vec2 kFaceMiddle{310, 700};

  private:
    void work(SpaView* s, int held, Finger& f) override;

    size_t hairSpot_ = 0;
};

class BathToolPlayer final : public ToolPlayer<BathView> {
  public:
    explicit BathToolPlayer(DemoPlayer::Shot shot) : ToolPlayer(std::move(shot), bath::kNoTool) {}

    // Where the held tool's stroke lands from the finger: the mask's and the last rinse's stamps,
    // else its probe.
    static eng::Vec2 strokeOffset(const BathView* b, int held);
    // Where a tap drops flower i: the middle of each water area in turn.
    static eng::Vec2 waterSpot(const BathView* b, int i);

    // The water colour held over the arrow hand at (328, 500), nudging down.
    static constexpr eng::Vec2 kPourFinger{328, 425};
    // From the pour to the next tools ready and touch back on: 4.1 s + 1.5 s.
    static constexpr double kAfterPour = 5.8;

  private:
    [[nodiscard]] bool pickable(BathView* b, int k) const override;
    void startStep(BathView* b, Finger& f) override;
    void work(BathView* b, int held, Finger& f) override;
};

} // namespace salon
