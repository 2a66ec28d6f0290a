/*
 * Ties screen numbers to the classes that build them, so the scene flow can open a screen by
 * number without knowing its class. A new numbered screen needs its include and a case in
 * createNumbered().
 */
#include "app/ScreenTable.h"

#include "bath/BathView.h"
#include "common/SceneFlow.h"
#include "hair/HairPopup.h"
#include "makeover/Dressup.h"
#include "makeover/MakeOver.h"
#include "menus/HomeScreen.h"
#include "menus/LevelScreen.h"
#include "menus/Loading.h"
#include "menus/SelectionScreen.h"
#include "nails/NailHand.h"
#include "photo/PhotoShootView.h"
#include "spa/SpaView.h"

namespace salon {
namespace {

// One line a numbered screen.
eng::Ptr<eng::Scene> createNumbered(int number) {
    switch (number) {
    case screen::kHome:
        return HomeScreen::createScene();
    case screen::kLevels:
        return LevelScreen::createScene();
    case screen::kSpa:
        return SpaView::createScene();
    case screen::kBath:
        return BathView::createScene();
    case screen::kMakeover:
        return MakeOver::createScene();
    case screen::kHair:
        return HairPopup::createScene();
    case screen::kNails:
        return NailHand::createScene();
    case screen::kDressup:
        return Dressup::createScene();
    case screen::kPhotoShoot:
        return PhotoShootView::createScene();
    case screen::kSelection:
        return SelectionScreen::createScene();
    default:
        // A number without a case gives a null scene.
        return nullptr;
    }
}

} // namespace

// Has to run before the first scene is made by number; the launch calls it just ahead of creating
// the home screen.
void InstallGameScreens() {
    InstallScreenTable({createNumbered, Loading::createScene});
}

} // namespace salon
