/*
 * Loads Mesa's libraries and software driver with RTLD_NODELETE when the address sanitizer is on,
 * so that they stay mapped until exit.
 */
#include "engine/platform/LeakCheckSupport.h"

#include <dlfcn.h>
#include <filesystem>

namespace eng {

void pinGlDriverForLeakChecks() {
#if defined(__SANITIZE_ADDRESS__)
    for (const char* lib : {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "libglapi.so.0"})
        dlopen(lib, RTLD_LAZY | RTLD_NODELETE);
    // With an error code, exists reports a failed lookup as false instead of throwing.
    std::error_code ec;
    for (const char* dir :
         {"/usr/lib/x86_64-linux-gnu/dri", "/usr/lib/aarch64-linux-gnu/dri", "/usr/lib/dri"}) {
        const std::filesystem::path driver = std::filesystem::path(dir) / "swrast_dri.so";
        if (std::filesystem::exists(driver, ec)) dlopen(driver.c_str(), RTLD_LAZY | RTLD_NODELETE);
    }
#endif
}

} // namespace eng
