#pragma once
// The screen classes ChangeView builds, real or stand-in (see PlaceholderScreens.h). Code that
// hands over to a sibling scene without a number (hair styling, nail art) includes this too, so
// it works before the sibling exists. A real screen's header must live at the path named there
// (menus/HomeScreen.h, spa/SpaView.h, ...).

#include "common/PlaceholderScreens.h"
