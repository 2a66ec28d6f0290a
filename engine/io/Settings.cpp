/*
 * Keeps bool and int settings in memory and stores them as lines of text such as "bool
 * sound=true". Opening follows a link to its target, reads up to a size limit, keeps every good
 * line and sets a damaged or oversized original aside. When the file cannot be used, the run turns
 * read-only: getters and setters go on working on memory, while flush reports failure without
 * touching the disk. All reading and writing goes to the resolved target; the path as given serves
 * mostly for messages.
 */
#include "engine/io/Settings.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace eng {
namespace {
constexpr const char* kHeader = "# salon settings v1";

// Bars the characters that would break the line format: a key "a=b" would read back as key "a"
// with "b=" at the start of its value, and a line end would split the line. Bytes above 0x7f are
// allowed, which is why the control test works on the unsigned value.
bool validKey(std::string_view k) {
    if (k.empty()) return false;
    for (char c : k) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '=' || c == ' ' || u < 0x20 || u == 0x7f) return false;
    }
    return true;
}

// One "type key=value" line; false when it is not one.
bool readLine(std::string_view line, std::map<std::string, Settings::Value>& out) {
    const auto space = line.find(' ');
    // In "int volume=7" the space is at 3 and the sign at 10, giving type "int", key "volume" and
    // value "7". Later signs belong to the value.
    const auto eq = line.find('=');
    if (space == std::string_view::npos || eq == std::string_view::npos || eq < space) return false;
    const std::string_view type = line.substr(0, space);
    const std::string_view key = line.substr(space + 1, eq - space - 1);
    const std::string_view value = line.substr(eq + 1);
    if (!validKey(key)) return false;
    if (type == "bool") {
        if (value != "true" && value != "false") return false;
        // A key given twice keeps the value of its last good line, even when the types differ.
        out[std::string(key)] = value == "true";
        return true;
    }
    if (type == "int") {
        int32_t n = 0;
        const auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
        // The whole value must be a number that fits: "12x" stops early, "99999999999" is out of
        // range, and from_chars takes no leading plus, so "+5" is a bad line too.
        if (ec != std::errc{} || p != value.data() + value.size()) return false;
        out[std::string(key)] = n;
        return true;
    }
    return false;
}

} // namespace

std::string Settings::serialize() const {
    std::ostringstream out;
    out << kHeader << '\n';
    // The map is ordered by key, so equal settings give the same text whatever order they were set
    // in.
    for (const auto& [k, v] : values_) {
        if (const bool* b = std::get_if<bool>(&v))
            out << "bool " << k << '=' << (*b ? "true" : "false") << '\n';
        else
            out << "int " << k << '=' << std::get<int32_t>(v) << '\n';
    }
    return out.str();
}

Settings::ReadReport Settings::read(const std::string& text, std::map<std::string, Value>& out) {
    ReadReport report;
    std::string_view rest(text);
    int lineNo = 0;
    while (!rest.empty()) {
        // Files edited on other systems end their lines in CR LF, or in CR alone.
        const auto end = rest.find_first_of("\r\n");
        const std::string_view line = rest.substr(0, end);
        // CR LF must count as one line end, or the reported line numbers would be too high. For
        // "a\r\nb", `end` is 1 and `next` goes from 2 to 3, where "b" starts.
        size_t next = end == std::string_view::npos ? rest.size() : end + 1;
        if (end != std::string_view::npos && rest[end] == '\r' && next < rest.size() && rest[next] == '\n')
            ++next;
        rest.remove_prefix(next);
        ++lineNo;
        // The header counts only as the very first line; further down it starts with '#' and is
        // skipped as a comment.
        if (lineNo == 1 && line == kHeader) {
            report.header = true;
            continue;
        }
        if (line.empty() || line.front() == '#') continue;
        if (readLine(line, out)) continue;
        if (report.badLines++ == 0) report.firstBadLine = lineNo;
    }
    return report;
}

void Settings::refuse(const std::string& why) {
    // From here until the next open, flush writes nothing. Values already read are kept.
    readOnly_ = true;
    logLine("settings file \"" + path_ + "\" " + why +
            "; it is left untouched and this run keeps its settings in memory only");
}

bool Settings::resolveTarget() {
    struct stat st {};
    if (::lstat(path_.c_str(), &st) != 0) {
        // No file yet is normal, and the first flush makes it. Any other error is refused, since a
        // file may well stand there.
        if (errno == ENOENT) return true;
        refuse(std::string("cannot be looked at (") + std::strerror(errno) + ")");
        return false;
    }
    if (S_ISLNK(st.st_mode)) {
        std::error_code ec;
        // canonical needs the whole chain to exist, so it fails both for a link to a missing file
        // and for a loop; the steps below tell them apart.
        fs::path target = fs::canonical(path_, ec);
        if (ec) {
            // A link to a file not made yet: the file is made where the link points.
            const fs::path link = fs::read_symlink(path_, ec);
            if (ec) {
                refuse("is a link that cannot be followed (" + ec.message() + ")");
                return false;
            }
            target = link.is_absolute() ? link : fs::path(path_).parent_path() / link;
        }
        target_ = target.string();
        const bool targetExists = ::lstat(target_.c_str(), &st) == 0;
        // Only one link was followed by hand above, so a target that is itself a link means the
        // chain never reached a file.
        if (targetExists && S_ISLNK(st.st_mode)) {
            refuse("is a link that cannot be followed (it leads round in a loop)");
            return false;
        }
        logLine("settings file \"" + path_ + "\" is a link; reading and writing its target \"" + target_ +
                "\"");
        if (!targetExists) return true;
    }
    // For a link, `st` now describes the target, because the second lstat overwrote it; the type
    // test depends on that.
    if (!S_ISREG(st.st_mode)) {
        refuse("is " + FileUtils::notRegularFile(target_) + ", not a settings file");
        return false;
    }
    return true;
}

