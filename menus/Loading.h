#pragma once
// The short stage between screens: the title over a pink backdrop with a "Loading ads." caption
// whose dots cycle; it asks for the interstitial after 0.5 s and switches to the screen numbered
// ReplaceNo after 1.0 s, both in game time. No listeners and no screen scaling: touches and the
// back key do nothing while it shows. Where that screen's files are still on their way (the
// browser edition fetches them in the background), it shows a bar of how far they are and
// switches once they are all there.

#include "engine/core/Scene.h"

#include <string>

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
    // Switches when the next screen's files are all there, else shows their progress and looks again.
    void switchWhenArrived();
    // The caption: `words` with one, two, three dots in turn.
    void cycleDots(const std::string& words);

    eng::Label* caption_ = nullptr;
    eng::Node* bar_ = nullptr;
    eng::Node* barFill_ = nullptr;
    eng::Label* percent_ = nullptr;
};

} // namespace salon
