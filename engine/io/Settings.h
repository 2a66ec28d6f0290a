#pragma once
// The persistent key-value store: booleans and integers in one small text file in the writable
// folder. An absent key reads false or 0. Every flush replaces the file atomically, so a failed
// write leaves the previous file whole. A corrupt file is reported in one log line, kept aside
// as "<file>.corrupt" and read as empty.

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace eng {

class Settings {
  public:
    using Value = std::variant<bool, int32_t>;

    // Binds the store to a file and reads it. An empty path keeps everything in memory.
    void open(const std::string& path);
    [[nodiscard]] const std::string& path() const { return path_; }

    [[nodiscard]] bool getBool(const std::string& key, bool fallback = false) const;
    [[nodiscard]] int32_t getInt(const std::string& key, int32_t fallback = 0) const;
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int32_t value);
    // Writes the file; false when the write failed (the old file is then still there).
    bool flush();

    [[nodiscard]] const std::map<std::string, Value>& entries() const { return values_; }
    [[nodiscard]] bool has(const std::string& key) const { return values_.count(key) != 0; }

    // The text form, and its parser (nullopt-like false for anything malformed).
    [[nodiscard]] std::string serialize() const;
    static bool parse(const std::string& text, std::map<std::string, Value>& out);

  private:
    std::string path_;
    std::map<std::string, Value> values_;
};

} // namespace eng
