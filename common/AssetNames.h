#pragma once
// The names the game builds from a number rather than writing out: a bride's pictures, the level
// badges, the stray brow hairs. A screen keeps each such family as a NumberedNames table next to
// its code and builds the names only through NumberedName, so a check can walk every name the game
// may ask for. Names written out as literals need no table: the check finds them in the sources.
//
// A new screen with numbered names adds its tables to NumberedAssetFamilies() in AssetNames.cpp;
// names made some other way (from a table of words) go into BuiltAssetNames().

#include <string>
#include <string_view>
#include <vector>

struct NumberedNames {
    // Holds "%d" once, where the number goes: "Level_%d.png".
    std::string_view pattern;
    int first = 1;
    int last = 1;
};

// `names.pattern` with its "%d" replaced by `n`; `n` is not checked against the range, so an
// out-of-range number asks for a file that is missing (and logged) rather than for another one.
std::string NumberedName(const NumberedNames& names, int n);

// Every numbered family of every screen.
std::vector<NumberedNames> NumberedAssetFamilies();

// Every name the game loads that is neither a literal nor numbered (the promotion icons), plus
// every name of every numbered family over its whole range.
std::vector<std::string> BuiltAssetNames();

// Files the game writes itself (a share's screenshot): the sources name them, no asset folder
// holds them.
std::vector<std::string> WrittenFileNames();
