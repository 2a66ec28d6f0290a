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
// What the styling has come to is plain state (progress()), never read back from the pictures;
// pictures() names what a finger touches and a player looks at.

#include "common/GameLayer.h"
#include "common/RubSound.h"
#include "engine/core/Sprite.h"
#include "hair/TraceBrush.h"

#include <array>
#include <memory>

namespace eng {
class RenderTexture;
}

namespace salon {
class HintAnimation;

class HairSetup final : public ActivityLayer {
  public:
    struct Progress {
        int style = 0;
        // The stroke the shown or coming arrow is for, from 1; one past the last once finished.
        int strokeNumber = 1;
        int strokes = 0;
        // The shown or last arrow: 1 straight, 2 bent.
        int arrowKind = 1;
        // An arrow waits for its stroke: false between strokes and once the style is finished.
        bool arrowShown = false;
        // A finger that started on the dot is tracing the shown arrow.
        bool tracing = false;
        // Trace stamps painted since the scene started.
        long stampCount = 0;
    };
    struct Pictures {
        HintAnimation* overlay = nullptr;
        eng::Sprite* hair = nullptr;
        eng::Sprite* comb = nullptr;
        eng::Sprite* arrow = nullptr;
        // The trace is drawn into this, inside the arrow.
        eng::RenderTexture* trace = nullptr;
        // Invisible: the stroke's reach, in the arrow's space.
        eng::Sprite* probe = nullptr;
        eng::Sprite* startMarker = nullptr;
    };

    static eng::Ptr<eng::Scene> createScene();
    [[nodiscard]] const char* className() const override { return "HairSetup"; }
    bool init() override;

    [[nodiscard]] const Progress& progress() const { return progress_; }
    [[nodiscard]] const Pictures& pictures() const { return pictures_; }
    void dumpProgress(nlohmann::json& out) const override;

  protected:
    bool onTouchBegan(eng::Touch& touch) override;
    void onTouchMoved(eng::Touch& touch) override;
    void onTouchEnded(eng::Touch& touch) override;

  private:
    void buildArrow();
    void buildPanel();
    // Shows the arrow of the current stroke; nothing for a stroke the style does not have.
    void showNextArrow();
    void showArrow(int kind, eng::Vec2 position, float rotation);
    // The current stroke has reached its goal.
    void finishStroke();
    // One move of a stroke on its path: paints the trace, moves the comb and the probe, and
    // tests the goal.
    void traceOnPath();
    // The trace goes at once and the probe is back on the start dot.
    void abandonStroke();
    // Both touch points from a touch: the layer's for the comb, the arrow's for every test.
    void takeTouchPoints(const eng::Touch& touch);
    [[nodiscard]] bool probeOnPath() const;
    [[nodiscard]] bool probeAtGoal() const;

    Progress progress_;
    Pictures pictures_;
    eng::Layer* hairLayer_ = nullptr;
    // Guide 1 for the straight arrow, guides 2a and 2b for the bent one.
    std::array<eng::Sprite*, 3> guides_{};
    unsigned loopSoundId_ = 0;
    // The comb sound, started again at most every 0.7 s while the comb moves.
    RubSound strokeSound_;
    // In the arrow's space: the touch, and the previous and current points of the stroke.
    eng::Vec2 arrowTouchPoint_;
    eng::Vec2 lastPoint_;
    eng::Vec2 strokePoint_;
    std::unique_ptr<TraceBrush> brush_;
};

} // namespace salon
