#include "engine/io/FileUtils.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace eng {

void FileUtils::setRoots(std::vector<std::string> roots) {
    roots_ = std::move(roots);
    found_.clear();
}

void FileUtils::addSearchPath(const std::string& folder) {
    folders_.push_back(folder);
    found_.clear();
}

void FileUtils::setSearchPaths(std::vector<std::string> folders) {
    folders_ = std::move(folders);
    found_.clear();
}

std::string FileUtils::fullPathFor(const std::string& name) const {
    if (name.empty()) return {};
    if (name.front() == '/') return fs::is_regular_file(name) ? name : std::string{};
    if (auto it = found_.find(name); it != found_.end()) return it->second;
    for (const auto& folder : folders_) {
        for (const auto& root : roots_) {
            fs::path p = fs::path(root);
            if (!folder.empty()) p /= folder;
            p /= name;
            std::error_code ec;
            if (fs::is_regular_file(p, ec)) {
                std::string s = p.string();
                found_.emplace(name, s);
                return s;
            }
        }
    }
    return {};
}

void FileUtils::setWritablePath(const std::string& dir) {
    writable_ = dir;
    if (!writable_.empty() && writable_.back() != '/') writable_ += '/';
    std::error_code ec;
    if (!writable_.empty()) fs::create_directories(writable_, ec);
}

std::vector<std::string> FileUtils::listWritable() const {
    std::vector<std::string> names;
    std::error_code ec;
    if (writable_.empty() || !fs::is_directory(writable_, ec)) return names;
    for (const auto& e : fs::directory_iterator(writable_, ec)) {
        const std::string n = e.path().filename().string();
        // Half-written temporaries are not files of the game.
        if (n.find(".tmp-") != std::string::npos) continue;
        if (e.is_regular_file()) names.push_back(n);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> FileUtils::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

std::optional<std::string> FileUtils::readText(const std::string& name) const {
    const std::string p = fullPathFor(name);
    if (p.empty()) return std::nullopt;
    return readFile(p);
}

bool FileUtils::writeFileAtomically(const std::string& path, const std::string& bytes) {
    const std::string tmp = path + ".tmp-" + std::to_string(::getpid());
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = (std::fflush(f) == 0) && ok;
    ok = (::fsync(::fileno(f)) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(tmp.c_str());
    return ok;
}

} // namespace eng
