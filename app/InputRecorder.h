#pragma once
// Writes the player's input in the script language, with the waits between, so that playing the
// file back with --script repeats the session frame for frame.

#include "engine/core/Geometry.h"
#include "engine/input/EventDispatcher.h"

#include <string>

class InputRecorder {
  public:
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
    std::string text_ = "# recorded by salon --record\n";
    long framesCovered_ = 0;
};
