// The settings file's reader: any bytes give some good keys, and what it keeps writes back and
// reads again as the same keys.
#include "engine/io/Settings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::map<std::string, eng::Settings::Value> kept;
    (void)eng::Settings::read(text, kept);
    eng::Settings store;
    for (const auto& [key, value] : kept) {
        if (const bool* b = std::get_if<bool>(&value))
            store.setBool(key, *b);
        else
            store.setInt(key, std::get<int32_t>(value));
    }
    std::map<std::string, eng::Settings::Value> again;
    if (!eng::Settings::parse(store.serialize(), again) || again != kept) std::abort();
    return 0;
}
