#pragma once
// The tool panel every salon activity plays with, driven by one table per scene: a row per panel
// tool says which picture stands on the panel and where, which picture follows the finger while
// the tool is held, and where that picture and the invisible probe stand relative to the finger.
//
// The panel keeps each tool's state: ready (a touch picks it up), idle, held (hidden on the panel,
// its in-hand picture following the finger) or away (off the panel until it shows again). Ready
// and idle pictures look alike (opacity 255 and 254, as the game always drew them); nothing reads
// the picture to learn the state. Put back, the in-hand picture flies to the tool's home, is
// parked and the panel tool shows again, ready or idle as it was. Groups of tools
// slide in from the right edge and out over the left one (GroupChange).

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Sprite.h"

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

namespace salon {
struct ToolSpec {
    const char* panelPicture;
    // Where the in-hand picture flies back to when the tool is put back.
    eng::Vec2 home;
    // nullptr: the tool is never held as itself (a plate, or a bowl that hands over its brush).
    const char* inHandPicture = nullptr;
    // The in-hand picture from the finger: at touch down, and on every move.
    eng::Vec2 heldAtDown{};
    eng::Vec2 heldOnMove{};
    // The probe from the finger on every move, plus `probeHeight` x the in-hand picture's height
    // in y. `probeFollows` false: the tool's own action places the probe.
    eng::Vec2 probe{};
    float probeHeight = 0;
    bool probeFollows = true;
    eng::Vec2 inHandAnchor{0.5f, 0.5f};
    // Touching this tool picks up that one instead (a mask bowl hands over its brush); -1 none.
    int handOver = -1;
    // Where the panel sprite stands when it is not at its home.
    std::optional<eng::Vec2> standsAt{};
};

// A set of tool indices (up to 32 tools).
using ToolSet = uint32_t;
constexpr ToolSet Tools(std::initializer_list<int> tools) {
    ToolSet set = 0;
    for (int k : tools)
        set |= ToolSet{1} << k;
    return set;
}

// One change of tool group, a row of a scene's visit table.
struct GroupChange {
    ToolSet out = 0;
    // Of those going out, the tools that wait off the right edge for the incoming group, shifted
    // by `comeBackShift` from home + (2W, 0).
    ToolSet comeBack = 0;
    float comeBackShift = 0;
    ToolSet in = 0;
    // When the incoming group starts its slide, after the change began.
    float inAfter = 0;
    ToolSet ready = 0;
    // The new tools become ready when they have arrived, else as they start sliding in.
    bool readyOnArrival = false;
    // The demonstration for the new group, and how long after the tools became ready it starts.
    eng::Vec2 hint{};
    float hintAfter = 0;
};

// What the end of a step leaves idle and makes ready, a row of an activity's step table; a step
// that ends its group brings the next group in instead.
struct StepEnd {
    int tool;
    ToolSet idle;
    ToolSet ready;
    bool endsGroup;
};
// The row of `tool` in a step table; the first row when it has none.
template <size_t N> constexpr const StepEnd& StepEndOf(const std::array<StepEnd, N>& table, int tool) {
    for (const StepEnd& e : table)
        if (e.tool == tool) return e;
    return table[0];
}

enum class ToolState { Ready, Idle, Held, Away };

class ToolPanel {
  public:
    static constexpr uint8_t kReady = 255;
    static constexpr uint8_t kIdle = 254;
    static constexpr eng::Vec2 kParked{10000, 10000};

    // `noTool` is what heldTool() answers while nothing is in the hand.
    explicit ToolPanel(int noTool) : noTool_(noTool), held_(noTool) {}

    // Creates the panel sprites on `layer` at their places, at z `toolZ`, idle, and the in-hand
    // pictures parked at z `heldZ`. `slideTime` is the length of every group slide.
    void build(eng::Node* layer, std::span<const ToolSpec> table, int toolZ, int heldZ, float slideTime);
    // The invisible hit probe, behind everything, parked until a tool moves it.
    eng::Sprite* makeProbe(eng::Node* layer, const char* picture, int z, float scale);

