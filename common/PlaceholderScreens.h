#pragma once
// Every screen class ChangeView and its siblings build. A screen whose header exists in its
// folder is the real one; until then a stand-in of the same name shows the name and takes the
// screen's main way out (PlaceholderScreen). So each screen replaces its stand-in simply by
// landing, and the two never both exist.

#include "common/PlaceholderScreen.h"

#define SALON_PLACEHOLDER_SCREEN(Name, RoleValue)                                                            \
    class Name final : public PlaceholderScreen {                                                            \
      public:                                                                                                \
        Name() : PlaceholderScreen(Role::RoleValue) {}                                                       \
        static eng::Ptr<eng::Scene> createScene() { return MakeScene<Name>(); }                              \
        [[nodiscard]] const char* className() const override { return #Name; }                               \
    }

#if __has_include("menus/HomeScreen.h")
#include "menus/HomeScreen.h"
#else
SALON_PLACEHOLDER_SCREEN(HomeScreen, Home);
#endif

#if __has_include("menus/SelectionScreen.h")
#include "menus/SelectionScreen.h"
#else
SALON_PLACEHOLDER_SCREEN(SelectionScreen, Selection);
#endif

#if __has_include("menus/LevelScreen.h")
#include "menus/LevelScreen.h"
#else
SALON_PLACEHOLDER_SCREEN(LevelScreen, Levels);
#endif

#if __has_include("spa/SpaView.h")
#include "spa/SpaView.h"
#else
SALON_PLACEHOLDER_SCREEN(SpaView, Activity);
#endif

#if __has_include("bath/BathView.h")
#include "bath/BathView.h"
#else
SALON_PLACEHOLDER_SCREEN(BathView, Activity);
#endif

#if __has_include("makeover/MakeOver.h")
#include "makeover/MakeOver.h"
#else
SALON_PLACEHOLDER_SCREEN(MakeOver, Activity);
#endif

#if __has_include("hair/HairPopup.h")
#include "hair/HairPopup.h"
#else
SALON_PLACEHOLDER_SCREEN(HairPopup, Activity);
#endif

#if __has_include("hair/HairSetup.h")
#include "hair/HairSetup.h"
#else
SALON_PLACEHOLDER_SCREEN(HairSetup, Sibling);
#endif

#if __has_include("nails/NailHand.h")
#include "nails/NailHand.h"
#else
SALON_PLACEHOLDER_SCREEN(NailHand, Activity);
#endif

#if __has_include("nails/NailArt.h")
#include "nails/NailArt.h"
#else
SALON_PLACEHOLDER_SCREEN(NailArt, Sibling);
#endif

#if __has_include("makeover/Dressup.h")
#include "makeover/Dressup.h"
#else
SALON_PLACEHOLDER_SCREEN(Dressup, Activity);
#endif

#if __has_include("photo/PhotoShootView.h")
#include "photo/PhotoShootView.h"
#else
SALON_PLACEHOLDER_SCREEN(PhotoShootView, PhotoShoot);
#endif

#undef SALON_PLACEHOLDER_SCREEN
