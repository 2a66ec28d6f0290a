#pragma once
// The persistent key-value store: booleans and integers in one small text file in the writable
// folder, one key a line. An absent key reads false or 0. Every flush replaces the file
// atomically, so a failed or killed write leaves the previous file whole.
//
// Reading never loses what can be kept: a bad line is dropped on its own (the other keys stay),
// and a copy of the damaged file is kept as "<file>.corrupt" for a person to look at: always a
// new file (".corrupt-2", ".corrupt-3" when the name is taken, never through a link), never over
// an older copy, at most kMaxDamagedCopies of them. A file larger than kMaxFileBytes is read only
// that far and moved aside under the same names, so a huge file costs one launch and no copy. A
// settings path that cannot be read (a folder, a pipe, no permission) is never written over: the
// run keeps its settings in memory only and says so once. A link is read and written through to
// its target.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace eng {

class Settings {
  public:
    using Value = std::variant<bool, int32_t>;
    // A real file holds four keys in under a hundred bytes.
    static constexpr size_t kMaxFileBytes = 256 * 1024;
    static constexpr int kMaxDamagedCopies = 3;

    // Binds the store to a file and reads it. An empty path keeps everything in memory.
    void open(const std::string& path);
    [[nodiscard]] const std::string& path() const { return path_; }
    // Where the values are really read from and written to (a link's target, else path()).
    [[nodiscard]] const std::string& filePath() const { return target_; }
    // False when the file could not be read at open: flushes then leave it untouched.
    [[nodiscard]] bool writable() const { return !readOnly_; }

    [[nodiscard]] bool getBool(const std::string& key, bool fallback = false) const;
    [[nodiscard]] int32_t getInt(const std::string& key, int32_t fallback = 0) const;
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int32_t value);
    // Writes the file; false when the write failed or the file is not ours to write (the old file
    // is then still there).
    bool flush();
    // Called after every flush that wrote the file: where the file system is only a copy of the
    // real storage (a browser's), this sends it on.
    std::function<void()> afterFlush;

    [[nodiscard]] const std::map<std::string, Value>& entries() const { return values_; }
    [[nodiscard]] bool has(const std::string& key) const { return values_.count(key) != 0; }

    // The text form, and its reader. The reader keeps every good line in `out` (a later line
    // wins over an earlier one with the same key) and counts the rest.
    struct ReadReport {
        bool header = false; // the first line is the format's header
        int badLines = 0;
        int firstBadLine = 0; // 1-based; 0 when every line is good
        [[nodiscard]] bool clean() const { return header && badLines == 0; }
    };
    [[nodiscard]] std::string serialize() const;
    static ReadReport read(const std::string& text, std::map<std::string, Value>& out);
    // True when the whole text is good; `out` gets the good keys either way.
    static bool parse(const std::string& text, std::map<std::string, Value>& out) {
        return read(text, out).clean();
    }

  private:
    // Decides where reads and writes go; false (logged) when the path is no file of ours.
    bool resolveTarget();
    void keepDamagedCopy(const ReadReport& report, const std::string& text);
    void moveOversizeFileAside();
    // "<file>.corrupt", then "-2", "-3".
    [[nodiscard]] std::string damagedCopyName(int n) const;
    void refuse(const std::string& why);

    std::string path_;
    std::string target_;
    bool readOnly_ = false;
    std::map<std::string, Value> values_;
};

} // namespace eng
