#include "engine/io/Settings.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>

namespace eng {
namespace {
constexpr const char* kHeader = "# salon settings v1";

bool validKey(const std::string& k) {
    if (k.empty()) return false;
    for (char c : k)
        if (c == '=' || c == '\n' || c == '\r' || c == ' ' || c == '\t') return false;
    return true;
}
} // namespace

std::string Settings::serialize() const {
    std::ostringstream out;
    out << kHeader << '\n';
    for (const auto& [k, v] : values_) {
        if (const bool* b = std::get_if<bool>(&v))
            out << "bool " << k << '=' << (*b ? "true" : "false") << '\n';
        else
            out << "int " << k << '=' << std::get<int32_t>(v) << '\n';
    }
    return out.str();
}

bool Settings::parse(const std::string& text, std::map<std::string, Value>& out) {
    std::map<std::string, Value> parsed;
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kHeader) return false;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        const auto space = line.find(' ');
        const auto eq = line.find('=');
        if (space == std::string::npos || eq == std::string::npos || eq < space) return false;
        const std::string type = line.substr(0, space);
        const std::string key = line.substr(space + 1, eq - space - 1);
        const std::string value = line.substr(eq + 1);
        if (!validKey(key)) return false;
        if (type == "bool") {
            if (value == "true")
                parsed[key] = true;
            else if (value == "false")
                parsed[key] = false;
            else
                return false;
        } else if (type == "int") {
            int32_t n = 0;
            const auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            if (ec != std::errc{} || p != value.data() + value.size()) return false;
            parsed[key] = n;
        } else {
            return false;
        }
    }
    out = std::move(parsed);
    return true;
}

void Settings::open(const std::string& path) {
    path_ = path;
    values_.clear();
    if (path_.empty()) return;
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) return;
    const auto text = FileUtils::readFile(path_);
    if (text && parse(*text, values_)) return;
    values_.clear();
    // Keep the damaged file for a person to look at; the next flush writes a clean one.
    const std::string aside = path_ + ".corrupt";
    std::filesystem::copy_file(path_, aside, std::filesystem::copy_options::overwrite_existing, ec);
    logLine("settings file \"" + path_ + "\" is " + (text ? "corrupt" : "unreadable") +
            "; starting from empty settings (the old file is kept as \"" + aside + "\")");
}

bool Settings::getBool(const std::string& key, bool fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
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
    if (validKey(key)) values_[key] = value;
}
void Settings::setInt(const std::string& key, int32_t value) {
    if (validKey(key)) values_[key] = value;
}

bool Settings::flush() {
    if (path_.empty()) return true;
    if (FileUtils::writeFileAtomically(path_, serialize())) return true;
    logLine("cannot write settings file \"" + path_ + "\": " + std::strerror(errno) +
            "; the previous file is kept");
    return false;
}

} // namespace eng
