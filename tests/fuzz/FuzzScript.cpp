// The script reader: any text is a script or one error naming its line, with a short printable
// excerpt, and every accepted wait and drag is bounded.
#include "session/Script.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace salon;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ParsedScript parsed = ParseScript(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed.ok()) {
        if (parsed.error.size() > 200) std::abort();
        for (const char c : parsed.error)
            if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) std::abort();
        return 0;
    }
    for (const ScriptCommand& c : parsed.commands) {
        const bool timed = c.kind == ScriptCommand::Kind::Wait || c.kind == ScriptCommand::Kind::Drag;
        if (timed && (c.numbers.back() < 0 || c.numbers.back() > 86400)) std::abort();
    }
    return 0;
}
