#pragma once
// Finds resource files by name and knows the writable folder.
//
// Lookup: the search folders in order (the default location "" first, then those appended);
// within one folder, the roots in order (the source tree's assets before the generated
// stand-ins). The first file found wins.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace eng {

class FileUtils {
  public:
    void setRoots(std::vector<std::string> roots);
    [[nodiscard]] const std::vector<std::string>& getRoots() const { return roots_; }
    void addSearchPath(const std::string& folder);
    void setSearchPaths(std::vector<std::string> folders);
    [[nodiscard]] const std::vector<std::string>& getSearchPaths() const { return folders_; }

    // The full path of `name`, or empty when no folder holds it. A name with a '/' at its start
    // is taken as an absolute path (files the game wrote itself); a name with a ".." part finds
    // nothing, so lookups stay inside the folders.
    [[nodiscard]] std::string fullPathFor(const std::string& name) const;
    [[nodiscard]] bool exists(const std::string& name) const { return !fullPathFor(name).empty(); }
    // Told of every resource a lookup found, with its full path: the browser edition's packages
    // are checked against what each screen really opens (`salon --asset-log`).
    using LookupObserver = std::function<void(const std::string& name, const std::string& path)>;
    void setLookupObserver(LookupObserver observer) { observer_ = std::move(observer); }

    void setWritablePath(const std::string& dir);
    // Ends with '/'. Created on first use.
    [[nodiscard]] const std::string& getWritablePath() const { return writable_; }
    // Names of the files in the writable folder, sorted.
    [[nodiscard]] std::vector<std::string> listWritable() const;

    [[nodiscard]] std::optional<std::string> readText(const std::string& name) const;

    // Writes `bytes` to `path` through a temporary file and a rename, so a reader sees either the
    // old file or the whole new one. Only a new name or a regular file is replaced: a link, a
    // folder, a device or a pipe at `path` is left alone. Returns false (and leaves any old file)
    // on failure, with the reason in `error` when given.
    static bool writeFileAtomically(const std::string& path, const std::string& bytes,
                                    std::string* error = nullptr);
    static std::optional<std::string> readFile(const std::string& path);
    // Makes `path`, which must not exist yet (not even as a link), holding `bytes` on the disk;
    // on failure nothing is left there and `ec` says why (ENOSPC for a full disk).
    static bool writeNewFile(const std::string& path, const std::string& bytes, std::error_code& ec);
    // Reads `path` only when it is a regular file (never blocks on a pipe or a device); nullopt
    // with the reason in `error` otherwise. Every read of a file the game or its player stored
    // goes through here. At most `maxBytes` are read; `cut` (when given) says whether more were
    // there.
    static std::optional<std::string> readRegularFile(const std::string& path, std::string& error,
                                                      size_t maxBytes = SIZE_MAX, bool* cut = nullptr);
    // Empty when `path` is free or a regular file; otherwise what stands there ("a folder").
    static std::string notRegularFile(const std::string& path);
    // Removes "<path>.tmp-<pid>" files that a killed writer left behind (never this process's own).
    static void removeStaleTemporaries(const std::string& path);

  private:
    std::vector<std::string> roots_;
    std::vector<std::string> folders_{""};
    std::string writable_;
    mutable std::unordered_map<std::string, std::string> found_;
    LookupObserver observer_;
};

} // namespace eng
