#pragma once
// The game's entry object, called by the driver (window or headless) at the platform's moments.

#include <cstdint>

namespace eng {

struct SurfaceAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, multisamples = 0;
};

class Application {
  public:
    virtual ~Application() = default;
    // Before the drawing surface exists.
    virtual SurfaceAttributes surfaceAttributes() { return {}; }
    // Launch finished: build the first scene. False aborts the start.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

} // namespace eng
