// The makeup and the dress-up played by touch: a list picked (the category bar swiped where the
// category is out of sight), an item tapped onto the bride; a locked item is opened by watching
// the rewarded video, or, when no video comes, a free one is taken instead. Then Done, a look at
// the bride, and the next button.

#include "autoplay/DemoPlayer.h"

#include "common/HintAnimation.h"
#include "makeover/Dressup.h"
#include "makeover/MakeOver.h"

namespace salon {
namespace {

constexpr double kAfterTap = 0.25;
// After an item: its press, burst and praise.
constexpr double kAfterItem = 0.6;

template <class View> class LookPlayer : public ScreenPlayer<View> {
  public:
    LookPlayer(std::vector<std::pair<int, int>> picks, DemoPlayer::Shot shot)
        : picks_(std::move(picks)), shot_(std::move(shot)) {}

  protected:
    void play(View* view, Finger& f) final {
        const LookActivity::Pictures& pictures = view->pictures();
        if (done_) {
            if (NextButtonShown(pictures.overlay->nextButton))
                LeaveByNext(pictures.overlay->nextButton, shot_, f);
            return;
        }
        // The item list slides in, or changes, before it takes taps.
        if (!view->itemsTakeTaps()) return;
        if (pick_ < picks_.size()) {
            const auto [list, item] = picks_[pick_];
            if (view->progress().list != list) {
                showList(view, list, f);
                return;
            }
            if (view->isUnlocked(list, item)) {
                f.tap(pictures.itemButtons[static_cast<size_t>(item)]);
                f.wait(kAfterItem);
                ++pick_;
                videoAsked_ = false;
            } else if (!videoAsked_) {
                // Locked: the video, which the demo watches to its end.
                f.tap(pictures.itemButtons[static_cast<size_t>(item)]);
                f.wait(1);
                videoAsked_ = true;
            } else {
                // No video paid out: the free item next to it.
                picks_[pick_].second = item + 1;
            }
            return;
        }
        // Every choice made: Done, then a look at her and the next button.
        f.tap(pictures.doneButton);
        f.wait(1.5);
        done_ = true;
    }

    // Brings `list` up: its button tapped (after a swipe when it is out of sight).
    virtual void showList(View* view, int list, Finger& f) = 0;

  private:
    std::vector<std::pair<int, int>> picks_;
    DemoPlayer::Shot shot_;
    size_t pick_ = 0;
    bool videoAsked_ = false;
    bool done_ = false;
};

class MakeupPlayer final : public LookPlayer<MakeOver> {
  public:
    using LookPlayer::LookPlayer;

  private:
    void showList(MakeOver* m, int category, Finger& f) override {
        const MakeOver::MakeupPictures& pictures = m->makeupPictures();
        const eng::Node* button = pictures.categoryButtons[static_cast<size_t>(category)];
        const eng::Rect bar = pictures.categoryBar->getWorldBoundingBox();
        const eng::Rect box = button->getWorldBoundingBox();
        if (box.midX() > bar.minX() + 40 && box.midX() < bar.maxX() - 40) {
            f.tap(button);
            f.wait(kAfterTap);
            return;
        }
        // A swipe along the bar toward the category.
        const eng::Node* space = pictures.categoryBar->getParent();
        const eng::Vec2 left = space->convertToNodeSpace(eng::Vec2{bar.minX() + 60, bar.midY()});
        const eng::Vec2 right = space->convertToNodeSpace(eng::Vec2{bar.maxX() - 60, bar.midY()});
        const bool toTheRight = box.midX() >= bar.maxX() - 40;
        const eng::Vec2 from = toTheRight ? right : left, to = toTheRight ? left : right;
        f.down(space, from);
        f.glide(space, from, from.lerp(to, 0.5f), 20);
        f.up(space, from.lerp(to, 0.5f));
        f.wait(1.2);
    }
};

class DressupPlayer final : public LookPlayer<Dressup> {
  public:
    using LookPlayer::LookPlayer;

  private:
    void showList(Dressup* d, int tool, Finger& f) override {
        f.tap(d->dressupPictures().tools[static_cast<size_t>(tool)]);
        f.wait(kAfterTap);
    }
};

} // namespace

namespace demo {
std::unique_ptr<DemoPlayer> MakeupPlayer(const DemoLook& look, DemoPlayer::Shot shot) {
    return std::make_unique<salon::MakeupPlayer>(look.makeup, std::move(shot));
}
std::unique_ptr<DemoPlayer> DressupPlayer(const DemoLook& look, DemoPlayer::Shot shot) {
    return std::make_unique<salon::DressupPlayer>(look.garments, std::move(shot));
}
} // namespace demo

} // namespace salon
