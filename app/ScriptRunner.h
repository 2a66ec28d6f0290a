#pragma once
// Plays a parsed script into the running game, frame by frame: before every frame the driver
// asks it to do what is due, and it answers whether the script still wants that frame to run.
// Input goes through the director's queue exactly as the system's input does.

#include "app/Script.h"

#include "engine/core/Geometry.h"
#include "engine/input/EventDispatcher.h"

#include <cstddef>
#include <string>
#include <vector>

// What the commands other than input act on.
class ScriptTarget {
  public:
    virtual ~ScriptTarget() = default;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    virtual void dismissDialog(int buttonIndex) = 0;
    virtual void closeAd() = 0;
    virtual void rewardAd() = 0;
    virtual void writeShot(const std::string& file) = 0;
    virtual void writeDump(const std::string& file) = 0;
};

class ScriptRunner {
  public:
    ScriptRunner(std::vector<ScriptCommand> commands, ScriptTarget& target);

    // Does everything due before the next frame. True: run that frame; false: the script is over.
    bool beforeFrame();
    [[nodiscard]] bool finished() const { return next_ >= steps_.size(); }

  private:
    struct Step {
        enum class Kind { Touch, Key, Frames, Command };
        Kind kind = Kind::Frames;
        eng::TouchPhase phase = eng::TouchPhase::Began;
        eng::Vec2 view;
        int key = 0;
        long frames = 0;
        const ScriptCommand* command = nullptr;
    };
    void expand(const ScriptCommand& c);
    void perform(const ScriptCommand& c);

    ScriptTarget& target_;
    std::vector<ScriptCommand> commands_;
    std::vector<Step> steps_;
    size_t next_ = 0;
    long framesLeft_ = -1;
};

// The number of frames a duration of `seconds` runs.
long FramesFor(double seconds);
