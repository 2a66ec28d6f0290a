/*
 * Resolves resource names to full paths, remembering each hit, and does the file reads and writes
 * that the settings code builds on. A lookup tries the memo first and then walks folders and
 * roots, so whatever changes either list also empties the memo. Atomic replacement rests on
 * exclusive creation: the bytes go to a temporary beside the destination, are synced to disk, and
 * only then take the final name by a rename.
 */
#include "engine/io/FileUtils.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace eng {

void FileUtils::setRoots(std::vector<std::string> roots) {
    roots_ = std::move(roots);
    // Remembered paths may point into the old roots, so they go too; the two search path setters
    // do the same.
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
    // A resource name never climbs out of the folders it is looked up in.
    for (const auto& part : fs::path(name))
        if (part == "..") return {};
    // Only hits are remembered: a name that was not found walks the disk again next time, and is
    // found once its file appears.
    if (auto it = found_.find(name); it != found_.end()) {
        if (observer_) observer_(name, it->second);
        return it->second;
    }
    // With folders "" and "hd" and roots "a" and "b", the name "x.png" is tried as a/x.png,
    // b/x.png, a/hd/x.png, b/hd/x.png.
    for (const auto& folder : folders_) {
        for (const auto& root : roots_) {
            fs::path p = fs::path(root);
            if (!folder.empty()) p /= folder;
            p /= name;
            std::error_code ec;
            if (fs::is_regular_file(p, ec)) {
                std::string s = p.string();
                found_.emplace(name, s);
                if (observer_) observer_(name, s);
                return s;
            }
        }
    }
    return {};
}

void FileUtils::setWritablePath(const std::string& dir) {
    writable_ = dir;
    // An empty folder must stay empty: adding the slash would turn it into the root of the file
    // system.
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
    // Directory iteration comes in no particular order, so sorting is what makes the result
    // repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> FileUtils::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    // Copying an empty file sets the fail bit on `ss`, not on `in`, so it comes back as an empty
    // string and not as nullopt.
    if (in.bad()) return std::nullopt;
    return ss.str();
}

std::optional<std::string> FileUtils::readText(const std::string& name) const {
    const std::string p = fullPathFor(name);
    if (p.empty()) return std::nullopt;
    return readFile(p);
}

namespace {

std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    // A write may take fewer bytes than asked: if 4096 of 10000 go out, the next round offers the
    // remaining 5904. An interrupted call is simply repeated.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

const std::string kTemporaryMark = ".tmp-";

} // namespace

std::string FileUtils::notRegularFile(const std::string& path) {
    struct stat st {};
    // lstat looks at the name itself, so a link is reported as a link even when it leads to a
    // regular file.
    if (::lstat(path.c_str(), &st) != 0) return {};
    return S_ISREG(st.st_mode) ? std::string{} : kindOf(st.st_mode);
}

bool FileUtils::writeNewFile(const std::string& path, const std::string& bytes, std::error_code& ec) {
    // O_EXCL makes this fail with EEXIST when anything already has the name;
    // Settings::keepDamagedCopy relies on that error to move on to its next name.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        ec.assign(errno, std::generic_category());
        return false;
    }
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // Saved at once, because close and unlink may change errno. A close error counts only when all
    // before it worked, so the first failure is the one reported.
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok) return true;
    ::unlink(path.c_str());
    ec.assign(error, std::generic_category());
    return false;
}

bool FileUtils::writeFileAtomically(const std::string& path, const std::string& bytes, std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (const std::string kind = notRegularFile(path); !kind.empty())
        return fail("\"" + path + "\" is " + kind + ", not a regular file; left as it is");
    // The temporary shares the destination's folder because a rename cannot cross file systems.
    // For "s.txt" and pid 42 it is "s.txt.tmp-42".
    const std::string tmp = path + kTemporaryMark + std::to_string(::getpid());
    // A temporary left by an earlier process with our pid goes; a link there is never followed.
    ::unlink(tmp.c_str());
    std::error_code ec;
    if (!writeNewFile(tmp, bytes, ec)) return fail(ec.message());
    if (std::rename(tmp.c_str(), path.c_str()) == 0) return true;
    const int renameError = errno;
    ::unlink(tmp.c_str());
    errno = renameError;
    return fail(std::strerror(renameError));
}

std::optional<std::string> FileUtils::readRegularFile(const std::string& path, std::string& error,
                                                      size_t maxBytes, bool* cut) {
    if (cut) *cut = false;
    // Non-blocking: opening a pipe with no writer would otherwise wait for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    struct stat st {};
    const bool statted = ::fstat(fd, &st) == 0;
    // The type is asked of the open descriptor, not the path, so the answer holds for the very
    // file being read even if the name is replaced meanwhile.
    if (!statted || !S_ISREG(st.st_mode)) {
        error = statted ? "it is " + kindOf(st.st_mode) : std::string(std::strerror(errno));
        ::close(fd);
        return std::nullopt;
    }
    std::string out;
    char chunk[16384];
    while (true) {
        // With a limit of 100, a file of 100 bytes ends here with `cut` false, one of 101 with
        // `cut` true.
        if (out.size() >= maxBytes) {
            if (cut) *cut = static_cast<uintmax_t>(st.st_size) > out.size();
            break;
        }
        // Never asks past the limit: for 20000 bytes, a full first read of 16384 leaves at most
        // 3616 for the next.
        const ssize_t n = ::read(fd, chunk, std::min(sizeof chunk, maxBytes - out.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = std::strerror(errno);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(chunk, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

void FileUtils::removeStaleTemporaries(const std::string& path) {
    const fs::path p(path);
    const std::string prefix = p.filename().string() + kTemporaryMark;
    const std::string own = prefix + std::to_string(::getpid());
    std::error_code ec;
    const fs::path dir = p.has_parent_path() ? p.parent_path() : fs::path(".");
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        const std::string n = e.path().filename().string();
        // Searching backwards from position 0 matches only at the start of the name, so this is a
        // prefix test.
        if (n.rfind(prefix, 0) == 0 && n != own) fs::remove(e.path(), ec);
    }
}

} // namespace eng
