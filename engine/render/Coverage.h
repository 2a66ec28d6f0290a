#pragma once
// How many pixels a convex polygon covers inside a box: the frame statistics count rasterised
// pixels with it, and the renderer leaves out what covers none.

#include "engine/core/Geometry.h"

namespace eng {

struct PixelBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The area of the convex polygon `corners` (up to 4 points, in order) cut to `box`.
double coveredPixels(const Vec2* corners, int count, const PixelBox& box);

} // namespace eng
