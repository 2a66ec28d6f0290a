#include "engine/platform/Arrivals.h"

#include <algorithm>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page's loader (host/web/web.js) counts the bytes of every package a group needs; a page
// without it has loaded everything before the game started.
EM_JS(double, salonGroupArrived, (const char* group), {
    if (!Module.glamoretteArrived) return 1;
    return Module.glamoretteArrived(UTF8ToString(group));
});
#endif

namespace eng::arrivals {
namespace {

Source& installed() {
    static Source source;
    return source;
}

float platformProgress([[maybe_unused]] const std::string& group) {
#ifdef __EMSCRIPTEN__
    return static_cast<float>(salonGroupArrived(group.c_str()));
#else
    return 1.0f;
#endif
}

} // namespace

float progress(const std::string& group) {
    const float p = installed() ? installed()(group) : platformProgress(group);
    if (!(p > 0)) return 0; // NaN included
    return std::min(p, 1.0f);
}

void setSource(Source source) {
    installed() = std::move(source);
}

} // namespace eng::arrivals
