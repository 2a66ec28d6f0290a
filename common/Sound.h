#pragma once
// The game's audio, never absent: where the driver supplied none, a silent recorder answers.

#include "engine/audio/Audio.h"

#include <string>

namespace salon {
eng::Audio& GameAudio();
// Once, at pitch 1, pan 0, gain 1.
unsigned PlayEffect(const std::string& file);
unsigned PlayLoopingEffect(const std::string& file);

} // namespace salon