    [[nodiscard]] int size() const { return static_cast<int>(tools_.size()); }
    [[nodiscard]] eng::Sprite* tool(int k) const { return tools_[static_cast<size_t>(k)].get(); }
    // The picture that follows the finger while tool k is held, or nullptr.
    [[nodiscard]] eng::Sprite* inHand(int k) const { return inHand_[static_cast<size_t>(k)].get(); }
    [[nodiscard]] eng::Vec2 home(int k) const { return homes_[static_cast<size_t>(k)]; }
    [[nodiscard]] eng::Sprite* probe() const { return probe_; }
    [[nodiscard]] int heldTool() const { return held_; }
    [[nodiscard]] bool holding() const { return held_ != noTool_; }
    // Lets go of the tool without putting it back (its action took it); returns what was held.
    int release();

    [[nodiscard]] ToolState state(int k) const;
    // Ready or idle, whether it is on the panel or not.
    [[nodiscard]] bool isReady(int k) const { return ready_[static_cast<size_t>(k)]; }
    void setReady(int k) { setReadiness(k, true); }
    void setIdle(int k) { setReadiness(k, false); }
    void setReady(ToolSet set);
    void setIdle(ToolSet set);
    // The panel tool shows again (or goes away, its picture hidden).
    void show(int k);
    void hide(int k);
    // Tool k slides with its group, or stands still where it is.
    [[nodiscard]] bool sliding(int k) const { return sliding_[static_cast<size_t>(k)] > 0; }

    // The first tool of `among` whose box holds `point` and whose state is ready; -1.
    [[nodiscard]] int toolUnder(eng::Vec2 point, ToolSet among) const;
    // Takes tool k (or the tool it hands over) into the hand at `finger`: hides it on the panel
    // and shows its in-hand picture at its touch-down place. Returns the tool now held.
    int pickUp(int k, eng::Vec2 finger);
    // The held tool's picture and probe follow the finger.
    void follow(eng::Vec2 finger);
    [[nodiscard]] eng::Vec2 probeOffset(int k) const { return probeOffsets_[static_cast<size_t>(k)]; }
    [[nodiscard]] eng::Vec2 probeAt(int k, eng::Vec2 finger) const { return finger + probeOffset(k); }

    // Puts the held tool back: nothing is held any more, the panel tool shows again after
    // `showAfter` and the in-hand picture flies home, is parked and then runs `then`. Returns the
    // tool that was held.
    int putBack(float showAfter, eng::Ptr<eng::Action> then = nullptr);
    // The in-hand picture of k flies home in the return time, is parked, then runs `then`.
    void flyHome(int k, eng::Ptr<eng::Action> then = nullptr);
    void showLater(int k, float delay);

    // Slides tool k by `by` in the slide time after `after`; it counts as sliding until it stops.
    void slide(int k, eng::Vec2 by, float after);

    // Runs a group change: slides, then on `carrier` the ready moment (`atReady`, after the new
    // tools became ready) and the hint moment (`atHint`).
    void changeGroup(const GroupChange& change, eng::Node* carrier, const std::function<void()>& atReady,
                     const std::function<void()>& atHint);

    static constexpr float kReturnTime = 0.3f;

  private:
    void setReadiness(int k, bool ready);
    // Runs `steps` on tool k, which slides until they end.
    void runSlide(int k, std::vector<eng::Ptr<eng::Action>> steps);

    int noTool_;
    int held_;
    float slideTime_ = 1.0f;
    std::vector<eng::Ptr<eng::Sprite>> tools_;
    std::vector<eng::Ptr<eng::Sprite>> inHand_;
    std::vector<eng::Vec2> homes_;
    std::vector<eng::Vec2> heldAtDown_;
    std::vector<eng::Vec2> heldOnMove_;
    std::vector<eng::Vec2> probeOffsets_;
    std::vector<bool> probeFollows_;
    std::vector<int> handOver_;
    std::vector<bool> ready_;
    std::vector<bool> shown_;
    std::vector<int> sliding_;
    eng::Sprite* probe_ = nullptr;
};

} // namespace salon
