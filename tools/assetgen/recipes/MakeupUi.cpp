// The makeup scene's own interface pictures: the nine category buttons (a glossy badge with the
// cosmetic that category stands for) and the tall frame behind an item list.

#include "Recipes.h"

#include <cmath>
#include <stdexcept>

namespace ag {
namespace {

// Draws round category badges and a tall list panel with cairo. Each pictogram lays down its
// shapes back to front in one fixed 100-unit box, so later shapes cover earlier ones;
// categoryButton picks a pictogram by name and fits that box onto the badge with a translate and a
// scale. The panel works directly in pixels. Both entry points read their settings from the Pic
// they are given and are handed out through the table at the end. Stroking empties the cairo path,
// so an outline that needs two strokes is built twice.
void line(cairo_t* cr, Rgba c, double w) {
    setColor(cr, c);
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Pictograms in a 100 x 100 box, y down, centred at (50, 50).
void hairIcon(cairo_t* cr) {
    cairo_move_to(cr, 50, 14);
    cairo_curve_to(cr, 80, 14, 86, 40, 84, 60);
    cairo_curve_to(cr, 83, 74, 88, 82, 90, 86);
    cairo_line_to(cr, 10, 86);
    cairo_curve_to(cr, 12, 82, 17, 74, 16, 60);
    cairo_curve_to(cr, 14, 40, 20, 14, 50, 14);
    cairo_close_path(cr);
    paint(cr, hex("#F5C95C"), 3);
    ellipsePath(cr, 50, 56, 22, 26);
    paint(cr, hex("#FCE3D2"), 2.5);
    // The fringe comes after the face because it has to overlap the forehead; painted earlier, the
    // face ellipse would cover it.
    cairo_move_to(cr, 27, 48);
    cairo_curve_to(cr, 36, 28, 62, 26, 74, 46);
    cairo_curve_to(cr, 60, 38, 44, 38, 27, 48);
    paint(cr, hex("#F5C95C"), 2);
    // The two triangles share the knot point (72, 24) and open out to x 58 and x 86, which
    // together make a bow.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 72, 24);
        cairo_line_to(cr, 72 + side * 14, 16);
        cairo_line_to(cr, 72 + side * 14, 32);
        cairo_close_path(cr);
        paint(cr, pal::rose, 2);
    }
    gloss(cr, 36, 24, 8, 3, 0.6);
}

void eyeIcon(cairo_t* cr) {
    cairo_move_to(cr, 12, 52);
    cairo_curve_to(cr, 30, 24, 70, 24, 88, 52);
    cairo_curve_to(cr, 70, 76, 30, 76, 12, 52);
    cairo_close_path(cr);
    paint(cr, pal::white, 3);
    cairo_arc(cr, 50, 52, 17, 0, 2 * M_PI);
    paint(cr, hex("#4FA8E8"), 2.5);
    cairo_arc(cr, 50, 52, 7, 0, 2 * M_PI);
    paintFlat(cr, hex("#231820"));
    cairo_arc(cr, 44, 46, 4, 0, 2 * M_PI);
    paintFlat(cr, pal::white);
    // Five lashes fan out from the middle one: lash 0 runs from (22, 40) to (16, 28), lash 2
    // straight up from (50, 30) to (50, 22). They gather in one path and are stroked together
    // after the loop.
    for (int i = 0; i < 5; ++i) {
        const double x = 22 + i * 14;
        cairo_move_to(cr, x, 34 - (i == 2 ? 4 : 0) + std::abs(i - 2) * 3);
        cairo_line_to(cr, x + (i - 2) * 3, 22 + std::abs(i - 2) * 3);
    }
    line(cr, pal::ink, 3);
}

void earringIcon(cairo_t* cr) {
    for (double x : {32.0, 68.0}) {
        cairo_arc(cr, x, 22, 6, 0, 2 * M_PI);
        paint(cr, pal::gold, 2);
        cairo_move_to(cr, x, 28);
        cairo_line_to(cr, x, 44);
        line(cr, darker(pal::gold, 0.8), 3);
        heartPath(cr, x, 62, 34);
        paint(cr, x < 50 ? hex("#FF7FA8") : pal::lavender, 2.5);
        gloss(cr, x - 6, 56, 4, 3, 0.7);
    }
}

void linerIcon(cairo_t* cr) {
    // A liner pencil over a winged lash line.
    cairo_move_to(cr, 14, 74);
    cairo_curve_to(cr, 34, 58, 62, 58, 80, 66);
    cairo_line_to(cr, 90, 58);
    line(cr, pal::ink, 6);
    for (int i = 0; i < 4; ++i) {
        const double x = 34 + i * 14;
        cairo_move_to(cr, x, 63);
        cairo_line_to(cr, x + 6, 52);
    }
    line(cr, pal::ink, 3);
    // The pencil is built lying along the x axis and turned as a whole. With y down, -0.6 radians
    // (about 34 degrees) lifts its tip to roughly (82, 15). The restore keeps the turn from
    // reaching later drawing.
    cairo_save(cr);
    cairo_translate(cr, 54, 34);
    cairo_rotate(cr, -0.6);
    roundedRect(cr, -30, -7, 50, 14, 4);
    paint(cr, hex("#7A3FA8"), 2.5);
    cairo_move_to(cr, 20, -7);
    cairo_line_to(cr, 34, 0);
    cairo_line_to(cr, 20, 7);
    cairo_close_path(cr);
    paint(cr, hex("#F2D6B0"), 2);
    cairo_arc(cr, 32, 0, 2.5, 0, 2 * M_PI);
    paintFlat(cr, pal::ink);
    cairo_restore(cr);
}

void paletteIcon(cairo_t* cr) {
    roundedRect(cr, 12, 22, 76, 56, 12);
    paint(cr, pal::white, 3);
    const char* pans[] = {"#F28DB2", "#A98AE8", "#6DBCEB", "#F2C14E"};
    // i % 2 picks the column and i / 2 the row, so pan 3 lands at (69, 62). The gloss sits 3 units
    // up and left of each pan's centre.
    for (int i = 0; i < 4; ++i) {
        cairo_arc(cr, 31 + (i % 2) * 38, 38 + (i / 2) * 24, 10, 0, 2 * M_PI);
        paint(cr, hex(pans[i]), 2);
        gloss(cr, 28 + (i % 2) * 38, 35 + (i / 2) * 24, 4, 2, 0.6);
    }
}

void blushIcon(cairo_t* cr) {
    cairo_arc(cr, 42, 58, 28, 0, 2 * M_PI);
    paint(cr, hex("#F3E1EA"), 3);
    cairo_arc(cr, 42, 58, 20, 0, 2 * M_PI);
    paint(cr, hex("#F58FB0"), 2);
    heartPath(cr, 42, 58, 18);
    paintFlat(cr, alpha(pal::white, 0.6));
    // A fluffy brush leaning on it.
    cairo_move_to(cr, 60, 58);
    cairo_line_to(cr, 86, 18);
    // The handle is stroked 10 wide in dark gold, then 6 wide in plain gold over the same line,
    // which leaves a 2-unit dark rim on each side.
    line(cr, darker(pal::gold, 0.75), 10);
    cairo_move_to(cr, 60, 58);
    cairo_line_to(cr, 86, 18);
    line(cr, pal::gold, 6);
    ellipsePath(cr, 88, 14, 11, 9);
    paint(cr, hex("#FFD1DF"), 2);
}

void browIcon(cairo_t* cr) {
    cairo_move_to(cr, 12, 52);
    cairo_curve_to(cr, 30, 30, 62, 26, 88, 44);
    cairo_curve_to(cr, 62, 38, 32, 42, 12, 58);
    cairo_close_path(cr);
    paint(cr, hex("#8A5A3A"), 2.5);
    cairo_move_to(cr, 22, 82);
    cairo_curve_to(cr, 36, 70, 64, 70, 78, 82);
    line(cr, pal::ink, 4);
    starPath(cr, 82, 24, 9, 3, 4);
    paintFlat(cr, pal::gold);
}

void lipstickIcon(cairo_t* cr) {
    roundedRect(cr, 34, 56, 32, 34, 5);
    paint(cr, pal::gold, 2.5);
    roundedRect(cr, 38, 40, 24, 18, 3);
    paint(cr, lighter(pal::gold, 0.4), 2);
    // The lipstick starts at y 42, 2 units below the top of the collar drawn before it, so no gap
    // can show between the two.
    cairo_move_to(cr, 40, 42);
    cairo_line_to(cr, 40, 22);
    cairo_curve_to(cr, 40, 14, 48, 10, 60, 10);
    cairo_line_to(cr, 60, 42);
    cairo_close_path(cr);
    paint(cr, hex("#E0314B"), 2.5);
    gloss(cr, 46, 26, 3, 9, 0.55);
}

void necklaceIcon(cairo_t* cr) {
    for (int i = 0; i < 11; ++i) {
        // The angle runs from 18 to 162 degrees, so the beads hang in an open curve: bead 0 is
        // near (16, 32), bead 5 at the bottom (50, 60), just above the heart.
        const double a = M_PI * (0.1 + 0.8 * i / 10.0);
        cairo_arc(cr, 50 - 36 * std::cos(a), 20 + 40 * std::sin(a), 5.5, 0, 2 * M_PI);
        paint(cr, pal::pearl, 1.5);
    }
    heartPath(cr, 50, 74, 30);
    paint(cr, pal::rose, 2.5);
    gloss(cr, 44, 68, 4, 3, 0.7);
}

void categoryButton(Pic& p) {
    cairo_t* cr = p.cr;
    const Rgba c = p.p.color("color", pal::blush);
    // The 4-pixel margin leaves room for the shadow, which is 3 pixels lower than the badge: at
    // 100 x 100, r is 46 and the shadow ends at y 99.
    const double cx = p.w / 2.0, cy = p.h / 2.0, r = std::min(p.w, p.h) / 2.0 - 4;
    cairo_arc(cr, cx, cy + 3, r, 0, 2 * M_PI);
    paintFlat(cr, alpha(darker(c, 0.45), 0.3));
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    paintFlat(cr, pal::white);
    // Being 5 pixels smaller than the white disc, the coloured one leaves a white ring around
    // itself.
    cairo_arc(cr, cx, cy, r - 5, 0, 2 * M_PI);
    paintGradient(cr, lighter(c, 0.6), lighter(c, 0.15), cy - r, cy + r, 2.5);
    cairo_save(cr);
    cairo_translate(cr, cx - r * 0.72, cy - r * 0.72);
    // Fits the 100-unit box into a square of side 1.44 r centred on the badge. With r = 46 the
    // scale is 0.66, so pen widths set in line() shrink too: 3 units become about 2 pixels.
    cairo_scale(cr, r * 1.44 / 100, r * 1.44 / 100);
    // A name that matches no branch throws, so a mistyped recipe stops instead of giving a badge
    // without a picture.
    const std::string icon = p.p.str("icon");
    if (icon == "hair")
        hairIcon(cr);
    else if (icon == "eye")
        eyeIcon(cr);
    else if (icon == "earrings")
        earringIcon(cr);
    else if (icon == "liner")
        linerIcon(cr);
    else if (icon == "palette")
        paletteIcon(cr);
    else if (icon == "blush")
        blushIcon(cr);
    else if (icon == "brow")
        browIcon(cr);
    else if (icon == "lipstick")
        lipstickIcon(cr);
    else if (icon == "necklace")
        necklaceIcon(cr);
    else
        throw std::runtime_error("no makeup icon called " + icon);
    // Back to pixels, since the gloss is placed from cx, cy and r.
    cairo_restore(cr);
    gloss(cr, cx - r * 0.3, cy - r * 0.62, r * 0.34, r * 0.12, 0.45);
}

// A tall shelf behind an item list that enters from the right edge: rounded on the left, with a
// lighter track where the item buttons sit (track= x centre, top and bottom in pixels, y down).
void itemColumn(Pic& p) {
    cairo_t* cr = p.cr;
    const Rgba c = p.p.color("color", pal::lavender);
    const auto [y0, y1] = p.p.pair("track", {20, p.h - 20.0});
    const double tx = p.p.num("trackx", p.w / 2.0);
    // The box runs 46 pixels past the right edge. With a corner radius of 44 its right corners
    // begin 2 pixels outside the picture, so that side looks cut straight.
    roundedRect(cr, 6, 6, p.w + 40, p.h - 12, 44);
    paintGradient(cr, lighter(c, 0.45), c, 0, p.h, 5);
    // Lace scallops down the left edge.
    for (double y = 40; y < p.h - 30; y += 34) {
        // With y down, these angles sweep through the left side, giving half discs that reach out
        // to x 1.
        cairo_arc(cr, 12, y, 11, M_PI / 2, 3 * M_PI / 2);
        paintFlat(cr, alpha(pal::white, 0.85));
    }
    roundedRect(cr, tx - 60, y0 - 6, 120, y1 - y0 + 12, 34);
    paint(cr, alpha(pal::white, 0.5), 0);
    // Before its items slide in the track is on show: a quiet column of hearts and sparkles, so
    // it reads as a decorated shelf rather than an empty box.
    for (double y = y0 + 50, i = 0; y < y1 - 30; y += 64, ++i) {
        if (static_cast<int>(i) % 2 == 0)
            heartPath(cr, tx, y, 26);
        else
            starPath(cr, tx, y, 13, 5, 4);
        paintFlat(cr, alpha(pal::white, 0.7));
    }
    setColor(cr, alpha(darker(c, 0.9), 0.35));
    cairo_set_line_width(cr, 3);
    // Shelf lines use the same step of 64 as the motifs but start 32 higher, so each motif sits
    // midway between two line positions. Change both steps together.
    for (double y = y0 + 18; y < y1; y += 64) {
        cairo_move_to(cr, tx - 40, y);
        cairo_line_to(cr, tx + 40, y);
    }
    cairo_stroke(cr);
    Rng rng(71);
    for (int i = 0; i < 14; ++i) {
        // The scatter fills the strip right of the track, so tx must stay below p.w - 74. x is
        // drawn before y; swapping them would rearrange the hearts.
        const double x = rng.range(tx + 66, p.w - 8), y = rng.range(30, p.h - 30);
        heartPath(cr, x, y, rng.range(10, 18));
        paintFlat(cr, alpha(pal::white, 0.6));
    }
    gloss(cr, tx - 24, y0 + 40, 14, 28, 0.25);
}

// The drawing functions are local to this source file, so a recipe has to be listed here to be
// reachable by name.
const Recipes kMakeupUi{
    {"makeup.category", categoryButton},
    {"panel.itemcolumn", itemColumn},
};

} // namespace
} // namespace ag
