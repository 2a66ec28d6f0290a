#pragma once
// Writes the player's input in the script language, with the waits between, so that playing the
// file back with --script repeats the session frame for frame. The options it was played with
// are noted in a "# salon options:" line, which a replay takes up (see RecordedOptions).

#include "engine/core/Geometry.h"
#include "engine/input/EventDispatcher.h"

#include <string>

namespace salon {
class InputRecorder {
  public:
    // `options` (a command-line tail: "--seed 4 --screen 640x1136 ...") is noted at the top, so a
    // replay plays on the same screen with the same random draws.
    explicit InputRecorder(const std::string& options = "");
    // A touch or key being delivered in the frame now running.
    void touchDelivered(eng::TouchPhase phase, eng::Vec2 view);
    void keyDelivered(int keyCode);
    // A command given between frames (background, foreground).
    void commandBetweenFrames(const std::string& command);
    // The recording so far, closed by a wait up to the frames run.
    [[nodiscard]] std::string text() const;

  private:
    // Emits the wait that brings a replay to `framesBefore` frames run.
    void waitUntil(long framesBefore);
    std::string text_;
    long framesCovered_ = 0;
};

// The marker of the options line, and the options a script's text notes (empty when none).
inline constexpr const char* kRecordedOptionsMark = "# salon options:";
std::string RecordedOptions(const std::string& scriptText);

} // namespace salon
