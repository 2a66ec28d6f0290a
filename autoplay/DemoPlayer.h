#pragma once
// The demo's hands on one screen: a player looks at the running activity before every step and
// answers the touches a child would make next, as script commands in view pixels. Each step is
// short (a pick-up, one glide, a few taps), so the next one sees what the last one did: a tool
// that ended its step, a list that slid in, a next button that came.
//
// Every activity is played to its end and left by its next button; what the bride gets on the
// way (makeup, garments, hair style, nail design) is chosen by touching it, from DemoLook.

#include "session/Script.h"

#include "engine/core/Director.h"
#include "engine/core/Geometry.h"
#include "engine/core/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace salon {
// What the child chooses on the way. Item numbers 1 to 5; 2 and 4 are locked in the makeup and
// the dress-up until a rewarded video has paid out, which the player then watches.
struct DemoLook {
    // Makeup: {category 1 to 9, item}.
    std::vector<std::pair<int, int>> makeup{{1, 3}, {3, 5}, {4, 1}, {6, 3}, {7, 2}, {9, 1}};
    int hairStyle = 2;
    // Hand accessories (ring, bracelet, sticker): taps on each button.
    std::vector<int> accessoryTaps{2, 1, 3};
    // Nail art: shape taps, then taps on each layer button (colour, glitter, pattern, diamond, bow).
    int shapeTaps = 2;
    std::vector<int> nailLayerTaps{3, 1, 2, 1, 4};
    // Dress-up: {tool 1 to 8, item}; tools 4 and 5 are the two-piece outfit's top and skirt.
    std::vector<std::pair<int, int>> garments{{4, 3}, {5, 2}, {6, 3}, {7, 3}, {8, 5}, {2, 3}};
};

// Builds the commands of one step, in view pixels of the frame.
class Finger {
  public:
    explicit Finger(std::vector<ScriptCommand>& out) : out_(out) {}

    // Points in `space`'s coordinates (a layer, or a node's parent).
    void down(const eng::Node* space, eng::Vec2 p);
    void move(const eng::Node* space, eng::Vec2 p);
    void up(const eng::Node* space, eng::Vec2 p);
    // Moves from `from` to `to` in steps of at most `step` points, a frame each.
    void glide(const eng::Node* space, eng::Vec2 from, eng::Vec2 to, float step = 12);
    // A tap on the middle of a node as it shows on screen now.
    void tap(const eng::Node* node);
    void wait(double seconds);
    void frame();
    // Any other command (a screenshot).
    void add(ScriptCommand c) { out_.push_back(std::move(c)); }

  private:
    void touch(ScriptCommand::Kind kind, const eng::Node* space, eng::Vec2 p);
    std::vector<ScriptCommand>& out_;
};

class DemoPlayer {
  public:
    // What a player may ask of the demo: a screenshot (and dump) named after what it shows.
    using Shot = std::function<ScriptCommand(const std::string& what)>;

    virtual ~DemoPlayer() = default;
    // The next step's commands; never empty while the screen runs (a wait at least).
    virtual std::vector<ScriptCommand> next() = 0;

    // The player for a screen by its class name; null for screens that are not activities.
    static std::unique_ptr<DemoPlayer> For(const std::string& screen, const DemoLook& look, Shot shot);
};

// The running screen's layer as class T, or null.
template <class T> T* RunningLayerAs() {
    eng::Scene* s = eng::Director::get().getRunningScene();
    if (!s || s->getChildrenCount() == 0) return nullptr;
    return dynamic_cast<T*>(s->getChildren().front().get());
}

// A player of one screen class: it looks again a moment later while that screen is not up, or
// when `play` had nothing to do.
template <class View> class ScreenPlayer : public DemoPlayer {
  public:
    std::vector<ScriptCommand> next() final {
        std::vector<ScriptCommand> out;
        Finger f(out);
        if (View* view = RunningLayerAs<View>()) play(view, f);
        if (out.empty()) f.wait(kLookAgain);
        return out;
    }

  protected:
    static constexpr double kLookAgain = 0.25;
    virtual void play(View* view, Finger& f) = 0;
};

// The end of an activity: a screenshot of it finished, then a tap on its next button.
void LeaveByNext(const eng::Node* nextButton, const DemoPlayer::Shot& shot, Finger& f,
                 const std::string& what = "done");

// The players, one file each group (autoplay/DemoToolPlayers.cpp, DemoStylePlayers.cpp,
// DemoLookPlayers.cpp, DemoPhotoPlayer.cpp).
namespace demo {
std::unique_ptr<DemoPlayer> SpaPlayer(DemoPlayer::Shot shot);
std::unique_ptr<DemoPlayer> BathPlayer(DemoPlayer::Shot shot);
std::unique_ptr<DemoPlayer> HairPickerPlayer(const DemoLook& look);
std::unique_ptr<DemoPlayer> HairPlayer(DemoPlayer::Shot shot);
std::unique_ptr<DemoPlayer> HandPlayer(const DemoLook& look, DemoPlayer::Shot shot);
std::unique_ptr<DemoPlayer> NailArtPlayer(const DemoLook& look, DemoPlayer::Shot shot);
std::unique_ptr<DemoPlayer> MakeupPlayer(const DemoLook& look, DemoPlayer::Shot shot);
std::unique_ptr<DemoPlayer> DressupPlayer(const DemoLook& look, DemoPlayer::Shot shot);
// `photoTaken` (may be empty) runs once the first photo is framed, before anything else is done.
std::unique_ptr<DemoPlayer> PhotoPlayer(DemoPlayer::Shot shot, std::function<void()> photoTaken = {});
// The middle line of a comb arrow of `kind` and size, in the arrow's space, from its start dot
// to past its end: where a child's finger goes to trace it.
std::vector<eng::Vec2> ArrowLine(int kind, eng::Size arrowSize);
} // namespace demo

// The overlay's next button has come and takes a tap.
bool NextButtonShown(const eng::Node* nextButton);

} // namespace salon
