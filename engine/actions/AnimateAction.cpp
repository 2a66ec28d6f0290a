// Frame animation: a sprite shows a list of pictures in turn.
#include "engine/actions/Actions.h"
#include "engine/core/Sprite.h"

#include <cmath>
#include <utility>

namespace eng::act {
namespace {

// Maps progress to a picture index and changes the texture only when that index changes. With a
// target that is not a Sprite, or an empty list, it just lets its time pass.
class Animate final : public Action {
  public:
    Animate(std::vector<std::string> pictures, float frameDelay, bool restoreFirst)
        : Action(frameDelay * static_cast<float>(pictures.size())), pictures_(std::move(pictures)),
          restoreFirst_(restoreFirst) {}
    void start(Node* t) override {
        Action::start(t);
        // No index equals -1, so a restarted animation sets its picture on the first update.
        shown_ = -1;
    }
    void update(float p) override {
        auto* sprite = dynamic_cast<Sprite*>(target_);
        if (!sprite || pictures_.empty()) return;
        const int n = static_cast<int>(pictures_.size());
        // With 4 pictures, p 0.6 gives 2.4 and so index 2; p 1 gives 4, which the min brings back
        // to the last index, 3.
        int index = std::min(n - 1, static_cast<int>(std::floor(p * static_cast<float>(n))));
        if (p >= 1.0f && restoreFirst_) index = 0;
        if (index != shown_) {
            shown_ = index;
            sprite->setTexture(pictures_[static_cast<size_t>(index)]);
        }
    }

  private:
    std::vector<std::string> pictures_;
    bool restoreFirst_;
    int shown_ = -1;
};

} // namespace

ActionPtr animate(std::vector<std::string> pictures, float frameDelay, bool restoreFirst) {
    return make<Animate>(std::move(pictures), frameDelay, restoreFirst);
}

} // namespace eng::act
