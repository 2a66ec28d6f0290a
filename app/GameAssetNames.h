#pragma once
// Every asset name the game builds rather than writes out, gathered from the screens for the
// asset checks. A new screen with numbered names adds its NumberedNames tables (common/AssetNames.h)
// to NumberedAssetFamilies() in GameAssetNames.cpp; names made some other way (from a table of
// words) go into BuiltAssetNames().

#include "common/AssetNames.h"

#include <string>
#include <vector>

namespace salon {
// Every numbered family of every screen.
std::vector<NumberedNames> NumberedAssetFamilies();

// Every name the game loads that is neither a literal nor numbered (the promotion icons), plus
// every name of every numbered family over its whole range.
std::vector<std::string> BuiltAssetNames();

// Files the game writes itself (a share's screenshot): the sources name them, no asset folder
// holds them.
std::vector<std::string> WrittenFileNames();

} // namespace salon
