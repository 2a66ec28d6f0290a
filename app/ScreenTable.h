#pragma once

namespace salon {
// Which screen class each screen number builds (and the ad loading screen), installed into the
// scene flow at launch.

// Puts the game's screen table in place (InstallScreenTable, common/SceneFlow.h).
void InstallGameScreens();

} // namespace salon
