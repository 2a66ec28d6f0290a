#pragma once
// The names the game builds from a number rather than writing out: a bride's pictures, the level
// badges, the stray brow hairs. A screen keeps each such family as a NumberedNames table next to
// its code and builds the names only through NumberedName, so a check can walk every name the game
// may ask for (app/GameAssetNames.h lists the families). Names written out as literals need no
// table: the check finds them in the sources.

#include <string>
#include <string_view>

namespace salon {
struct NumberedNames {
    // Holds "%d" once, where the number goes: "Level_%d.png".
    std::string_view pattern;
    int first = 1;
    int last = 1;
};

// `names.pattern` with its "%d" replaced by `n`; `n` is not checked against the range, so an
// out-of-range number asks for a file that is missing (and logged) rather than for another one.
std::string NumberedName(const NumberedNames& names, int n);

} // namespace salon
