// The spa and the bath played with their tool panels: the ready tool picked up, worked over
// what its step needs until the step takes it out of the hand, the finger lifted, the next tool.

#include "autoplay/DemoPlayer.h"

#include "bath/BathView.h"
#include "common/HintAnimation.h"
#include "spa/SpaView.h"

#include <optional>

namespace {

// Time for a put-down's touch block (0.32 s) to pass.
constexpr double kAfterPutDown = 0.4;

// What both panels share: the finger, picking the ready tool up, lifting it when the step has
// taken it, and the next button at the end.
template <class View> class ToolPlayer : public ScreenPlayer<View> {
  public:
    ToolPlayer(DemoPlayer::Shot shot, int noTool) : shot_(std::move(shot)), noTool_(noTool) {}

  protected:
    void play(View* view, Finger& f) final {
        if (NextButtonShown(view->overlay->nextButton)) {
            if (fingerDown_) liftFinger(view, f);
            LeaveByNext(view->overlay->nextButton, shot_, f);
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

    // The first tool on screen a touch would pick up, standing still.
    std::optional<int> readyTool(View* view) const {
        const eng::Size win = eng::Director::get().getWinSize();
        const eng::Rect window{0, 0, win.width, win.height};
        for (int k = 0; k < kToolCount(view); ++k) {
            const eng::Sprite* tool = view->tool(k);
            const eng::Rect box = tool->getWorldBoundingBox();
            if (tool->getOpacity() == ToolPanel::kReady && tool->isVisible() &&
                tool->getNumberOfRunningActions() == 0 && window.containsPoint({box.midX(), box.midY()}) &&
                pickable(k))
                return k;
        }
        return std::nullopt;
    }
    virtual int kToolCount(View* view) const = 0;
    [[nodiscard]] virtual bool pickable(int /*k*/) const { return true; }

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

class SpaPlayer final : public ToolPlayer<SpaView> {
  public:
    explicit SpaPlayer(DemoPlayer::Shot shot) : ToolPlayer(std::move(shot), spa::kNoTool) {}

  private:
    static constexpr eng::Vec2 kFaceMiddle{310, 700};

    int kToolCount(SpaView* /*view*/) const override { return spa::kToolCount; }

    void work(SpaView* s, int held, Finger& f) override {
        const eng::Vec2 offset = s->probeOffset(held);
        if (!s->dummyPoints().empty()) {
            // Rubbing: over the next face point still to rub.
            probeTo(s, s->dummyPoints().front(), offset, f);
            return;
        }
        switch (held) {
        case spa::kSteamer:
        case spa::kPowderPuff:
            // Held over the face while the bar fills.
            if (at_ != kFaceMiddle - offset) probeTo(s, kFaceMiddle, offset, f);
            f.wait(0.25);
            return;
        case spa::kPimpleRemover:
            for (const eng::Ptr<eng::Sprite>& p : s->pimples)
                if (p->getOpacity() == 255) {
                    probeTo(s, p->getPosition(), offset, f);
                    return;
                }
            break;
        case spa::kTweezers:
            probeTo(s, spa::kHairSpots[hairSpot_++ % spa::kHairSpots.size()], offset, f);
            return;
        case spa::kSliceLeftTool:
        case spa::kSliceRightTool:
            // Laid on the eye, then let go.
            probeTo(s, (held == spa::kSliceLeftTool ? s->eyeSliceLeft : s->eyeSliceRight)->getPosition(),
                    offset, f);
            liftFinger(s, f);
            f.wait(kAfterPutDown);
            return;
        default:
            break;
        }
        f.frame();
    }

    size_t hairSpot_ = 0;
};

class BathPlayer final : public ToolPlayer<BathView> {
  public:
    explicit BathPlayer(DemoPlayer::Shot shot) : ToolPlayer(std::move(shot), bath::kNoTool) {}

  private:
    // The water colour held over the arrow hand at (328, 500), nudging down.
    static constexpr eng::Vec2 kPourFinger{328, 425};
    // From the pour to the next tools ready and touch back on: 4.1 s + 1.5 s.
    static constexpr double kAfterPour = 5.8;

    int kToolCount(BathView* /*view*/) const override { return bath::kToolCount; }
    [[nodiscard]] bool pickable(int k) const override { return k != bath::kMaskPicture; }

    void startStep(BathView* b, Finger& f) override {
        const std::optional<int> k = readyTool(b);
        if (!k) return;
        if (*k == bath::kFlowers) {
            // A tap on the basket, then flowers dropped on the water, round the three areas.
            f.tap(b->tool(bath::kFlowers));
            for (int i = 0; i < bath::kFlowerCount; ++i) {
                const eng::Rect box = b->flowerAreas[static_cast<size_t>(i) % 3]->getBoundingBox();
                const int round = i / 3;
                const eng::Vec2 spot{box.midX() + static_cast<float>(round) * 6, box.midY()};
                f.down(b, spot);
                f.up(b, spot);
            }
            f.wait(0.3);
            return;
        }
        pickUp(b, *k, f);
        if (*k == bath::kWaterColour) {
            // Carried onto the arrow hand, it pours by itself.
            f.glide(b, at_, kPourFinger, 20);
            at_ = kPourFinger;
            liftFinger(b, f);
            f.wait(kAfterPour);
        }
    }

    void work(BathView* b, int held, Finger& f) override {
        if (!b->dummyPoints().empty()) {
            // The mask laid on, or rinsed off, stroke by stroke from its stamp.
            const eng::Vec2 stamp = held == bath::kMask ? bath::kMaskStamp : bath::kRinseStamp;
            probeTo(b, b->dummyPoints().front(), stamp, f);
            return;
        }
        // Shampoo and soap bring the bubbles out, the shower washes them away.
        const bool reveal = held != bath::kShower;
        for (const eng::Ptr<eng::Sprite>& bubble : b->bubbles)
            if ((bubble->getOpacity() == 255) != reveal) {
                probeTo(b, bubble->getPosition(), b->probeOffset(held), f);
                return;
            }
        f.frame();
    }
};

} // namespace

namespace demo {
std::unique_ptr<DemoPlayer> SpaPlayer(DemoPlayer::Shot shot) {
    return std::make_unique<::SpaPlayer>(std::move(shot));
}
std::unique_ptr<DemoPlayer> BathPlayer(DemoPlayer::Shot shot) {
    return std::make_unique<::BathPlayer>(std::move(shot));
}
} // namespace demo
