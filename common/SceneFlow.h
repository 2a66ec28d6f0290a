#pragma once
// Screens hand over by number: a screen stores the next one in ReplaceNo and either goes through
// the ad loading screen (GoThroughLoading) or calls NextView, which takes that detour only when
// an interstitial is ready. Every replacement is a fade of 0 s: the new scene shows from the
// next frame on.
//
// This layer knows no screen: the application installs the table that builds them
// (app/ScreenTable.cpp) before the first switch.

#include "engine/core/Scene.h"
#include "state/ScreenNumbers.h"

namespace salon {
struct ScreenTable {
    // The scene for a screen number, or nullptr for a number without one.
    eng::Ptr<eng::Scene> (*numbered)(int number) = nullptr;
    // The ad loading screen, which shows an interstitial and then calls ChangeView.
    eng::Ptr<eng::Scene> (*loading)() = nullptr;
};
void InstallScreenTable(const ScreenTable& table);

// The files (screen::FilesOf) of the screen being built or, once built, running, which
// `salon --asset-log` files each lookup under; the loading screen's are kLoadingFiles (they come
// with the home screen's, as it shows while the others are on their way).
inline constexpr const char* kLoadingFiles = "loading";
const char* FilesInUse();

// The scene for a screen number, or nullptr for a number without one (or before a table is
// installed).
eng::Ptr<eng::Scene> CreateNumberedScene(int number);

// How much of the files of the screen numbered ReplaceNo has arrived, from 0 to 1 (always 1 but
// in the browser edition, which fetches them in the background: engine/platform/Arrivals.h).
float NextScreenFilesArrived();
// Builds the screen numbered ReplaceNo and puts it in place of the running one; any number
// without a screen leaves the running scene as it is. While that screen's files have not all
// arrived, the loading screen comes instead and waits for them.
void ChangeView();
// Through the ad loading screen when an interstitial is ready, else straight to ChangeView().
void NextView();
// Stores `next` in ReplaceNo and replaces the running scene with the ad loading screen at once.
void GoThroughLoading(screen::Number next);
void ReplaceScene(const eng::Ptr<eng::Scene>& scene);

} // namespace salon
