#pragma once
// The frame every activity shares, laid over its content: a menu button that leaves, a next button
// that shows when the activity is finished, a pointing hand that shows what to do, spoken praise
// and a celebration burst. Activities drive it through the calls below; they may also move, scale
// or hide the two buttons themselves (hit tests always use the buttons' current boxes).

#include "common/GameLayer.h"
#include "engine/core/Sprite.h"

#include <span>

namespace salon {
// A demonstration over the bride: from its start the hand waits, jumps onto the first point while
// tilting, then moves from point to point, and starts again.
struct HandPath {
    float wait;
    eng::Vec2 jumpTo;
    float jumpTime;
    float jumpHeight;
    float tilt;
    std::span<const eng::Vec2> steps;
    float stepTime;
};

class HintAnimation : public GameLayer {
  public:
    // Nudge directions of ArrowHint.
    enum Offset_Type { Up = 0, Down, Right, Left, UpRight, DownRight, UpLeft, DownLeft };
    // Where an unused hand waits, out of sight and out of reach.
    static constexpr eng::Vec2 kParked{10000, 10000};
    // Tag of the running celebration burst.
    static constexpr int kBurstTag = 100;

    static eng::Ptr<HintAnimation> create();
    [[nodiscard]] const char* className() const override { return "HintAnimation"; }
    bool init() override;

    // Blinks the hand on a spot for ever.
    void BlinkHint(eng::Vec2 position);
    // After `delay` the hand jumps to `from` and slides to `to`, over and over.
    void OneWayHint(eng::Vec2 from, eng::Vec2 to, float rotation, float moveTime, float delay);
    // As OneWayHint, sliding back to `from` as well.
    void TwoWayHint(eng::Vec2 from, eng::Vec2 to, float rotation, float moveTime, float delay);
    // After `delay` the second hand nudges from `position` in a direction, over and over.
    void ArrowHint(eng::Vec2 position, int rotation, int offsetType, float delay);
    void HideHint();
    // The hand starts at `start` and follows `path` for ever (shown, whatever hid it).
    void PathHint(eng::Vec2 start, const HandPath& path);
    // Hides the hand where it is, its demonstration still running, until the next hint shows it.
    void PauseHint();
    // One step done: a burst at `at` and a praise.
    void StepDone(eng::Vec2 at);
    // The whole activity done: the next button and the full celebration at the window centre.
    void ActivityDone();
    void HideArrowHint();
    // After `delay`: replaces the previous burst with a new one and its sound. `full` celebrates
    // the whole activity, otherwise one step.
    void ResetParticle(bool full, eng::Vec2 position, float delay);
    // After `delay`: a random praise, at most one every 2.0 s.
    void Praise(float delay);
    void ResetVocal();
    // After `delay`: the menu button goes, the next button comes and pulses.
    void ShowNextButton(float delay);
    void HideUI();
    void ShowUI();

    // The nudge of one ArrowHint step, in design points.
    static eng::Vec2 OffsetOf(int offsetType);

    eng::Sprite* menuButton = nullptr;
    eng::Sprite* nextButton = nullptr;
    bool vocalBusy = false;
    eng::Sprite* hintHand = nullptr;
    eng::Sprite* arrowHand = nullptr;
    eng::Sprite* hintTimer = nullptr;
    eng::Sprite* particleTimer = nullptr;

  protected:
    bool onTouchBegan(eng::Touch& touch) override;
    void onKeyReleased(int keyCode) override;

  private:
    void StartHandLoop(bool backAgain, eng::Vec2 from, eng::Vec2 to, float rotation, float moveTime,
                       float delay);
    // The menu button takes no tap while its press pulses.
    bool menuPressed_ = false;
};

} // namespace salon
