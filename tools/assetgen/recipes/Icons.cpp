/*
 * Draws small pictograms, picked by name, into a cairo context. Each branch builds a path around a
 * centre point and either fills it through paintFlat or runs a round pen along it through stroke.
 * Later shapes paint over earlier ones, so the order of calls inside a branch decides what stays
 * visible. Some details keep fixed colours whatever colour the caller passes.
 */
#include "Icons.h"

#include <cmath>
#include <stdexcept>

namespace ag {
namespace {

// Strokes the current path and consumes it, since cairo_stroke clears the path, so the next shape
// starts with no current point. Round caps and joins reach half of w past the end points. Colour,
// width, cap and join stay set in cr afterwards.
void stroke(cairo_t* cr, Rgba c, double w) {
    setColor(cr, c);
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

} // namespace

// Coordinates are hundredths of s measured from (cx, cy): with s = 200, u is 2 and an offset of 34
// * u lands 68 units from the centre. Names match exactly, including case. Strokes can reach
// slightly past the listed coordinates because of their width.
void drawIcon(cairo_t* cr, const std::string& n, double cx, double cy, double s, Rgba c) {
    const double u = s / 100.0;
    // cairo_arc joins a line from any existing current point, so a leftover path would show up in
    // icons that begin with an arc.
    cairo_new_path(cr);
    // Squares of 30u at a 38u pitch leave an 8u gap. The block runs from -34u to 34u on both axes,
    // so it is centred.
    if (n == "menu") {
        // Four squares: the level map.
        for (int i = 0; i < 4; ++i)
            roundedRect(cr, cx - 34 * u + (i % 2) * 38 * u, cy - 34 * u + (i / 2) * 38 * u, 30 * u, 30 * u,
                        7 * u);
        paintFlat(cr, c);
    } else if (n == "next" || n == "play") {
        if (n == "play") {
            cairo_move_to(cr, cx - 22 * u, cy - 34 * u);
            cairo_line_to(cr, cx + 34 * u, cy);
            cairo_line_to(cr, cx - 22 * u, cy + 34 * u);
            cairo_close_path(cr);
            paintFlat(cr, c);
            return;
        }
        // A fat arrow, symmetric top to bottom, so it reads the same mirrored.
        cairo_move_to(cr, cx - 36 * u, cy - 13 * u);
        cairo_line_to(cr, cx + 2 * u, cy - 13 * u);
        cairo_line_to(cr, cx + 2 * u, cy - 32 * u);
        cairo_line_to(cr, cx + 38 * u, cy);
        cairo_line_to(cr, cx + 2 * u, cy + 32 * u);
        cairo_line_to(cr, cx + 2 * u, cy + 13 * u);
        cairo_line_to(cr, cx - 36 * u, cy + 13 * u);
        cairo_close_path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        setColor(cr, c);
        // Keeps the path so the 6u stroke can follow the same outline, rounding the corners and
        // growing the arrow by 3u; the tip at 38u ends at 41u.
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 6 * u);
        cairo_stroke(cr);
    } else if (n == "home") {
        cairo_move_to(cr, cx, cy - 36 * u);
        cairo_line_to(cr, cx + 38 * u, cy - 2 * u);
        cairo_line_to(cr, cx + 26 * u, cy - 2 * u);
        cairo_line_to(cr, cx + 26 * u, cy + 32 * u);
        cairo_line_to(cr, cx + 8 * u, cy + 32 * u);
        // The doorway is a notch in the outline, 16u wide and open at the bottom, so the
        // background shows through it.
        cairo_line_to(cr, cx + 8 * u, cy + 12 * u);
        cairo_line_to(cr, cx - 8 * u, cy + 12 * u);
        cairo_line_to(cr, cx - 8 * u, cy + 32 * u);
        cairo_line_to(cr, cx - 26 * u, cy + 32 * u);
        cairo_line_to(cr, cx - 26 * u, cy - 2 * u);
        cairo_line_to(cr, cx - 38 * u, cy - 2 * u);
        cairo_close_path(cr);
        paintFlat(cr, c);
    } else if (n == "share") {
        const double pts[3][2] = {{22, -24}, {-22, 0}, {22, 24}};
        cairo_move_to(cr, cx + pts[0][0] * u, cy + pts[0][1] * u);
        cairo_line_to(cr, cx + pts[1][0] * u, cy + pts[1][1] * u);
        cairo_line_to(cr, cx + pts[2][0] * u, cy + pts[2][1] * u);
        stroke(cr, c, 7 * u);
        // Discs go on after the connecting line and cover its ends and its bend.
        for (const auto& p : pts) {
            cairo_arc(cr, cx + p[0] * u, cy + p[1] * u, 12 * u, 0, 2 * M_PI);
            paintFlat(cr, c);
        }
    } else if (n == "sound_on" || n == "sound_off") {
        cairo_move_to(cr, cx - 34 * u, cy - 12 * u);
        cairo_line_to(cr, cx - 18 * u, cy - 12 * u);
        cairo_line_to(cr, cx + 2 * u, cy - 30 * u);
        cairo_line_to(cr, cx + 2 * u, cy + 30 * u);
        cairo_line_to(cr, cx - 18 * u, cy + 12 * u);
        cairo_line_to(cr, cx - 34 * u, cy + 12 * u);
        cairo_close_path(cr);
        paintFlat(cr, c);
        if (n == "sound_on") {
            for (int i = 1; i <= 2; ++i) {
                // Radii come out as 25u and 38u. The angles span about 46 degrees either side of
                // the x axis, opening away from the speaker.
                cairo_arc(cr, cx + 4 * u, cy, (12 + 13 * i) * u, -0.8, 0.8);
                stroke(cr, c, 6 * u);
            }
        } else {
            cairo_move_to(cr, cx + 14 * u, cy - 16 * u);
            cairo_line_to(cr, cx + 40 * u, cy + 16 * u);
            // A new subpath keeps the two diagonals from being linked, while one stroke still
            // paints both.
            cairo_move_to(cr, cx + 40 * u, cy - 16 * u);
            cairo_line_to(cr, cx + 14 * u, cy + 16 * u);
            stroke(cr, hex("#E2455E"), 8 * u);
        }
    } else if (n == "star" || n == "rate") {
        starPath(cr, cx, cy + 2 * u, 40 * u, 17 * u, 5);
        paintFlat(cr, c);
    } else if (n == "more") {
        for (int i = 0; i < 3; ++i) {
            cairo_arc(cr, cx + (i - 1) * 26 * u, cy, 10 * u, 0, 2 * M_PI);
            paintFlat(cr, c);
        }
    } else if (n == "shield") {
        cairo_move_to(cr, cx, cy - 38 * u);
        cairo_curve_to(cr, cx + 18 * u, cy - 28 * u, cx + 32 * u, cy - 28 * u, cx + 34 * u, cy - 26 * u);
        cairo_curve_to(cr, cx + 34 * u, cy + 10 * u, cx + 20 * u, cy + 28 * u, cx, cy + 38 * u);
        // The left half repeats the right half's control points with x negated, in reverse order;
        // change both sides together to keep the shield symmetric.
        cairo_curve_to(cr, cx - 20 * u, cy + 28 * u, cx - 34 * u, cy + 10 * u, cx - 34 * u, cy - 26 * u);
        cairo_curve_to(cr, cx - 32 * u, cy - 28 * u, cx - 18 * u, cy - 28 * u, cx, cy - 38 * u);
        cairo_close_path(cr);
        paintFlat(cr, c);
        cairo_move_to(cr, cx - 14 * u, cy);
        cairo_line_to(cr, cx - 3 * u, cy + 11 * u);
        cairo_line_to(cr, cx + 16 * u, cy - 12 * u);
        stroke(cr, hex("#7FB8E0"), 7 * u);
    } else if (n == "check") {
        cairo_move_to(cr, cx - 30 * u, cy);
        cairo_line_to(cr, cx - 8 * u, cy + 22 * u);
        cairo_line_to(cr, cx + 32 * u, cy - 22 * u);
        stroke(cr, c, 13 * u);
    } else if (n == "close") {
        cairo_move_to(cr, cx - 22 * u, cy - 22 * u);
        cairo_line_to(cr, cx + 22 * u, cy + 22 * u);
        cairo_move_to(cr, cx + 22 * u, cy - 22 * u);
        cairo_line_to(cr, cx - 22 * u, cy + 22 * u);
        stroke(cr, c, 13 * u);
    } else if (n == "camera") {
        roundedRect(cr, cx - 40 * u, cy - 20 * u, 80 * u, 52 * u, 10 * u);
        // The hump ends at -16u while the body starts at -20u, so they overlap by 4u and leave no
        // gap.
        roundedRect(cr, cx - 16 * u, cy - 30 * u, 32 * u, 14 * u, 4 * u);
        paintFlat(cr, c);
        cairo_arc(cr, cx, cy + 6 * u, 17 * u, 0, 2 * M_PI);
        paintFlat(cr, hex("#7A6A8A"));
        // The smaller disc shares the lens centre and leaves a 7u ring of the first one visible.
        cairo_arc(cr, cx, cy + 6 * u, 10 * u, 0, 2 * M_PI);
        paintFlat(cr, hex("#B8E0F8"));
    } else if (n == "picture") {
        roundedRect(cr, cx - 38 * u, cy - 30 * u, 76 * u, 60 * u, 8 * u);
        paintFlat(cr, c);
        cairo_move_to(cr, cx - 30 * u, cy + 22 * u);
        cairo_line_to(cr, cx - 8 * u, cy - 4 * u);
        cairo_line_to(cr, cx + 6 * u, cy + 10 * u);
        cairo_line_to(cr, cx + 16 * u, cy);
        cairo_line_to(cr, cx + 30 * u, cy + 22 * u);
        cairo_close_path(cr);
        paintFlat(cr, hex("#8CCB9A"));
        cairo_arc(cr, cx + 16 * u, cy - 14 * u, 7 * u, 0, 2 * M_PI);
        paintFlat(cr, pal::gold);
    } else if (n == "heart") {
        heartPath(cr, cx, cy + 2 * u, 78 * u);
        paintFlat(cr, c);
    } else if (n == "lock") {
        // With y pointing down, going from pi to 2 pi passes over the top, so the arc ends on the
        // right and the right leg continues from there. The left leg needs its own subpath, and
        // round caps hide where it meets the arc.
        cairo_arc(cr, cx, cy - 10 * u, 22 * u, M_PI, 2 * M_PI);
        cairo_line_to(cr, cx + 22 * u, cy + 4 * u);
        cairo_move_to(cr, cx - 22 * u, cy + 4 * u);
        cairo_line_to(cr, cx - 22 * u, cy - 10 * u);
        stroke(cr, c, 10 * u);
        // Painted after the shackle because the body starts at cy and covers the leg ends at 4u.
        roundedRect(cr, cx - 32 * u, cy, 64 * u, 44 * u, 8 * u);
        paintFlat(cr, c);
    } else {
        // An unknown or empty name ends here with nothing painted, though the caller's current
        // path has already been dropped.
        throw std::runtime_error("no icon called " + n);
    }
}

} // namespace ag