std::string Settings::damagedCopyName(int n) const {
    // The first copy ends in ".corrupt", the second in ".corrupt-2".
    return target_ + ".corrupt" + (n == 1 ? "" : "-" + std::to_string(n));
}

void Settings::keepDamagedCopy(const ReadReport& report, const std::string& text) {
    // A new file each time: an older copy may be the only record of what was lost, and a link
    // placed at the name must not carry the copy out of the folder.
    std::string aside, why = "there are " + std::to_string(kMaxDamagedCopies) + " copies already";
    // Only a name already taken leads to the next number; any other error, such as a full disk,
    // ends the search and becomes the reason in the log.
    for (int n = 1; n <= kMaxDamagedCopies && aside.empty(); ++n) {
        std::error_code ec;
        if (FileUtils::writeNewFile(damagedCopyName(n), text, ec))
            aside = damagedCopyName(n);
        else if (ec != std::errc::file_exists) {
            why = ec.message();
            break;
        }
    }
    std::string what;
    if (report.badLines > 0)
        what = "has " + std::to_string(report.badLines) + " bad line" + (report.badLines == 1 ? "" : "s") +
               " (the first is line " + std::to_string(report.firstBadLine) + "), dropped";
    else
        what = "does not start with its header";
    // The damaged original still stands at the target at this point. The next successful flush
    // replaces it with the good keys alone, and then the copy is all that holds the dropped lines.
    logLine("settings file \"" + path_ + "\" " + what + "; kept the " + std::to_string(values_.size()) +
            " good key" + (values_.size() == 1 ? "" : "s") + " and " +
            (aside.empty() ? "could not keep a copy of the old file (" + why + ")"
                           : "kept the old file as \"" + aside + "\""));
}

void Settings::moveOversizeFileAside() {
    const std::string kept = std::to_string(values_.size()) + " good key" + (values_.size() == 1 ? "" : "s");
    const std::string what = "settings file \"" + path_ + "\" is larger than " +
                             std::to_string(kMaxFileBytes / 1024) +
                             " KB, far above any real one; read only that far (" + kept + ")";
    // A link, not a copy: the huge file is not written again. Never over an older copy.
    std::string why = "there are " + std::to_string(kMaxDamagedCopies) + " copies already";
    for (int n = 1; n <= kMaxDamagedCopies; ++n) {
        const std::string aside = damagedCopyName(n);
        // link fails when the name is taken, where a rename would replace the older copy. The old
        // name is removed only once the new one exists, so the data has a name throughout, and the
        // next flush can then make a small new file.
        if (::link(target_.c_str(), aside.c_str()) == 0) {
            ::unlink(target_.c_str());
            logLine(what + " and moved it aside as \"" + aside + "\"");
            return;
        }
        if (errno != EEXIST) {
            why = std::strerror(errno);
            break;
        }
    }
    refuse("is larger than " + std::to_string(kMaxFileBytes / 1024) + " KB and cannot be moved aside (" +
           why + "); read only that far (" + kept + ")");
}

void Settings::open(const std::string& path) {
    path_ = path;
    target_ = path;
    readOnly_ = false;
    values_.clear();
    // An empty path means settings in memory only: nothing is read, and flush reports success
    // without writing.
    if (path_.empty() || !resolveTarget()) return;
    // Temporaries are written beside the target, not beside a link to it, so they are looked for
    // there, even when the settings file itself is missing.
    FileUtils::removeStaleTemporaries(target_);
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(target_, ec))) return;
    std::string error;
    bool cut = false;
    std::optional<std::string> text = FileUtils::readRegularFile(target_, error, kMaxFileBytes, &cut);
    if (!text) {
        refuse("cannot be read (" + error + ")");
        return;
    }
    if (cut) {
        // The last line read is likely cut short: only whole lines count.
        const size_t end = text->find_last_of("\r\n");
        // A cut line could still parse: "int a=12345" stopped after "int a=12" would quietly give
        // 12. Without any line end, nothing is kept.
        text->resize(end == std::string::npos ? 0 : end + 1);
        (void)read(*text, values_);
        moveOversizeFileAside();
        return;
    }
    const ReadReport report = read(*text, values_);
    if (!report.clean()) keepDamagedCopy(report, *text);
}

bool Settings::getBool(const std::string& key, bool fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // A value stored as the other type is converted, not replaced by the fallback: an int 5 reads
    // as true here, and a stored true reads as 1 in getInt.
    if (const bool* b = std::get_if<bool>(&it->second)) return *b;
    return std::get<int32_t>(it->second) != 0;
}

int32_t Settings::getInt(const std::string& key, int32_t fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const int32_t* n = std::get_if<int32_t>(&it->second)) return *n;
    return std::get<bool>(it->second) ? 1 : 0;
}

void Settings::setBool(const std::string& key, bool value) {
    // A key that could not be read back from the file is silently ignored. The change stays in
    // memory until flush.
    if (validKey(key)) values_[key] = value;
}
void Settings::setInt(const std::string& key, int32_t value) {
    if (validKey(key)) values_[key] = value;
}

bool Settings::flush() {
    if (path_.empty()) return true;
    // Said once at open: a file we could not read is never replaced.
    if (readOnly_) return false;
    std::string why;
    // Uses the resolved target because the atomic writer refuses to replace a link.
    if (FileUtils::writeFileAtomically(target_, serialize(), &why)) {
        // Runs only after a successful write, and may be left unset.
        if (afterFlush) afterFlush();
        return true;
    }
    logLine("cannot write settings file \"" + path_ + "\": " + why + "; the previous file is kept");
    return false;
}

} // namespace eng
