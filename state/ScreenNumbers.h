#pragma once
// The numbers screens hand over by (ReplaceNo, ChangeView): one a screen that can be reached from
// anywhere. The hair styling and nail art scenes have none: their sibling scenes open them.

#include <cstdint>

namespace salon {
namespace screen {
enum Number : int32_t {
    kHome = 0,
    // The level map; every activity goes back to it (menu, next, back key).
    kLevels = 1,
    // The activities, level n in screen n + 1 (ActivityOfLevel).
    kSpa = 2,
    kBath = 3,
    kMakeover = 4,
    kHair = 5,
    kNails = 6,
    kDressup = 7,
    kPhotoShoot = 8,
    kSelection = 100,
};

// The name of a screen's files, as the browser edition's page knows them (host/web/packages.json):
// the sibling scenes (hair styling, nail art) are in their screen's.
constexpr const char* FilesOf(Number number) {
    switch (number) {
    case kHome:
        return "home";
    case kLevels:
        return "levels";
    case kSpa:
        return "spa";
    case kBath:
        return "bath";
    case kMakeover:
        return "makeover";
    case kHair:
        return "hair";
    case kNails:
        return "nails";
    case kDressup:
        return "dressup";
    case kPhotoShoot:
        return "photo";
    case kSelection:
        return "selection";
    }
    return "home";
}

// The activity screen of level 1 to 7.
constexpr Number ActivityOfLevel(int level) {
    return static_cast<Number>(level + 1);
}
} // namespace screen

} // namespace salon
