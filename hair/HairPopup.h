#pragma once
// The hair activity's first scene: four hair styles to pick from. A tap on one stores it in
// SelectedHair and, 0.4 s later, hands over to the styling scene (HairSetup) directly, without a
// screen number. Touch stays off after the tap, so only one style is ever picked.

#include "common/GameLayer.h"
#include "engine/core/Sprite.h"

#include <array>

namespace salon {
class HairPopup final : public ActivityLayer {
  public:
    struct Progress {
        // The style picked, 0 before the tap.
        int pickedStyle = 0;
    };

    static eng::Ptr<eng::Scene> createScene();
    [[nodiscard]] const char* className() const override { return "HairPopup"; }
    bool init() override;

    [[nodiscard]] const Progress& progress() const { return progress_; }
    void dumpProgress(nlohmann::json& out) const override;
    // The picture of choice `i`, in the order they are tested: styles 1, 2, 3, 5.
    [[nodiscard]] const eng::Sprite* choice(size_t i) const { return choices_.at(i); }

  protected:
    bool onTouchBegan(eng::Touch& touch) override;

  private:
    void pick(size_t choice);

    Progress progress_;
    std::array<eng::Sprite*, 4> choices_{};
};

} // namespace salon
