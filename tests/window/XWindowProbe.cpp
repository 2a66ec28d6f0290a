// Looks at and clicks into the game's real X window from outside, as a player's desktop would:
// the window is found by its title, resized through the X server, read back with XGetImage and
// clicked with the pointer moved there. The checks know where a letterboxed frame must sit.
//
//   xwindow-probe resize TITLE W H         resize the window, wait until the server did
//   xwindow-probe grab TITLE FILE          the window's pixels as a binary PPM
//   xwindow-probe letterbox FILE FW FH     the picture shows an FWxFH frame letterboxed: plain
//                                          bars, the frame's edges where they must be
//   xwindow-probe tap TITLE FW FH X Y      click the window where frame pixel X,Y is seen
//   xwindow-probe changed A B FW FH [X Y W H]
//                                          the share of frame pixels that differ, in percent
//                                          (of the whole frame, or of that part of it)
//   xwindow-probe close TITLE              ask the window to close, as its close button does
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    [[nodiscard]] const unsigned char* at(int x, int y) const {
        return &rgb[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3];
    }
};

struct Box {
    double x, y, w, h;
};

// Where an fw x fh frame sits in a window, as large as fits, centred.
Box letterbox(int fw, int fh, int ww, int wh) {
    const double s = std::min(static_cast<double>(ww) / fw, static_cast<double>(wh) / fh);
    return {(ww - fw * s) / 2, (wh - fh * s) / 2, fw * s, fh * s};
}

// A window can go while the tree is walked (SDL opens and closes one of its own while it
// starts): asking after it then fails with BadWindow, which Xlib's default handler turns into
// an exit. The walk takes such a window for one without the title; every other error is fatal.
int toleratingVanishedWindows(Display* d, XErrorEvent* e) {
    if (e->error_code == BadWindow) return 0;
    char text[256] = {};
    XGetErrorText(d, e->error_code, text, sizeof text);
    std::fprintf(stderr, "X error: %s (request %d)\n", text, static_cast<int>(e->request_code));
    std::exit(1);
}

Window findByTitle(Display* d, Window w, const std::string& title) {
    char* name = nullptr;
    if (XFetchName(d, w, &name) && name) {
        const bool same = title == name;
        XFree(name);
        if (same) return w;
    }
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(d, w, &root, &parent, &children, &n)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < n && !found; ++i)
        found = findByTitle(d, children[i], title);
    if (children) XFree(children);
    return found;
}

// The window with this title, waiting up to 60 s for it to be shown.
Window waitFor(Display* d, const std::string& title) {
    for (int i = 0; i < 600; ++i) {
        if (Window w = findByTitle(d, DefaultRootWindow(d), title)) {
            XWindowAttributes a{};
            if (XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable) return w;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::fprintf(stderr, "no window titled \"%s\" showed\n", title.c_str());
    std::exit(1);
}

bool readPpm(const std::string& path, Picture& p) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int max = 0;
    in >> magic >> p.width >> p.height >> max;
    in.get();
    if (magic != "P6" || p.width <= 0 || p.height <= 0 || max != 255) return false;
    p.rgb.resize(static_cast<size_t>(p.width) * static_cast<size_t>(p.height) * 3);
    in.read(reinterpret_cast<char*>(p.rgb.data()), static_cast<std::streamsize>(p.rgb.size()));
    return static_cast<bool>(in);
}

bool same(const unsigned char* a, const unsigned char* b, int tolerance = 8) {
    for (int k = 0; k < 3; ++k)
        if (std::abs(a[k] - b[k]) > tolerance) return false;
    return true;
}

int resize(Display* d, const std::string& title, int w, int h) {
    const Window win = waitFor(d, title);
    XResizeWindow(d, win, static_cast<unsigned>(w), static_cast<unsigned>(h));
    XSync(d, False);
    for (int i = 0; i < 100; ++i) {
        XWindowAttributes a{};
        XGetWindowAttributes(d, win, &a);
        if (a.width == w && a.height == h) return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::fprintf(stderr, "the window did not take the size %dx%d\n", w, h);
    return 1;
}

int grab(Display* d, const std::string& title, const std::string& file) {
    const Window win = waitFor(d, title);
    XWindowAttributes a{};
    XGetWindowAttributes(d, win, &a);
    XImage* image = XGetImage(d, win, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height),
                              AllPlanes, ZPixmap);
    if (!image) {
        std::fprintf(stderr, "cannot read the window's pixels\n");
        return 1;
    }
    std::ofstream out(file, std::ios::binary);
    out << "P6\n" << a.width << " " << a.height << "\n255\n";
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const unsigned long px = XGetPixel(image, x, y);
            const char rgb[3] = {static_cast<char>((px >> 16) & 0xff), static_cast<char>((px >> 8) & 0xff),
                                 static_cast<char>(px & 0xff)};
            out.write(rgb, 3);
        }
    XDestroyImage(image);
    return out ? 0 : 1;
}

