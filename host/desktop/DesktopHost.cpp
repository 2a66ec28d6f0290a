#include "host/desktop/DesktopHost.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/Platform.h"
#include "platform/Links.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sstream>
#include <unistd.h>

namespace salon {
namespace fs = std::filesystem;

DesktopHost::DesktopHost(Options options) : options_(std::move(options)) {}

namespace {

// XDG_PICTURES_DIR as the desktop's user-dirs.dirs names it ("$HOME/Bilder"), or empty.
std::string picturesDirFromUserDirs(const std::string& home) {
    fs::path config;
    if (const char* c = std::getenv("XDG_CONFIG_HOME"); c && *c)
        config = c;
    else if (!home.empty())
        config = fs::path(home) / ".config";
    else
        return {};
    const auto text = eng::FileUtils::readFile((config / "user-dirs.dirs").string());
    if (!text) return {};
    std::istringstream lines(*text);
    const std::string key = "XDG_PICTURES_DIR=\"";
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        if (const auto quote = value.find('"'); quote != std::string::npos) value.erase(quote);
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        // A relative or still-unexpanded entry is not a folder we can trust.
        return fs::path(value).is_absolute() ? value : std::string();
    }
    return {};
}

} // namespace

std::string DesktopHost::defaultPicturesDir() {
    if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg) return xdg;
    const char* homeVar = std::getenv("HOME");
    const std::string home = homeVar ? homeVar : "";
    if (std::string fromUserDirs = picturesDirFromUserDirs(home); !fromUserDirs.empty()) return fromUserDirs;
    if (!home.empty()) return (fs::path(home) / "Pictures").string();
    return {};
}

