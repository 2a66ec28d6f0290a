/*
 * Turns the number in ReplaceNo into the running scene, using the two builders of the installed
 * table. Each path records the files in use before it calls a builder, so lookups made during
 * building count under the right screen. When a builder is absent or returns null, nothing is
 * replaced and the running scene stays.
 */
#include "common/SceneFlow.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/platform/Arrivals.h"
#include "platform/AdHelper.h"
#include "state/Globals.h"

namespace salon {
namespace {

// The table is created on first use, so it can be installed at any point of start-up.
ScreenTable& installed() {
    static ScreenTable table;
    return table;
}

const char* filesInUse = screen::FilesOf(screen::kHome);

eng::Ptr<eng::Scene> loadingScene() {
    filesInUse = kLoadingFiles;
    if (installed().loading) return installed().loading();
    eng::log("SceneFlow: no screen table installed, no ad loading screen");
    return nullptr;
}

} // namespace

void InstallScreenTable(const ScreenTable& table) {
    installed() = table;
}

const char* FilesInUse() {
    return filesInUse;
}

eng::Ptr<eng::Scene> CreateNumberedScene(int number) {
    filesInUse = screen::FilesOf(static_cast<screen::Number>(number));
    return installed().numbered ? installed().numbered(number) : nullptr;
}

float NextScreenFilesArrived() {
    return eng::arrivals::progress(screen::FilesOf(static_cast<screen::Number>(ReplaceNo)));
}

void ChangeView() {
    // A screen never starts with stand-ins for files still on their way: the loading screen
    // waits for them, showing how far they are.
    if (NextScreenFilesArrived() < 1.0f) {
        // Returns even when no loading scene could be built, so the next screen is not started
        // with files missing.
        if (eng::Ptr<eng::Scene> loading = loadingScene()) ReplaceScene(loading);
        return;
    }
    if (eng::Ptr<eng::Scene> scene = CreateNumberedScene(ReplaceNo)) ReplaceScene(scene);
}

void NextView() {
    if (!AdHelper::isAdAvailable(kAdInterstitial)) {
        ChangeView();
    } else if (eng::Ptr<eng::Scene> loading = loadingScene()) {
        ReplaceScene(loading);
    }
}

void GoThroughLoading(screen::Number next) {
    // Stored before the switch because the loading screen later calls ChangeView, which reads it.
    ReplaceNo = next;
    if (eng::Ptr<eng::Scene> loading = loadingScene()) ReplaceScene(loading);
}

void ReplaceScene(const eng::Ptr<eng::Scene>& scene) {
    eng::Director::get().replaceScene(scene, 0);
}

} // namespace salon
