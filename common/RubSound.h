#pragma once
// The sound of rubbing: played once, then not again until its gate time has passed, however fast
// the finger moves.

#include "engine/core/Node.h"

#include <string>

namespace salon {
class RubSound {
  public:
    // Plays `file` unless one is still within its gate; stores the played id in `soundId`.
    void play(eng::Node& owner, const char* file, float gate, unsigned& soundId);
    [[nodiscard]] bool busy() const { return busy_; }

  private:
    bool busy_ = false;
    // The name, kept: a rub plays many times a minute, and a new string each time allocates.
    std::string file_;
};

} // namespace salon
