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

// The activity screen of level 1 to 7.
constexpr Number ActivityOfLevel(int level) {
    return static_cast<Number>(level + 1);
}
} // namespace screen

} // namespace salon
