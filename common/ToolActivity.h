#pragma once
// An activity played with the tool panel: the skeleton of an activity layer with the kit's panel,
// rub-to-reveal, rub sound and the bride's eyes, and what tests read of them.

#include "common/Eyes.h"
#include "common/GameLayer.h"
#include "common/RubSound.h"
#include "common/RubToReveal.h"
#include "common/ToolPanel.h"

#include <vector>

class HintAnimation;

class ToolActivity : public ActivityLayer {
  public:
    // `noTool` is what heldTool() answers while nothing is in the hand.
    explicit ToolActivity(int noTool) : panel_(noTool) {}

    [[nodiscard]] eng::Sprite* tool(int k) const { return panel_.tool(k); }
    [[nodiscard]] eng::Sprite* inHand(int k) const { return panel_.inHand(k); }
    [[nodiscard]] eng::Vec2 toolHome(int k) const { return panel_.home(k); }
    [[nodiscard]] eng::Vec2 probeOffset(int k) const { return panel_.probeOffset(k); }
    [[nodiscard]] int heldTool() const { return panel_.heldTool(); }
    [[nodiscard]] eng::Sprite* probe() const { return panel_.probe(); }
    [[nodiscard]] eng::RenderTexture* snapshot() const { return rubbing_.snapshot(); }
    [[nodiscard]] const std::vector<eng::Vec2>& dummyPoints() const { return rubbing_.points(); }
    [[nodiscard]] long stampCount() const { return rubbing_.stampCount(); }
    [[nodiscard]] bool rubSoundBusy() const { return rubSound_.busy(); }

    // The overlay of hints, praise and the next button (a child of the layer).
    HintAnimation* overlay = nullptr;
    // The last looping or rubbing sound started, to stop it.
    unsigned loopSoundId = 0;
    // Previous and current point of a rubbing stroke.
    eng::Vec2 lastPoint;
    eng::Vec2 strokePoint;

  protected:
    ToolPanel panel_;
    RubToReveal rubbing_;
    RubSound rubSound_;
    Eyes eyes_;
};
