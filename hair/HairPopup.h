#pragma once
// The hair activity's first scene: four hair styles to pick from. A tap on one stores it in
// SelectedHair and, 0.4 s later, hands over to the styling scene (HairSetup) directly, without a
// screen number. Touch stays off after the tap, so only one style is ever picked.

#include "common/GameLayer.h"
#include "engine/core/Sprite.h"

#include <array>

class HintAnimation;

class HairPopup final : public ActivityLayer {
  public:
    static eng::Ptr<eng::Scene> createScene();
    [[nodiscard]] const char* className() const override { return "HairPopup"; }
    bool init() override;

    HintAnimation* overlay = nullptr;
    eng::Sprite* background = nullptr;
    // The style pictures, in the order they are tested: styles 1, 2, 3, 5.
    std::array<eng::Sprite*, 4> choices{};

  protected:
    bool onTouchBegan(eng::Touch& touch) override;

  private:
    void Pick(size_t choice);
};
