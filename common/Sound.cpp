/*
 * Both play functions go through GameAudio, which asks the director again on each call, so audio
 * supplied later takes over from the silent recorder.
 */
#include "common/Sound.h"

#include "engine/audio/RecordingAudio.h"
#include "engine/core/Director.h"

namespace salon {
eng::Audio& GameAudio() {
    if (eng::Audio* a = eng::Director::get().getAudio()) return *a;
    static eng::RecordingAudio silent;
    return silent;
}

unsigned PlayEffect(const std::string& file) {
    return GameAudio().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}
unsigned PlayLoopingEffect(const std::string& file) {
    return GameAudio().playEffect(file, true, 1.0f, 0.0f, 1.0f);
}

} // namespace salon
