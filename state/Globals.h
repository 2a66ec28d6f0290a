#pragma once
// The game's process-wide state. Screens hand everything over through these plain variables,
// not through parameters (the look record, with its own globals, is in LookRecord.h); they are touched only
// from the main thread and never saved, so every process starts from the values in Globals.cpp.

#include "engine/core/Geometry.h"
#include "state/LookRecord.h"
#include "state/ScreenNumbers.h"

#include <cstdint>

namespace salon {
// The level screen and the bride selection have not been shown yet in this process.
extern bool isFirst;
extern bool isFirstSelection;
// Consent value handed over by the host (setGDPR).
extern int32_t isGdpr;
// The chosen bride: the tag of the bride button picked on the selection screen, 1 to kBrideCount.
inline constexpr int kBrideCount = 5;
extern int32_t SelectedChar;
// The home screen's sound switch: true plays music and effects at volume 1, false at 0.
extern bool music;
// Screen adaptation: every scene's root layer is scaled by these about its centre.
extern float iScaleX;
extern float iScaleY;
// Vertical squeeze of the running scene while the banner shows.
extern float SceneScale;
// A rewarded video has paid out; the makeup and dress-up scenes poll and clear it.
extern bool isCheckUnlock;

extern int32_t SelectedHair;
// Number of the next screen for ChangeView, one of screen::Number (state/ScreenNumbers.h).
extern int32_t ReplaceNo;
// Half the extra extent the screen shows beyond the canvas, in the scaled layer's points.
extern float iGapX;
extern float iGapY;
// The chosen level, 1 to 7.
extern int32_t SelectedLevel;
// The physical frame size in pixels, read at launch.
extern eng::Size Screen_Size;

// Puts every global back to its process-start value. Only in-process tests need this: a real
// process starts once.
void ResetGlobalsForTests();

} // namespace salon
