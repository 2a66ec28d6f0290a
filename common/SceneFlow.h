#pragma once
// Screens hand over by number: a screen stores the next one in ReplaceNo and either goes through
// the ad loading screen or calls NextView, which takes that detour only when an interstitial is
// ready. Every replacement is a fade of 0 s: the new scene shows from the next frame on.

#include "engine/core/Scene.h"

// Builds the screen numbered ReplaceNo and puts it in place of the running one; any number
// without a screen leaves the running scene as it is.
void ChangeView();
// Through the ad loading screen when an interstitial is ready, else straight to ChangeView().
void NextView();
void ReplaceScene(const eng::Ptr<eng::Scene>& scene);

// The scene for a screen number, or nullptr for a number without one.
eng::Ptr<eng::Scene> CreateNumberedScene(int number);
