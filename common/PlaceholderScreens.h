#pragma once
// Stand-ins for the screens still to be written, one class each under the screen's own name.
// Delete a screen's stand-in here when its real class lands (see ScreenTable.h).

#include "common/PlaceholderScreen.h"

#define SALON_PLACEHOLDER_SCREEN(Name, RoleValue)                                                       \
    class Name final : public PlaceholderScreen {                                                       \
    public:                                                                                             \
        Name() : PlaceholderScreen(Role::RoleValue) {}                                                  \
        static eng::Ptr<eng::Scene> createScene() { return MakeScene<Name>(); }                         \
        [[nodiscard]] const char* className() const override { return #Name; }                         \
    }

SALON_PLACEHOLDER_SCREEN(BathView, Activity);
SALON_PLACEHOLDER_SCREEN(MakeOver, Activity);
SALON_PLACEHOLDER_SCREEN(HairPopup, Activity);
SALON_PLACEHOLDER_SCREEN(HairSetup, Sibling);
SALON_PLACEHOLDER_SCREEN(NailHand, Activity);
SALON_PLACEHOLDER_SCREEN(NailArt, Sibling);
SALON_PLACEHOLDER_SCREEN(Dressup, Activity);
SALON_PLACEHOLDER_SCREEN(PhotoShootView, PhotoShoot);

#undef SALON_PLACEHOLDER_SCREEN
