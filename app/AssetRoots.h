#pragma once
// Where the game's pictures, sounds, particle files and font are found, in this order: the
// --assets folder, else $SALON_ASSETS, else the installed folder beside the program
// (<bin>/../share/glamorette), else, for a program run from the build tree only, the build tree's
// own (the source tree's dropped-in art over the generated stand-ins). A folder counts when it
// holds the game's resource folders.

#include <string>
#include <vector>

namespace salon {
struct AssetRoots {
    std::vector<std::string> roots; // empty when nothing was found
    std::string error;              // then: one line saying where it looked and how to tell
};

// `option` is the --assets value (may be empty); `installedFromProgram` the installed asset
// folder relative to the program's own folder.
AssetRoots FindAssetRoots(const std::string& option, const std::string& installedFromProgram);

} // namespace salon
