// The settings file's reader, as a launch uses it: whatever the bytes, every key that can be read
// from them (one "bool KEY=true|false" or "int KEY=N" line, whatever the line ends) is still there
// with its value after the store is opened, the first-run defaults are filled in and the store is
// written and opened again. The keys readable in the input are found here on their own terms, not
// by the reader under test.
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "state/StoredSettings.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

using namespace salon;

namespace {

using Values = std::map<std::string, eng::Settings::Value>;

bool isKey(std::string_view k) {
    if (k.empty()) return false;
    for (char c : k) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '=' || c == ' ' || u < 0x20 || u == 0x7f) return false;
    }
    return true;
}

// The last value each readable line gives its key.
Values readableKeys(std::string_view text) {
    Values out;
    while (!text.empty()) {
        const size_t end = text.find_first_of("\r\n");
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const size_t space = line.find(' '), eq = line.find('=');
        if (line.empty() || line[0] == '#' || space == std::string_view::npos ||
            eq == std::string_view::npos || eq < space)
            continue;
        const std::string_view type = line.substr(0, space), key = line.substr(space + 1, eq - space - 1),
                               value = line.substr(eq + 1);
        if (!isKey(key)) continue;
        if (type == "bool" && (value == "true" || value == "false")) out[std::string(key)] = value == "true";
        int32_t n = 0;
        const auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
        if (type == "int" && ec == std::errc{} && p == value.data() + value.size()) out[std::string(key)] = n;
    }
    return out;
}

const std::filesystem::path& folder() {
    static const std::filesystem::path dir = [] {
        // TMPDIR on a memory file system makes the store's syncs free, and the runs many more.
        const char* tmp = std::getenv("TMPDIR");
        std::string name = std::string(tmp && *tmp ? tmp : "/tmp") + "/salon-fuzz-settings-XXXXXX";
        const char* made = mkdtemp(name.data());
        if (!made) std::abort();
        eng::setLogSink([](const std::string&) {});
        return std::filesystem::path(made);
    }();
    return dir;
}

void fail(const std::string& key, const char* how) {
    std::fprintf(stderr, "the key \"%s\" read from the input %s\n", key.c_str(), how);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path& dir = folder();
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        std::filesystem::remove(e.path(), ec);
    const std::string path = (dir / "settings.txt").string();
    std::ofstream(path, std::ios::binary) << text;

    eng::Settings& store = eng::Director::get().getSettings();
    store.open(path);
    WriteFirstRunDefaults();
    if (!store.flush()) std::abort();
    eng::Settings again;
    again.open(path);

    for (const auto& [key, value] : readableKeys(text)) {
        const auto it = again.entries().find(key);
        if (it == again.entries().end()) fail(key, "is lost");
        if (it->second != value) fail(key, "has another value");
    }
    // And what is kept reads back as it was written.
    Values reread;
    if (!eng::Settings::parse(again.serialize(), reread) || reread != again.entries()) std::abort();
    return 0;
}
