#pragma once
// The `salon` command line.

#include "engine/core/Geometry.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace salon {
struct SalonOptions {
    eng::Size screen{640, 1136};
    float zoom = 1;
    // Where the settings store and the writable folder live.
    std::string dataDir;
    // The desktop edition shows no ads unless asked: the test ad network is for testing and for
    // seeing what the phone shows.
    bool ads = false;
    int bannerHeight = 100;
    std::optional<int> consent;
    bool headless = false;
    std::optional<uint32_t> seed;
    // "-" reads standard input.
    std::string scriptPath;
    std::string recordPath;
    // Where to write which asset files each screen looked up (session/AssetLog.h).
    std::string assetLogPath;
    // Headless only: this many random commands (the monkey) after the script, if any.
    long monkeyEvents = 0;
    // The game plays itself from launch to a shared photo (autoplay/Demo.h), then ends.
    bool demo = false;
    // Where the game's assets are (see AssetRoots.h); empty: found by themselves.
    std::string assetsDir;
    // The installed asset folder relative to the program's folder (set by the program itself).
    std::string installedAssets;
    // The options the command line gave (by name, "--seed"), as against their defaults.
    std::set<std::string> given;
    // Debug lines (the screen adaptation figures, SDL's own) on standard error.
    bool verbose = false;
    bool help = false;
    bool version = false;
};

struct ParsedOptions {
    SalonOptions options;
    std::string error; // empty when the command line is fine
};

ParsedOptions ParseOptions(int argc, const char* const* argv);
std::string UsageText();
// The user's data folder for the game: $XDG_DATA_HOME/glamorette, else ~/.local/share/glamorette.
std::string DefaultDataDir();

} // namespace salon
