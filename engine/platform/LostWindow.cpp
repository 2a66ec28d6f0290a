#include "engine/platform/LostWindow.h"

#include <SDL.h>
#include <atomic>

#ifdef SALON_HAVE_X11
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#endif

namespace eng {
namespace {

std::atomic<bool> lost{false};

#ifdef SALON_HAVE_X11
XErrorHandler previous = nullptr;
Display* watched = nullptr;
// The GL extension's request code on the window's display (0: none).
int glxRequest = 0;

int onXError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow || error->error_code == BadDrawable ||
        (glxRequest != 0 && error->request_code == glxRequest)) {
        lost = true;
        return 0;
    }
    return previous ? previous(display, error) : 0;
}
#endif

} // namespace

void watchForLostWindow(SDL_Window* window) {
    lost = false;
#ifdef SALON_HAVE_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    int event = 0, error = 0;
    if (!XQueryExtension(info.info.x11.display, "GLX", &glxRequest, &event, &error)) glxRequest = 0;
    watched = info.info.x11.display;
    keepWatching();
#else
    (void)window;
#endif
}

void keepWatching() {
#ifdef SALON_HAVE_X11
    if (!watched) return;
    // SDL puts handlers of its own in place now and then; ours goes back on top.
    const XErrorHandler before = XSetErrorHandler(onXError);
    if (before != onXError) previous = before;
#endif
}

void settleLostWindow() {
#ifdef SALON_HAVE_X11
    if (!watched || !lost) return;
    keepWatching();
    // The errors of what was just sent to the lost window arrive now, while they are ours.
    XSync(watched, False);
#endif
}

void stopWatchingLostWindow() {
#ifdef SALON_HAVE_X11
    watched = nullptr;
#endif
}

bool windowLostFromOutside() {
    return lost;
}

} // namespace eng
