// The hair and the nail studio played by touch: a style picked and every comb stroke traced along
// its arrow; accessories put on the hand, a nail designed and finished, the hand left when it
// shows the design.

#include "autoplay/DemoPlayer.h"

#include "common/HintAnimation.h"
#include "hair/HairLayout.h"
#include "hair/HairPopup.h"
#include "hair/HairSetup.h"
#include "nails/NailArt.h"
#include "nails/NailHand.h"
#include "state/Globals.h"

#include <cmath>

namespace salon {
namespace {

// Time for a button's press (0.1 s down, 0.1 s back) to end.
constexpr double kAfterPress = 0.3;

class HairPickerPlayer final : public ScreenPlayer<HairPopup> {
  public:
    explicit HairPickerPlayer(int style) : style_(style) {}

  private:
    void play(HairPopup* picker, Finger& f) override {
        if (!picked_) {
            // The chosen style, or the first one when that is not offered.
            size_t choice = 0;
            for (size_t i = 0; i < hair::kChoices.size(); ++i)
                if (hair::kChoices[i].style == style_) choice = i;
            f.tap(picker->choice(choice));
            picked_ = true;
        }
    }

    int style_;
    bool picked_ = false;
};

class HairPlayer final : public ScreenPlayer<HairSetup> {
  public:
    explicit HairPlayer(Shot shot) : shot_(std::move(shot)) {}

  private:
    void play(HairSetup* s, Finger& f) override {
        const HairSetup::Progress& progress = s->progress();
        const HairSetup::Pictures& pictures = s->pictures();
        if (NextButtonShown(pictures.overlay->nextButton)) {
            LeaveByNext(pictures.overlay->nextButton, shot_, f);
            return;
        }
        if (tracing_ && progress.strokeNumber != stroke_) {
            // The stroke counted: the finger comes off where it is.
            f.up(pictures.arrow, line_[std::min(point_, line_.size() - 1)]);
            tracing_ = false;
        } else if (tracing_) {
            if (point_ + 1 >= line_.size()) {
                // Past the arrow's end without counting: lift and try the stroke again.
                f.up(pictures.arrow, line_.back());
                tracing_ = false;
            } else {
                // The next stretch of the arrow, in small steps.
                f.glide(pictures.arrow, line_[point_], line_[point_ + 1], 8);
                ++point_;
            }
        } else if (progress.arrowShown) {
            line_ = demo::ArrowLine(progress.arrowKind, pictures.arrow->getContentSize());
            stroke_ = progress.strokeNumber;
            point_ = 0;
            tracing_ = true;
            f.down(pictures.arrow, line_.front());
        }
    }

    Shot shot_;
    bool tracing_ = false;
    int stroke_ = 0;
    size_t point_ = 0;
    std::vector<eng::Vec2> line_;
};

// Taps on buttons, in order, each with its press.
class TapList {
  public:
    void add(const eng::Node* button, int times) {
        for (int i = 0; i < times; ++i)
            buttons_.push_back(button);
    }
    // Taps the next one; false when all are done.
    bool tapNext(Finger& f) {
        if (next_ >= buttons_.size()) return false;
        f.tap(buttons_[next_++]);
        f.wait(kAfterPress);
        return true;
    }

  private:
    std::vector<const eng::Node*> buttons_;
    size_t next_ = 0;
};

class HandPlayer final : public ScreenPlayer<NailHand> {
  public:
    HandPlayer(const DemoLook& look, Shot shot) : look_(look), shot_(std::move(shot)) {}

  private:
    void play(NailHand* h, Finger& f) override {
        const NailHand::Pictures& pictures = h->pictures();
        if (!planned_) {
            planned_ = true;
            // The first visit puts the accessories on; back from the nail art the design is there.
            if (!isFromNailArt)
                for (size_t a = 0; a < pictures.accessoryButtons.size() && a < look_.accessoryTaps.size();
                     ++a)
                    taps_.add(pictures.accessoryButtons[a], look_.accessoryTaps[a]);
        }
        if (taps_.tapNext(f)) return;
        if (!isFromNailArt) {
            f.tap(pictures.fingerButton);
            f.wait(1);
        } else if (NextButtonShown(pictures.overlay->nextButton)) {
            LeaveByNext(pictures.overlay->nextButton, shot_, f, "designed");
        }
    }

    const DemoLook& look_;
    Shot shot_;
    bool planned_ = false;
    TapList taps_;
};

class NailArtPlayer final : public ScreenPlayer<NailArt> {
  public:
    NailArtPlayer(const DemoLook& look, Shot shot) : look_(look), shot_(std::move(shot)) {}

  private:
    void play(NailArt* art, Finger& f) override {
        const NailArt::Pictures& pictures = art->pictures();
        if (!planned_) {
            planned_ = true;
            // The shape first: a new shape takes the layers off.
            taps_.add(pictures.shapeButton, look_.shapeTaps);
            for (size_t k = 0; k < pictures.toolButtons.size() && k < look_.nailLayerTaps.size(); ++k)
                taps_.add(pictures.toolButtons[k], look_.nailLayerTaps[k]);
        }
        if (taps_.tapNext(f)) return;
        if (!finished_) {
            finished_ = true;
            f.add(shot_("design"));
            f.tap(pictures.finishButton);
        }
        f.wait(1);
    }

    const DemoLook& look_;
    Shot shot_;
    bool planned_ = false;
    bool finished_ = false;
    TapList taps_;
};

// A cubic curve's points after `a`, in 12 steps.
void AddBezier(eng::Vec2 a, eng::Vec2 b, eng::Vec2 c, eng::Vec2 d, std::vector<eng::Vec2>& out) {
    for (int i = 1; i <= 12; ++i) {
        const float t = static_cast<float>(i) / 12, u = 1 - t;
        out.push_back(a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t));
    }
}

} // namespace

namespace demo {

std::vector<eng::Vec2> ArrowLine(int kind, eng::Size arrow) {
    const eng::Vec2 start = hair::StartPosition(kind, arrow);
    if (kind == 1) return {start, {start.x, 50}};
    // The bent arrow: down and to the right, then back left into its head.
    std::vector<eng::Vec2> line = {start};
    AddBezier(start, {140, 200}, {174, 150}, {170, 112}, line);
    AddBezier({170, 112}, {166, 80}, {126, 66}, {98, 70}, line);
    line.push_back({50, 73});
    return line;
}

std::unique_ptr<DemoPlayer> HairPickerPlayer(const DemoLook& look) {
    return std::make_unique<salon::HairPickerPlayer>(look.hairStyle);
}
std::unique_ptr<DemoPlayer> HairPlayer(DemoPlayer::Shot shot) {
    return std::make_unique<salon::HairPlayer>(std::move(shot));
}
std::unique_ptr<DemoPlayer> HandPlayer(const DemoLook& look, DemoPlayer::Shot shot) {
    return std::make_unique<salon::HandPlayer>(look, std::move(shot));
}
std::unique_ptr<DemoPlayer> NailArtPlayer(const DemoLook& look, DemoPlayer::Shot shot) {
    return std::make_unique<salon::NailArtPlayer>(look, std::move(shot));
}

} // namespace demo

} // namespace salon
