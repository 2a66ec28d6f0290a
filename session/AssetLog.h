#pragma once
// `salon --asset-log FILE`: which asset files each screen looked up, a line "<files>\t<folder/name>"
// the first time a screen's files (common/SceneFlow.h FilesInUse) meet one. The browser edition's
// packages are checked against it (host/web/pack_assets.py --check), so no screen opens a file
// that comes in a package it does not wait for.

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace salon {
class AssetLog {
  public:
    // Starts listening to the director's file lookups; `roots` are the asset roots the names
    // are written relative to.
    explicit AssetLog(std::vector<std::string> roots);
    ~AssetLog();
    AssetLog(const AssetLog&) = delete;
    AssetLog& operator=(const AssetLog&) = delete;

    // Writes the lines (atomically); false with the reason logged when it cannot.
    bool write(const std::string& path) const;

  private:
    void noteLookup(const std::string& path);

    std::vector<std::string> roots_;
    std::set<std::pair<std::string, std::string>> seen_;
    std::vector<std::string> lines_;
};

} // namespace salon
