#pragma once
// The short stage between screens: the title over a pink backdrop with a "Loading ads." caption
// whose dots cycle; it asks for the interstitial after 0.5 s and switches to the screen numbered
// ReplaceNo after 1.0 s, both in game time. No listeners and no screen scaling: touches and the
// back key do nothing while it shows.

#include "engine/core/Scene.h"

namespace eng {
class Label;
}

namespace salon {
class Loading final : public eng::Layer {
  public:
    static eng::Ptr<eng::Scene> createScene();
    [[nodiscard]] const char* className() const override { return "Loading"; }
    bool init() override;

  private:
    eng::Label* caption_ = nullptr;
};

} // namespace salon
