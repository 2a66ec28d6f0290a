#pragma once
// The bride's own pictures that more than one activity shows: her bust with see-through eye
// openings, and her closed eyelids, one of each per bride (SelectedChar).

#include "common/AssetNames.h"
#include "state/Globals.h"

namespace salon {
inline constexpr NumberedNames kBustPictures{"spa_character%d.png", 1, kBrideCount};
inline constexpr NumberedNames kClosedEyesPictures{"Spa_Eyeblink%d.png", 1, kBrideCount};

} // namespace salon
