// Destroys every window titled NAME on the X display, as another program or a window manager may:
// no close request, the window is simply gone. Exit status 0 when one was found.
//   destroy_named_window NAME
#include <X11/Xlib.h>

#include <cstring>

namespace {

bool destroyNamed(Display* display, Window window, const char* name) {
    char* title = nullptr;
    if (XFetchName(display, window, &title) && title) {
        const bool same = std::strcmp(title, name) == 0;
        XFree(title);
        if (same) {
            XDestroyWindow(display, window);
            return true;
        }
    }
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    bool found = false;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count; ++i)
            found = destroyNamed(display, children[i], name) || found;
        if (children) XFree(children);
    }
    return found;
}

} // namespace

int main(int argc, char** argv) {
    Display* display = argc == 2 ? XOpenDisplay(nullptr) : nullptr;
    if (!display) return 2;
    const bool found = destroyNamed(display, DefaultRootWindow(display), argv[1]);
    XSync(display, False);
    XCloseDisplay(display);
    return found ? 0 : 1;
}
