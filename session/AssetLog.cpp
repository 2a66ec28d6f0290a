/*
 * Each path that the director's file lookups report is cut down to a name under an asset root,
 * paired with the files in use at that moment, and kept once, in the order first met. The lines
 * stay in memory until write() puts them in a file.
 */
#include "session/AssetLog.h"

#include "common/SceneFlow.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

#include <filesystem>

namespace salon {
namespace fs = std::filesystem;

AssetLog::AssetLog(std::vector<std::string> roots) : roots_(std::move(roots)) {
    // The observer captures this, so it must not outlive the object; the destructor clears it.
    eng::Director::get().getFileUtils().setLookupObserver(
        [this](const std::string&, const std::string& path) { noteLookup(path); });
}

AssetLog::~AssetLog() {
    eng::Director::get().getFileUtils().setLookupObserver(nullptr);
}

void AssetLog::noteLookup(const std::string& path) {
    // Files the game wrote itself (the nail design, the photo) are not assets.
    for (const std::string& root : roots_) {
        // With root /a, the path /a/img/x.png becomes img/x.png, while /b/x.png becomes
        // ../b/x.png, whose leading .. marks it as outside.
        const fs::path relative = fs::path(path).lexically_relative(root);
        if (relative.empty() || *relative.begin() == "..") continue;
        std::string files = FilesInUse();
        if (seen_.emplace(files, relative.generic_string()).second)
            lines_.push_back(files + "\t" + relative.generic_string());
        return;
    }
}

bool AssetLog::write(const std::string& path) const {
    std::string text;
    for (const std::string& line : lines_)
        text += line + "\n";
    std::string why;
    if (eng::FileUtils::writeFileAtomically(path, text, &why)) return true;
    eng::logLine("cannot write the asset log \"" + path + "\": " + why);
    return false;
}

} // namespace salon