namespace {

// Moves `from` to `to` unless something (a file, a folder, a link, even a dangling one) is there.
// errno is EEXIST when the name is taken.
bool moveToFreeName(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without no-replace renames: a hard link never replaces either.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

} // namespace

void DesktopHost::saveImage(const std::string& fileName) {
    if (options_.picturesDir.empty()) return;
    const fs::path source = fs::path(eng::Director::get().getFileUtils().getWritablePath()) / fileName;
    std::error_code ec;
    if (!fs::is_regular_file(source, ec)) {
        eng::logFileProblemOnce(source.string(), "no such picture to share");
        return;
    }
    const fs::path dir(options_.picturesDir);
    fs::create_directories(dir, ec);
    // The copy is made under a hidden temporary name and only a whole picture gets a real name, so
    // a full disk never leaves a cut-off or empty picture behind.
    const fs::path tmp = dir / ("." + fileName + ".tmp-" + std::to_string(::getpid()));
    fs::remove(tmp, ec);
    std::string readError;
    const std::optional<std::string> bytes = eng::FileUtils::readRegularFile(source.string(), readError);
    if (!bytes) {
        eng::logLine("cannot share \"" + source.string() + "\": " + readError);
        return;
    }
    if (!eng::FileUtils::writeNewFile(tmp.string(), *bytes, ec)) {
        shareFailed(source, dir, ec);
        return;
    }
    // A new name every time: an earlier shared picture is never overwritten; taken names, links
    // included, are skipped.
    const std::string stem = source.stem().string();
    const std::string ext = source.extension().string();
    constexpr int kMostNames = 100000;
    fs::path target;
    bool moved = false;
    int error = EEXIST;
    for (int n = 1; n <= kMostNames && !moved; ++n) {
        target = dir / (stem + "-" + std::to_string(n) + ext);
        moved = moveToFreeName(tmp, target);
        error = moved ? 0 : errno;
        if (!moved && error != EEXIST) break;
    }
    if (!moved) {
        fs::remove(tmp, ec);
        shareFailed(source, target, std::error_code(error, std::generic_category()));
        return;
    }
    lastShared_ = target.string();
    eng::logLine("shared picture saved as \"" + lastShared_ + "\"");
    // The host's own word on where it went, as a phone's share sheet would give.
    showNote("Picture saved in " + target.parent_path().filename().string() + "/" +
             target.filename().string());
}

void DesktopHost::shareFailed(const fs::path& source, const fs::path& target, const std::error_code& why) {
    if (why == std::errc::no_space_on_device) {
        // Every later share fails the same way; once is enough to tell.
        if (!diskFullSaid_)
            eng::logLine("cannot share \"" + source.string() + "\": the disk holding \"" + target.string() +
                         "\" is full; nothing was saved");
        diskFullSaid_ = true;
        return;
    }
    eng::logLine("cannot share \"" + source.string() + "\" to \"" + target.string() + "\": " + why.message());
}

void DesktopHost::openRatePage() {
    if (options_.urlOpener) options_.urlOpener->openURL(links::kRatePage);
}

std::string DesktopHost::showNativeAlert(const std::string& title, const std::string& message,
                                         const std::string& otherButtonTitle,
                                         const std::string& returnButtonTitle,
                                         const std::string& cancelButtonTitle) {
    Dialog d{"alert-" + std::to_string(nextAlertId_++), title, message, {}, true};
    // Laid out as a phone lays out its dialogs: neutral, negative, positive from left to right.
    if (!otherButtonTitle.empty()) d.buttons.push_back({otherButtonTitle, kNeutralButton});
    if (!cancelButtonTitle.empty()) d.buttons.push_back({cancelButtonTitle, kNegativeButton});
    if (!returnButtonTitle.empty()) d.buttons.push_back({returnButtonTitle, kPositiveButton});
    dialogs_.push_back(d);
    return d.id;
}

void DesktopHost::showMessage(const std::string& message, const std::string& title) {
    dialogs_.push_back(Dialog{"", title, message, {{"OK", kPositiveButton}}, false});
}

bool DesktopHost::dismissTop(int buttonIndex) {
    if (dialogs_.empty()) return false;
    const Dialog closed = dialogs_.back();
    dialogs_.pop_back();
    touchOnDialog_ = false;
    if (closed.reports && onAlertDismissed) onAlertDismissed(closed.id, buttonIndex);
    return true;
}

std::vector<eng::Rect> DesktopHost::buttonRects(const Dialog& d) const {
    const eng::Size w = DesignWindow();
    std::vector<eng::Rect> rects;
    const float gap = 20, height = 80, left = 80, right = w.width - 80;
    const size_t n = d.buttons.size();
    if (n == 0) return rects;
    const float width = (right - left - gap * static_cast<float>(n - 1)) / static_cast<float>(n);
    for (size_t i = 0; i < n; ++i)
        rects.push_back({left + static_cast<float>(i) * (width + gap), w.height * 0.4f + 30, width, height});
    return rects;
}

void DesktopHost::showNote(const std::string& text) {
    note_ = text;
    noteUntil_ = eng::Director::get().getClock() + kNoteSeconds;
}

bool DesktopHost::noteShowing() const {
    return !note_.empty() && eng::Director::get().getClock() < noteUntil_;
}

void DesktopHost::drawNote(eng::Renderer& r) {
    if (!noteShowing()) return;
    const eng::Size w = DesignWindow();
    painter_.box(r, {40, w.height * 0.06f, w.width - 80, 70}, {40, 40, 50, 220});
    painter_.text(r, note_, 24, {w.width * 0.5f, w.height * 0.06f + 35}, {255, 255, 255});
}

void DesktopHost::draw(eng::Renderer& r) {
    drawNote(r);
    if (dialogs_.empty()) return;
    const eng::Size w = DesignWindow();
    const Dialog& d = dialogs_.back();
    painter_.box(r, {0, 0, w.width, w.height}, {0, 0, 0, 120});
    painter_.box(r, {50, w.height * 0.4f, w.width - 100, w.height * 0.22f}, {250, 250, 252, 255});
    painter_.text(r, d.title, 40, {w.width * 0.5f, w.height * 0.58f}, {30, 30, 40});
    painter_.text(r, d.message, 28, {w.width * 0.5f, w.height * 0.52f}, {60, 60, 70});
    const std::vector<eng::Rect> rects = buttonRects(d);
    for (size_t i = 0; i < rects.size(); ++i) {
        painter_.box(r, rects[i], {225, 90, 140, 255});
        painter_.text(r, d.buttons[i].title, 32, {rects[i].midX(), rects[i].midY()}, {255, 255, 255});
    }
}

bool DesktopHost::filterTouch(eng::TouchPhase phase, eng::Vec2 view) {
    if (dialogs_.empty()) return false;
    const bool ends = phase == eng::TouchPhase::Ended || phase == eng::TouchPhase::Cancelled;
    if (phase == eng::TouchPhase::Began) {
        touchOnDialog_ = true;
        return true;
    }
    if (!touchOnDialog_) return !ends;
    if (!ends) return true;
    touchOnDialog_ = false;
    // A button answers when the finger lifts on it, as a phone's dialog does.
    const eng::Vec2 p = eng::Director::get().viewToDesign(view);
    const Dialog& d = dialogs_.back();
    const std::vector<eng::Rect> rects = buttonRects(d);
    for (size_t i = 0; i < rects.size(); ++i) {
        if (phase == eng::TouchPhase::Ended && rects[i].containsPoint(p)) {
            dismissTop(d.buttons[i].index);
            break;
        }
    }
    return true;
}

bool DesktopHost::filterKey(int /*keyCode*/) {
    return !dialogs_.empty();
}

} // namespace salon
