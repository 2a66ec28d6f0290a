#pragma once
// Every screen of the game, by name and how to make it, and the three screen shapes the tests
// that look at every screen's first frame play on.

#include "bath/BathView.h"
#include "hair/HairPopup.h"
#include "hair/HairSetup.h"
#include "makeover/Dressup.h"
#include "makeover/MakeOver.h"
#include "menus/HomeScreen.h"
#include "menus/LevelScreen.h"
#include "menus/Loading.h"
#include "menus/SelectionScreen.h"
#include "nails/NailArt.h"
#include "nails/NailHand.h"
#include "photo/PhotoShootView.h"
#include "spa/SpaView.h"

#include <functional>
#include <string>
#include <vector>

namespace gametest {

struct Shape {
    std::string name;
    eng::Size size;
};

struct Screen {
    std::string name;
    std::function<eng::Ptr<eng::Scene>()> create;
};

inline const std::vector<Screen>& EveryScreen() {
    using namespace salon;
    static const std::vector<Screen> all = {
        {"HomeScreen", [] { return HomeScreen::createScene(); }},
        {"SelectionScreen", [] { return SelectionScreen::createScene(); }},
        {"LevelScreen", [] { return LevelScreen::createScene(); }},
        {"Loading", [] { return Loading::createScene(); }},
        {"SpaView", [] { return SpaView::createScene(); }},
        {"BathView", [] { return BathView::createScene(); }},
        {"MakeOver", [] { return MakeOver::createScene(); }},
        {"HairPopup", [] { return HairPopup::createScene(); }},
        {"HairSetup", [] { return HairSetup::createScene(); }},
        {"NailHand", [] { return NailHand::createScene(); }},
        {"NailArt", [] { return NailArt::createScene(); }},
        {"Dressup", [] { return Dressup::createScene(); }},
        {"PhotoShootView", [] { return PhotoShootView::createScene(); }},
    };
    return all;
}

// The design's own shape, the tallest phone and the widest tablet the game adapts to.
inline const std::vector<Shape> kEveryShape = {
    {"phone", {640, 1136}}, {"tall", {1080, 2340}}, {"wide", {1536, 2048}}};

} // namespace gametest
