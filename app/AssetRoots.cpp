#include "app/AssetRoots.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace salon {
namespace fs = std::filesystem;

namespace {

// A root holds the game's folders; the first of them is there in every complete tree.
bool holdsAssets(const fs::path& root) {
    // With an error_code a missing or unreadable folder counts as "no" instead of throwing.
    std::error_code ec;
    return fs::is_directory(root / "HomeScreen", ec) && fs::is_directory(root / "Resources", ec);
}

// Linux's link to the running program gives its folder; an empty path on failure makes the caller
// skip the installed place.
fs::path programFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

// The program built in the build tree, as against one installed (or copied) elsewhere.
bool runsFromTheBuildTree(const fs::path& program) {
    std::error_code ec;
    const fs::path build = fs::weakly_canonical(SALON_BUILD_DIR, ec);
    if (ec || program.empty()) return false;
    const fs::path here = fs::weakly_canonical(program, ec);
    if (ec) return false;
    const auto [b, h] = std::mismatch(build.begin(), build.end(), here.begin(), here.end());
    return b == build.end();
}

} // namespace

AssetRoots FindAssetRoots(const std::string& option, const std::string& installedFromProgram) {
    AssetRoots found;
    const std::string howToTell = "; --assets DIR or SALON_ASSETS=DIR tells the game where they are";
    if (!option.empty()) {
        if (holdsAssets(option))
            found.roots = {option};
        else
            found.error =
                "--assets \"" + option + "\" holds no game assets (no HomeScreen and Resources folders)";
        return found;
    }
    if (const char* env = std::getenv("SALON_ASSETS"); env && *env) {
        if (holdsAssets(env))
            found.roots = {env};
        else
            found.error = std::string("SALON_ASSETS=\"") + env +
                          "\" holds no game assets (no HomeScreen and Resources folders)";
        return found;
    }
    std::vector<std::string> looked;
    const fs::path program = programFolder();
    if (!program.empty() && !installedFromProgram.empty()) {
        const fs::path installed = (program / installedFromProgram).lexically_normal();
        if (holdsAssets(installed)) {
            found.roots = {installed.string()};
            return found;
        }
        looked.push_back(installed.string());
    }
    // Running from the build tree: dropped-in art first, the stand-ins behind it. An installed
    // program never looks there, so a broken install says what is missing.
    if (runsFromTheBuildTree(program)) {
        if (holdsAssets(SALON_GENERATED_ASSETS)) {
            found.roots = {SALON_SOURCE_ASSETS, SALON_GENERATED_ASSETS};
            return found;
        }
        looked.push_back(SALON_GENERATED_ASSETS);
    }
    std::string where;
    for (const std::string& l : looked)
        where += (where.empty() ? "" : ", ") + ("\"" + l + "\"");
    found.error = "cannot find the game's pictures, sounds and font (looked in " + where + ")" + howToTell;
    return found;
}

} // namespace salon
