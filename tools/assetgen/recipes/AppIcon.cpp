// The desktop icon: a white heart on the game's pink, drawn for its size. At 32 pixels and
// below it is flat and fills the square, since a ring, a gradient or a highlight would be lost
// at that size, and the heart is drawn larger so it still reads.
#include "Recipes.h"

#include <algorithm>

namespace ag {
namespace {

void appIcon(Pic& p) {
    cairo_t* cr = p.cr;
    const Rgba c = p.p.color("color", pal::rose);
    const double size = std::min(p.w, p.h);
    const bool small = size <= 32;
    const double cx = p.w / 2.0, cy = p.h / 2.0;
    const double margin = small ? 0 : size * 0.06;
    const double side = size - 2 * margin;
    const double corner = side * (small ? 0.2 : 0.22);
    roundedRect(cr, cx - side / 2, cy - side / 2, side, side, corner);
    if (small) {
        paintFlat(cr, c);
    } else {
        paintGradient(cr, lighter(c, 0.3), darker(c, 0.88), cy - side / 2, cy + side / 2, 0);
        const double inset = side * 0.045;
        roundedRect(cr, cx - side / 2 + inset, cy - side / 2 + inset, side - 2 * inset, side - 2 * inset,
                    corner - inset);
        setColor(cr, alpha(pal::white, 0.7));
        cairo_set_line_width(cr, side * 0.022);
        cairo_stroke(cr);
    }
    const double heart = side * (small ? 0.74 : 0.56);
    const double hy = cy + side * 0.03;
    if (!small) {
        heartPath(cr, cx, hy + side * 0.025, heart);
        paintFlat(cr, alpha(darker(c, 0.5), 0.35));
    }
    heartPath(cr, cx, hy, heart);
    paintFlat(cr, pal::white);
    if (!small) {
        starPath(cr, cx + side * 0.29, cy - side * 0.28, side * 0.075, side * 0.022, 4);
        paintFlat(cr, pal::white);
    }
}

const Recipes kAppIcon{{"app.icon", appIcon}};

} // namespace
} // namespace ag
