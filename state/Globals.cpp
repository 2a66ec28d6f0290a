/*
 * Defines the globals the screens share and repeats their start values in the reset, so a changed
 * default must be changed in both places.
 */
#include "state/Globals.h"

namespace salon {
bool isFirst = true;
bool isFirstSelection = true;
int32_t isGdpr = 3;
int32_t SelectedChar = 1;
bool music = true;
// Scales start at 1, not 0: the spa divides by iScaleY when it sizes its shelf.
float iScaleX = 1.0f;
float iScaleY = 1.0f;
float SceneScale = 1.0f;
bool isCheckUnlock = false;
int32_t SelectedHair = 0;
int32_t ReplaceNo = 0;
float iGapX = 0.0f;
float iGapY = 0.0f;
int32_t SelectedLevel = 0;
eng::Size Screen_Size{0, 0};

void ResetGlobalsForTests() {
    isFirst = true;
    isFirstSelection = true;
    isGdpr = 3;
    SelectedChar = 1;
    music = true;
    iScaleX = 1.0f;
    iScaleY = 1.0f;
    SceneScale = 1.0f;
    isCheckUnlock = false;
    SelectedHair = 0;
    ReplaceNo = 0;
    iGapX = 0.0f;
    iGapY = 0.0f;
    SelectedLevel = 0;
    Screen_Size = {0, 0};
    LookRecord::ResetForTests();
}

} // namespace salon
