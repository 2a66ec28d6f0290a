#pragma once
// The screen classes ChangeView builds. A screen that has not been written yet is a stand-in from
// PlaceholderScreens.h; when a real screen lands, include its header here and delete its
// stand-in there (both would define the same class).

#include "common/PlaceholderScreens.h"
#include "menus/HomeScreen.h"
#include "menus/LevelScreen.h"
#include "menus/SelectionScreen.h"
#include "spa/SpaView.h"
