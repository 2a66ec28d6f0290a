// The bath: water halves, the tub and the bath-look hair, drawn for the 640 x 1136 canvas (the
// tub's rim is an ellipse centred at (320, 420), 300 x 100 points in radius; its far half is in
// the background picture).

#include "Bride.h"
#include "Recipes.h"

#include <cmath>

namespace ag {
namespace {

constexpr double kCx = 320, kCy = 420, kRx = 286, kRy = 90;

void water(Pic& p, bool front) {
    sceneFrame(p);
    cairo_t* cr = p.cr;
    const Rgba c = p.p.color("color", pal::sky);
    if (!front) {
        ellipsePath(cr, kCx, kCy, kRx, kRy);
        paintGradient(cr, lighter(c, 0.2), c, kCy + kRy, kCy - kRy, 0);
        return;
    }
    // The near half of the surface, see-through so the bride's shoulders show under it.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 640, kCy + 22);
    cairo_clip(cr);
    ellipsePath(cr, kCx, kCy, kRx, kRy);
    paintFlat(cr, alpha(c, 0.72));
    cairo_restore(cr);
    setColor(cr, alpha(pal::white, 0.8));
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 7; ++i) {
        const double x = 90 + i * 75, y = kCy + 12 - std::fabs(i - 3) * 6;
        cairo_move_to(cr, x - 18, y);
        cairo_curve_to(cr, x - 8, y + 6, x + 8, y + 6, x + 18, y);
    }
    cairo_stroke(cr);
    // Foam along the waterline.
    Rng rng(p.p.integer("seed", 5));
    for (int i = 0; i < 16; ++i) {
        const double x = 70 + i * 33 + rng.range(-6, 6), y = kCy + 18 + rng.range(-4, 6);
        cairo_arc(cr, x, y, rng.range(8, 15), 0, 2 * M_PI);
        paintFlat(cr, alpha(pal::white, 0.85));
    }
}

void tub(Pic& p) {
    sceneFrame(p);
    cairo_t* cr = p.cr;
    const Rgba enamel = p.p.color("color", pal::white);
    // Feet.
    for (double x : {110.0, 530.0}) {
        cairo_move_to(cr, x - 24, 190);
        cairo_curve_to(cr, x - 30, 150, x - 10, 118, x, 112);
        cairo_curve_to(cr, x + 10, 118, x + 30, 150, x + 24, 190);
        cairo_close_path(cr);
        paint(cr, pal::gold, 3);
    }
    // The body below the rim's near edge.
    cairo_new_path(cr);
    cairo_move_to(cr, kCx - kRx - 14, kCy + 4);
    cairo_curve_to(cr, kCx - kRx - 10, 200, kCx - 200, 150, kCx, 150);
    cairo_curve_to(cr, kCx + 200, 150, kCx + kRx + 10, 200, kCx + kRx + 14, kCy + 4);
    cairo_curve_to(cr, kCx + kRx * 0.7, kCy - kRy - 16, kCx - kRx * 0.7, kCy - kRy - 16, kCx - kRx - 14,
                   kCy + 4);
    cairo_close_path(cr);
    paintGradient(cr, enamel, hex("#E3DDF0"), kCy, 150, 4);
    // The rim: near half as a thick rounded band, both ends rising.
    cairo_new_path(cr);
    cairo_arc_negative(cr, 0, 0, 1, 0, 0);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, kCx, kCy);
    cairo_scale(cr, kRx + 14, kRy + 14);
    cairo_arc_negative(cr, 0, 0, 1, 0.05, M_PI - 0.05);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, kCx, kCy);
    cairo_scale(cr, kRx - 4, kRy - 6);
    cairo_arc(cr, 0, 0, 1, M_PI - 0.05, 0.05);
    cairo_restore(cr);
    cairo_close_path(cr);
    paint(cr, lighter(enamel, 0.5), 3);
    // A pink band and hearts on the front.
    setColor(cr, pal::blush);
    cairo_set_line_width(cr, 12);
    cairo_move_to(cr, kCx - 260, 260);
    cairo_curve_to(cr, kCx - 120, 225, kCx + 120, 225, kCx + 260, 260);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
        heartPath(cr, kCx - 160 + i * 80, 200 + std::fabs(i - 2) * 8, 26, true);
        paintFlat(cr, alpha(pal::rose, 0.8));
    }
    gloss(cr, kCx - 170, 300, 60, 14, 0.5);
}

void bathHair(Pic& p) {
    // Wet, glossy streaks and droplets over any hair colour: the bath look. Only on the crown,
    // which every bride's hair covers (long, short or up in buns): nothing hangs at the sides.
    sceneFrame(p);
    cairo_t* cr = p.cr;
    setColor(cr, alpha(pal::white, 0.55));
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 6; ++i) {
        const double x = 180 + i * 52;
        cairo_move_to(cr, x, 960 - std::fabs(i - 2.5) * 20);
        cairo_curve_to(cr, x - 10, 930, x + 6, 905, x - 4, 880);
    }
    cairo_stroke(cr);
    Rng rng(61);
    for (int i = 0; i < 12; ++i) {
        const double x = rng.range(200, 420), y = rng.range(900, 990);
        if (y < 930) continue;
        dropPath(cr, x, y, 6, true);
        paint(cr, alpha(hex("#CFEFFF"), 0.9), 1.5);
    }
}

const Recipes kBath{
    {"bath.water", [](Pic& p) { water(p, false); }},
    {"bath.waterfront", [](Pic& p) { water(p, true); }},
    {"bath.tub", tub},
    {"bath.hair", bathHair},
    {"bath.area",
     [](Pic& p) {
         ellipsePath(p.cr, p.w / 2.0, p.h / 2.0, p.w / 2.0, p.h / 2.0);
         paintFlat(p.cr, alpha(pal::sky, 0.3));
     }},
};

} // namespace
} // namespace ag
