#pragma once
// An activity played with the tool panel. The kit plays the touches: a touch down picks up the
// ready tool under the finger (with the tap sound), moves make it follow the finger and work, with
// its rub sound no more often than its gate allows, and a lift puts it back (eyes open, its loop
// sound stops, touches rest for the put-down block, it flies home and shows again). What each
// tool does on the way is a row of the activity's tool table; an activity's own steps come in
// through the two touch hooks.

#include "common/Eyes.h"
#include "common/GameLayer.h"
#include "common/RubSound.h"
#include "common/RubToReveal.h"
#include "common/ToolPanel.h"

#include <functional>
#include <vector>

namespace salon {
class HintAnimation;

// The timings every tool activity shares.
namespace kit {
// After a tool is put down, touches rest this long.
inline constexpr float kPutDownBlock = 0.32f;
// A tool put back shows on the panel again this much later.
inline constexpr float kShowAgainAfter = 0.3f;
// Picking a tool up, and every small take (a pimple, a flower).
inline constexpr const char* kTapSound = "Tap Button New.mp3";
// A rub sound plays again no sooner than its gate: the soap's and the brushes'.
inline constexpr float kSoapRubGate = 1.28f;
inline constexpr float kBrushRubGate = 1.56f;
} // namespace kit

// What one tool does in its activity: a row of the activity's tool table.
struct ToolRole {
    // Touching it picks it up; false for tools only tapped or only shown.
    bool pickable = true;
    // The bride closes her eyes while it is held.
    bool closesEyes = false;
    // Played looping from the pick-up to the put-back.
    const char* loopSound = nullptr;
    // Played on moves while held, once per gate; before the move's work or after it.
    const char* rubSound = nullptr;
    float rubGate = 0;
    bool rubBeforeWork = false;
    // After the kit has taken it into the hand.
    std::function<void()> pickedUp;
    // On every move while held, after its picture and probe followed the finger.
    std::function<void()> moved;
    // After the kit has put it back.
    std::function<void()> putBack;
};

class ToolActivity : public ActivityLayer {
  public:
    // `noTool` is what heldTool() answers while nothing is in the hand.
    explicit ToolActivity(int noTool) : panel_(noTool) {}

    [[nodiscard]] eng::Sprite* tool(int k) const { return panel_.tool(k); }
    [[nodiscard]] ToolState toolState(int k) const { return panel_.state(k); }
    [[nodiscard]] bool toolSliding(int k) const { return panel_.sliding(k); }
    [[nodiscard]] int toolCount() const { return panel_.size(); }
    [[nodiscard]] eng::Sprite* inHand(int k) const { return panel_.inHand(k); }
    [[nodiscard]] eng::Vec2 toolHome(int k) const { return panel_.home(k); }
    [[nodiscard]] eng::Vec2 probeOffset(int k) const { return panel_.probeOffset(k); }
    [[nodiscard]] int heldTool() const { return panel_.heldTool(); }
    [[nodiscard]] bool pickable(int k) const { return roles_[static_cast<size_t>(k)].pickable; }
    [[nodiscard]] eng::Sprite* probe() const { return panel_.probe(); }
    [[nodiscard]] eng::RenderTexture* snapshot() const { return rubbing_.snapshot(); }
    [[nodiscard]] const std::vector<eng::Vec2>& dummyPoints() const { return rubbing_.points(); }
    [[nodiscard]] long stampCount() const { return rubbing_.stampCount(); }
    [[nodiscard]] bool rubSoundBusy() const { return rubSound_.busy(); }
    // The overlay of hints, praise and the next button (a child of the layer).
    [[nodiscard]] HintAnimation* hints() const { return overlay; }

  protected:
    HintAnimation* overlay = nullptr;
    // The last looping or rubbing sound started, to stop it.
    unsigned loopSoundId = 0;
    // Previous and current point of a rubbing stroke.
    eng::Vec2 lastPoint;
    eng::Vec2 strokePoint;

    // The tool table, one row per panel tool, in the panel's order.
    void setRoles(std::vector<ToolRole> roles);
    // At every touch down, before a tool is looked for under the finger.
    virtual void touchDown() {}
    // At every lift, whether a tool is held or not, before it is put back.
    virtual void touchLifted() {}
    // Takes the held tool out of the hand at the end of its step: the panel tool shows again and
    // its picture flies home, then `then` runs. Returns the tool.
    int returnHeld(eng::Ptr<eng::Action> then = nullptr);

    bool onTouchBegan(eng::Touch& touch) final;
    void onTouchMoved(eng::Touch& touch) final;
    void onTouchEnded(eng::Touch& touch) final;

    ToolPanel panel_;
    RubToReveal rubbing_;
    RubSound rubSound_;
    Eyes eyes_;

  private:
    void rub(const ToolRole& role);

    std::vector<ToolRole> roles_;
    ToolSet pickable_ = 0;
};

} // namespace salon
