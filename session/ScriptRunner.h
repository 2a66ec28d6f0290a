#pragma once
// Plays a parsed script into the running game, frame by frame: before every frame the driver
// asks it to do what is due, and it answers whether the script still wants that frame to run.
// Input goes through the director's queue exactly as the system's input does.

#include "session/Script.h"

#include "engine/core/Geometry.h"
#include "engine/input/EventDispatcher.h"

#include <cstddef>
#include <string>
#include <vector>

namespace salon {
// What the commands other than input act on. Each answers an empty string when it did what the
// command says, else what went wrong (the runner reports it with the script's line number).
class ScriptTarget {
  public:
    virtual ~ScriptTarget() = default;
    virtual std::string enterBackground() = 0;
    virtual std::string enterForeground() = 0;
    virtual std::string dismissDialog(int buttonIndex) = 0;
    virtual std::string closeAd() = 0;
    virtual std::string rewardAd() = 0;
    virtual std::string writeShot(const std::string& file) = 0;
    virtual std::string writeDump(const std::string& file) = 0;
};

class ScriptRunner {
  public:
    ScriptRunner(std::vector<ScriptCommand> commands, ScriptTarget& target);

    // Does everything due before the next frame. True: run that frame; false: the script is over.
    bool beforeFrame();
    [[nodiscard]] bool finished() const { return next_ >= commands_.size(); }
    // More commands after the given ones (a generator that looks at the game as it goes).
    void append(ScriptCommand command) { commands_.push_back(std::move(command)); }
    // How many steps could not do what they said (each was logged with its line).
    [[nodiscard]] int failedSteps() const { return failedSteps_; }

  private:
    // Does the next part of `c`, which is at `progress_`. True: a frame runs before the rest of
    // it; false: the command is done. Drags and waits go a frame at a time, never laid out ahead.
    bool advance(const ScriptCommand& c);
    void perform(const ScriptCommand& c);

    ScriptTarget& target_;
    std::vector<ScriptCommand> commands_;
    size_t next_ = 0;
    long progress_ = 0;
    long framesLeft_ = 0;
    int failedSteps_ = 0;
};

// The number of frames a duration of `seconds` runs.
long FramesFor(double seconds);

} // namespace salon
