#pragma once
// Stand-ins for the activity screens not written yet. A screen whose header exists in its folder
// is the real one; until then a stand-in of the same name shows the name and takes the way back
// to the level map (PlaceholderScreen), so the flow can be played and scripted end to end.
//
// A new activity replaces its stand-in by landing its folder (bath/BathView.h, ...; cmake/Game.cmake
// makes it a library by itself) with its screen class of the name below; the table line in
// ScreenTable.cpp already names it. Once every activity exists, this file and PlaceholderScreen go.

#include "common/PlaceholderScreen.h"

#define SALON_PLACEHOLDER_SCREEN(Name, RoleValue)                                                            \
    class Name final : public PlaceholderScreen {                                                            \
      public:                                                                                                \
        Name() : PlaceholderScreen(Role::RoleValue) {}                                                       \
        static eng::Ptr<eng::Scene> createScene() { return MakeScene<Name>(); }                              \
        [[nodiscard]] const char* className() const override { return #Name; }                               \
    }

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

#if __has_include("nails/NailHand.h")
#include "nails/NailHand.h"
#else
SALON_PLACEHOLDER_SCREEN(NailHand, Activity);
#endif

#if __has_include("makeover/Dressup.h")
#include "makeover/Dressup.h"
#else
SALON_PLACEHOLDER_SCREEN(Dressup, Activity);
#endif

#if __has_include("photo/PhotoShootView.h")
#include "photo/PhotoShootView.h"
#else
SALON_PLACEHOLDER_SCREEN(PhotoShootView, LastActivity);
#endif

#undef SALON_PLACEHOLDER_SCREEN
