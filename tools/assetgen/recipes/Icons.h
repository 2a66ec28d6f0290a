#pragma once
// White pictograms drawn centred at (cx, cy) within a box of size s (y down).

#include "Draw.h"

#include <string>

namespace ag {

void drawIcon(cairo_t* cr, const std::string& name, double cx, double cy, double s, Rgba color = pal::white);

} // namespace ag
