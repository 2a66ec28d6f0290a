// Particle sprites: small, white, soft-edged, so the emitters can tint them.

#include "Recipes.h"

#include <cmath>

namespace ag {
namespace {

// Draws white particle shapes whose softness comes from alpha alone. Each entry in kSprites pairs
// a name with a lambda that paints into the Pic it is handed. Half the picture width serves as the
// centre on both axes and as the unit for sizes, so the layouts expect a square picture. Star and
// sparkle lay a crisp shape over the glow from softDisc, while puff is the glow by itself.
void softDisc(cairo_t* cr, double cx, double cy, double r, double inner) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, inner, 1, 1, 1, 0.8);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

const Recipes kSprites{
    {"sprite.star",
     [](Pic& p) {
         const double c = p.w / 2.0;
         softDisc(p.cr, c, c, c, 0.2);
         // Painted after the disc, so the star stays solid and the glow shows only between its
         // points.
         starPath(p.cr, c, c, c * 0.95, c * 0.42, 5);
         paintFlat(p.cr, pal::white);
     }},
    {"sprite.sparkle",
     [](Pic& p) {
         const double c = p.w / 2.0;
         softDisc(p.cr, c, c, c * 0.6, 0.3);
         starPath(p.cr, c, c, c * 0.98, c * 0.16, 4);
         paintFlat(p.cr, pal::white);
     }},
    {"sprite.bubble",
     [](Pic& p) {
         const double c = p.w / 2.0;
         // Opacity rises outwards here, from 0.15 at the centre to 0.95 at the rim, which makes
         // the bubble look hollow. Radius c - 1 keeps the edge one pixel inside the picture.
         cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, c - 1);
         cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.15);
         cairo_pattern_add_color_stop_rgba(g, 0.75, 1, 1, 1, 0.35);
         cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.95);
         cairo_set_source(p.cr, g);
         cairo_arc(p.cr, c, c, c - 1, 0, 2 * M_PI);
         cairo_fill(p.cr);
         cairo_pattern_destroy(g);
         gloss(p.cr, c * 0.7, c * 0.65, c * 0.28, c * 0.18, 0.95);
     }},
    {"sprite.drop",
     [](Pic& p) {
         const double c = p.w / 2.0;
         dropPath(p.cr, c, c * 1.2, c * 0.55);
         paintFlat(p.cr, alpha(pal::white, 0.95));
         gloss(p.cr, c * 0.85, c * 1.25, c * 0.12, c * 0.2, 0.6);
     }},
    {"sprite.puff",
     [](Pic& p) {
         const double c = p.w / 2.0;
         softDisc(p.cr, c, c, c, 0.05);
     }},
    {"sprite.heart",
     [](Pic& p) {
         const double c = p.w / 2.0;
         heartPath(p.cr, c, c * 1.05, p.w * 0.95);
         paintFlat(p.cr, pal::white);
     }},
};

} // namespace
} // namespace ag
