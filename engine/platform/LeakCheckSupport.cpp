#include "engine/platform/LeakCheckSupport.h"

#include <dlfcn.h>
#include <filesystem>

#if defined(__SANITIZE_ADDRESS__)
// The leak checker's own list, built into every program that pins the driver, so the program
// exits with the same status in a leak-checked build as in any other, whether or not the caller
// passes tests/lsan.supp. SDL is built without frame pointers: the 48 bytes its SDL_calloc keeps
// after the first picture is drawn report no caller past SDL itself, and only the library's
// name can match them. Our own leaks through new and malloc are still reported.
// Weak, so a program with a list of its own (the JNI tests') keeps it.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() {
    return "leak:libSDL2\n";
}
#endif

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
