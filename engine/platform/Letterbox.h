#pragma once
// Where the phone's frame sits in a desktop window of any size: as large as fits, never
// stretched, centred, with bars on the two sides it does not fill. The renderer draws the frame
// there and the window driver maps the pointer back through the same box.

#include "engine/core/Geometry.h"

#include <algorithm>

namespace eng {

struct Letterbox {
    float scale = 1; // window pixels per frame pixel
    Vec2 offset;     // the frame's top-left corner in the window, in window pixels

    static Letterbox fit(Size frame, Size window) {
        Letterbox box;
        if (frame.width <= 0 || frame.height <= 0 || window.width <= 0 || window.height <= 0) return box;
        box.scale = std::min(window.width / frame.width, window.height / frame.height);
        box.offset = {(window.width - frame.width * box.scale) * 0.5f,
                      (window.height - frame.height * box.scale) * 0.5f};
        return box;
    }
    // A window point as a frame point; points on the bars land on the nearest frame edge.
    [[nodiscard]] Vec2 toFrame(Vec2 window, Size frame) const {
        const Vec2 p{(window.x - offset.x) / scale, (window.y - offset.y) / scale};
        return {std::clamp(p.x, 0.0f, frame.width), std::clamp(p.y, 0.0f, frame.height)};
    }
};

// The zoom at which a window of `frame` fits in `usable` (the display's usable area, less room
// for the window's title bar): the largest that fits, never above 1.
inline float FittingZoom(Size frame, Size usable) {
    if (frame.width <= 0 || frame.height <= 0 || usable.width <= 0 || usable.height <= 0) return 1;
    return std::min({1.0f, usable.width / frame.width, usable.height / frame.height});
}

} // namespace eng