int checkLetterbox(const std::string& file, int fw, int fh) {
    Picture p;
    if (!readPpm(file, p)) {
        std::fprintf(stderr, "cannot read %s\n", file.c_str());
        return 1;
    }
    const Box b = letterbox(fw, fh, p.width, p.height);
    // The bars: one plain colour, up to a pixel from the frame's edge.
    const unsigned char* bar = nullptr;
    long barPixels = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const bool outside = x < b.x - 1 || x > b.x + b.w || y < b.y - 1 || y > b.y + b.h;
            if (!outside) continue;
            if (!bar) bar = p.at(x, y);
            if (!same(p.at(x, y), bar)) {
                std::fprintf(stderr, "the bar is not plain at %d,%d\n", x, y);
                return 1;
            }
            ++barPixels;
        }
    if (!bar) {
        std::fprintf(stderr, "no bars: the frame fills the window\n");
        return 1;
    }
    // The frame's own edges: the outermost rows and columns that differ from the bar.
    int left = p.width, right = -1, top = p.height, bottom = -1;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (!same(p.at(x, y), bar)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    std::printf("window %dx%d: frame seen at %d,%d to %d,%d, expected %.0f,%.0f to %.0f,%.0f; bars plain "
                "(%ld pixels of #%02x%02x%02x)\n",
                p.width, p.height, left, top, right, bottom, b.x, b.y, b.x + b.w - 1, b.y + b.h - 1,
                barPixels, bar[0], bar[1], bar[2]);
    const double slack = 2;
    if (std::abs(left - b.x) > slack || std::abs(right - (b.x + b.w - 1)) > slack ||
        std::abs(top - b.y) > slack || std::abs(bottom - (b.y + b.h - 1)) > slack) {
        std::fprintf(stderr, "the frame is not where the letterbox puts it\n");
        return 1;
    }
    return 0;
}

int tap(Display* d, const std::string& title, int fw, int fh, double fx, double fy) {
    const Window win = waitFor(d, title);
    XWindowAttributes a{};
    XGetWindowAttributes(d, win, &a);
    const Box b = letterbox(fw, fh, a.width, a.height);
    const int x = static_cast<int>(std::lround(b.x + fx * b.w / fw));
    const int y = static_cast<int>(std::lround(b.y + fy * b.h / fh));
    // The real pointer goes there first (the window sees it enter and move), then the button.
    XWarpPointer(d, None, win, 0, 0, 0, 0, x, y);
    XSync(d, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (const int type : {ButtonPress, ButtonRelease}) {
        XEvent e{};
        e.xbutton.type = type;
        e.xbutton.display = d;
        e.xbutton.window = win;
        e.xbutton.root = DefaultRootWindow(d);
        e.xbutton.x = x;
        e.xbutton.y = y;
        e.xbutton.x_root = a.x + x;
        e.xbutton.y_root = a.y + y;
        e.xbutton.button = Button1;
        e.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
        e.xbutton.same_screen = True;
        e.xbutton.time = CurrentTime;
        XSendEvent(d, win, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &e);
        XSync(d, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
    }
    std::printf("clicked %d,%d in the window: frame pixel %.0f,%.0f\n", x, y, fx, fy);
    return 0;
}

int changed(const std::string& fileA, const std::string& fileB, int fw, int fh, Box part) {
    Picture a, b;
    if (!readPpm(fileA, a) || !readPpm(fileB, b) || a.width != b.width || a.height != b.height) {
        std::fprintf(stderr, "cannot compare %s and %s\n", fileA.c_str(), fileB.c_str());
        return 1;
    }
    const Box frame = letterbox(fw, fh, a.width, a.height);
    const double s = frame.w / fw;
    const Box box{frame.x + part.x * s, frame.y + part.y * s, part.w * s, part.h * s};
    long differ = 0, all = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.h); ++y)
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.w); ++x) {
            ++all;
            if (!same(a.at(x, y), b.at(x, y), 24)) ++differ;
        }
    std::printf("%ld\n", all ? differ * 100 / all : 0);
    return 0;
}

int closeWindow(Display* d, const std::string& title) {
    const Window win = waitFor(d, title);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = win;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, win, False, NoEventMask, &e);
    XSync(d, False);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> a(argv + 1, argv + argc);
    auto needs = [&](size_t n) {
        if (a.size() == n) return true;
        std::fprintf(stderr, "usage: see the top of XWindowProbe.cpp\n");
        std::exit(2);
    };
    if (a.empty()) needs(1);
    if (a[0] == "letterbox" && needs(4)) return checkLetterbox(a[1], std::stoi(a[2]), std::stoi(a[3]));
    if (a[0] == "changed" && a.size() == 5)
        return changed(a[1], a[2], std::stoi(a[3]), std::stoi(a[4]),
                       {0, 0, static_cast<double>(std::stoi(a[3])), static_cast<double>(std::stoi(a[4]))});
    if (a[0] == "changed" && needs(9))
        return changed(a[1], a[2], std::stoi(a[3]), std::stoi(a[4]),
                       {std::stod(a[5]), std::stod(a[6]), std::stod(a[7]), std::stod(a[8])});
    Display* d = XOpenDisplay(nullptr);
    XSetErrorHandler(toleratingVanishedWindows);
    if (!d) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    int status = 2;
    if (a[0] == "resize" && needs(4))
        status = resize(d, a[1], std::stoi(a[2]), std::stoi(a[3]));
    else if (a[0] == "grab" && needs(3))
        status = grab(d, a[1], a[2]);
    else if (a[0] == "tap" && needs(6))
        status = tap(d, a[1], std::stoi(a[2]), std::stoi(a[3]), std::stod(a[4]), std::stod(a[5]));
    else if (a[0] == "close" && needs(2))
        status = closeWindow(d, a[1]);
    else
        needs(0);
    XCloseDisplay(d);
    return status;
}
