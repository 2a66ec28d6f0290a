/*
 * A flag raised on each play and lowered by a one-shot timer on the owner turns away calls within
 * the gate, leaving their soundId unchanged.
 */
#include "common/RubSound.h"

#include "common/Sound.h"

namespace salon {
void RubSound::play(eng::Node& owner, const char* file, float gate, unsigned& soundId) {
    if (busy_) return;
    busy_ = true;
    file_ = file;
    soundId = PlayEffect(file_);
    owner.scheduleOnce([this](float) { busy_ = false; }, gate, "RubSoundGate");
}

} // namespace salon
