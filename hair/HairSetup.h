#pragma once
// The styling scene: the bride from behind, and for every comb stroke of the chosen style
// (SelectedHair) an arrow on her hair. The player puts a finger on the arrow's yellow start dot
// and drags along it; a yellow trace and the comb follow the finger, and reaching the arrow's end
// finishes the stroke: the hair picture moves one step towards the finished style and the next
// arrow comes 1.0 s later. Leaving the arrow's path or lifting the finger early erases the trace
// and the stroke starts again from the dot. The overlay's next button shows 3.0 s after the last
// stroke.
//
// Every test of a stroke runs in the arrow's own space: an invisible probe (the start dot's
// picture, larger) must overlap the kind's guide boxes to go on and reach the kind's goal.
// Fields are public so tests can look at what the player would see.

#include "common/GameLayer.h"
#include "common/RubSound.h"
#include "engine/core/Sprite.h"
#include "hair/TraceBrush.h"

#include <array>
#include <memory>

class HintAnimation;

namespace eng {
class RenderTexture;
}

class HairSetup final : public ActivityLayer {
  public:
    static eng::Ptr<eng::Scene> createScene();
    [[nodiscard]] const char* className() const override { return "HairSetup"; }
    bool init() override;

    // Shows the arrow of the current stroke; nothing for a stroke the style does not have.
    void StepForward();
    // The current stroke has reached its goal.
    void DoneAction();
    void EnableArrow(int kind, eng::Vec2 position, float rotation);
    // One move of a stroke on its path: paints the trace, moves the comb and the probe, and
    // tests the goal.
    void DrawStart();
    // Abandons the stroke: the trace goes at once and the probe is back on the start dot.
    void DrawEnd();

    HintAnimation* overlay = nullptr;
    eng::Layer* hairLayer = nullptr;
    eng::Sprite* background = nullptr;
    eng::Sprite* body = nullptr;
    eng::Sprite* hair = nullptr;
    eng::Sprite* panel = nullptr;
    eng::Sprite* comb = nullptr;
    eng::Sprite* arrow = nullptr;
    eng::RenderTexture* trace = nullptr;
    // Guide 1 for the straight arrow, guides 2a and 2b for the bent one.
    std::array<eng::Sprite*, 3> guides{};
    eng::Sprite* probe = nullptr;
    eng::Sprite* startMarker = nullptr;

    unsigned loopSoundId = 0;
    bool drawing = false;
    // The comb sound, started again at most every 0.7 s while the comb moves.
    RubSound strokeSound;
    int arrowKind = 1;
    int strokeNumber = 1;
    // In the arrow's space: the touch, and the previous and current points of the stroke.
    eng::Vec2 arrowTouchPoint;
    eng::Vec2 lastPoint;
    eng::Vec2 strokePoint;
    // Trace stamps painted since the scene started (tests count them).
    long stampCount = 0;

  protected:
    bool onTouchBegan(eng::Touch& touch) override;
    void onTouchMoved(eng::Touch& touch) override;
    void onTouchEnded(eng::Touch& touch) override;

  private:
    void buildArrow();
    void buildPanel();
    // Both touch points from a touch: the layer's for the comb, the arrow's for every test.
    void convert(const eng::Touch& touch);
    [[nodiscard]] bool probeOnPath() const;
    [[nodiscard]] bool probeAtGoal() const;

    std::unique_ptr<TraceBrush> brush_;
};
