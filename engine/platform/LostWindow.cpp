#include "engine/platform/LostWindow.h"

#include <SDL.h>
#include <atomic>
#include <cstring>

#ifdef SALON_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace eng {
namespace {

std::atomic<bool> lost{false};

#ifdef SALON_HAVE_X11
XErrorHandler previous = nullptr;

int onXError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow || error->error_code == BadDrawable) {
        lost = true;
        return 0;
    }
    return previous ? previous(display, error) : 0;
}
#endif

} // namespace

void watchForLostWindow() {
#ifdef SALON_HAVE_X11
    lost = false;
    static bool watching = false;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (watching || !driver || std::strcmp(driver, "x11") != 0) return;
    watching = true;
    previous = XSetErrorHandler(onXError);
#endif
}

bool windowLostFromOutside() {
    return lost;
}

} // namespace eng
