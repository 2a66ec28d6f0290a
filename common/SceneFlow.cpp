#include "common/SceneFlow.h"

#include "app/Globals.h"
#include "common/ScreenTable.h"
#include "engine/core/Director.h"
#include "menus/Loading.h"
#include "platform/AdHelper.h"

eng::Ptr<eng::Scene> CreateNumberedScene(int number) {
    switch (number) {
    case 0:
        return HomeScreen::createScene();
    case 1:
        return LevelScreen::createScene();
    case 2:
        return SpaView::createScene();
    case 3:
        return BathView::createScene();
    case 4:
        return MakeOver::createScene();
    case 5:
        return HairPopup::createScene();
    case 6:
        return NailHand::createScene();
    case 7:
        return Dressup::createScene();
    case 8:
        return PhotoShootView::createScene();
    case 100:
        return SelectionScreen::createScene();
    default:
        return nullptr;
    }
}

void ChangeView() {
    if (eng::Ptr<eng::Scene> scene = CreateNumberedScene(ReplaceNo)) ReplaceScene(scene);
}

void NextView() {
    if (AdHelper::isAdAvailable(kAdInterstitial))
        ReplaceScene(Loading::createScene());
    else
        ChangeView();
}

void ReplaceScene(const eng::Ptr<eng::Scene>& scene) {
    eng::Director::get().replaceScene(scene, 0);
}
