#include "common/SceneFlow.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "platform/AdHelper.h"
#include "state/Globals.h"

namespace salon {
namespace {

ScreenTable& installed() {
    static ScreenTable table;
    return table;
}

eng::Ptr<eng::Scene> loadingScene() {
    if (installed().loading) return installed().loading();
    eng::log("SceneFlow: no screen table installed, no ad loading screen");
    return nullptr;
}

} // namespace

void InstallScreenTable(const ScreenTable& table) {
    installed() = table;
}

eng::Ptr<eng::Scene> CreateNumberedScene(int number) {
    return installed().numbered ? installed().numbered(number) : nullptr;
}

void ChangeView() {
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
    ReplaceNo = next;
    if (eng::Ptr<eng::Scene> loading = loadingScene()) ReplaceScene(loading);
}

void ReplaceScene(const eng::Ptr<eng::Scene>& scene) {
    eng::Director::get().replaceScene(scene, 0);
}

} // namespace salon
