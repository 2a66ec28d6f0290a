// The photo shoot played by touch: a photo once the camera has come in, the framed photo shared,
// then out by the next button.

#include "autoplay/DemoPlayer.h"

#include "common/HintAnimation.h"
#include "photo/PhotoShootView.h"

namespace salon {
namespace {

// The camera comes in 1.8 s after the scene starts; the demo has already looked for 1 s.
constexpr double kCameraIn = 1.5;
// Between looks while the frame or the next button is still to come.
constexpr double kUntilItComes = 0.5;

class PhotoPlayer final : public ScreenPlayer<PhotoShootView> {
  public:
    PhotoPlayer(DemoPlayer::Shot shot, std::function<void()> photoTaken)
        : shot_(std::move(shot)), photoTaken_(std::move(photoTaken)) {}

  private:
    void play(PhotoShootView* view, Finger& f) override {
        const PhotoShootView::Progress& progress = view->progress();
        const PhotoShootView::Pictures& pictures = view->pictures();
        switch (step_) {
        case Step::Photo:
            f.wait(kCameraIn);
            f.tap(pictures.camera);
            f.wait(1);
            step_ = Step::Share;
            return;
        case Step::Share:
            if (!progress.viewing) break;
            if (photoTaken_) photoTaken_();
            f.add(shot_("photo"));
            f.tap(pictures.shareButton);
            f.wait(1);
            step_ = Step::Shared;
            return;
        case Step::Shared:
            f.add(shot_("shared"));
            f.wait(1);
            step_ = Step::Leave;
            return;
        case Step::Leave:
            if (!NextButtonShown(pictures.overlay->nextButton)) break;
            f.tap(pictures.overlay->nextButton);
            f.wait(1);
            return;
        }
        f.wait(kUntilItComes);
    }

    enum class Step { Photo, Share, Shared, Leave };
    DemoPlayer::Shot shot_;
    std::function<void()> photoTaken_;
    Step step_ = Step::Photo;
};

} // namespace

namespace demo {
std::unique_ptr<DemoPlayer> PhotoPlayer(DemoPlayer::Shot shot, std::function<void()> photoTaken) {
    return std::make_unique<salon::PhotoPlayer>(std::move(shot), std::move(photoTaken));
}
} // namespace demo

} // namespace salon
