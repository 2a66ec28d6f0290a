// Salon tools on the panels and in the hand. Local picture coordinates (y down). Where the game
// needs a working point (a nozzle, a bristle tip, tweezer tips) the manifest names it and the
// drawing puts it there.

#include "Recipes.h"

#include <cmath>

namespace ag {
namespace {

// Draws the salon tools as layered cairo shapes, back to front, so later shapes hide the joints of
// earlier ones. A recipe takes its colours and working points from p.p, with defaults, and sizes
// most parts as fractions of p.w and p.h, mixed with fixed pixel margins and line widths. Working
// points given y-up are flipped to y-down before use. Helpers such as bubbles, showerHead and
// stick take plain coordinates instead of a Pic. Random scatter is seeded from a constant or the
// picture width, and kTools binds the recipes to their names.
void bubbles(cairo_t* cr, double x, double y, double s, int n, unsigned seed) {
    Rng rng(seed);
    for (int i = 0; i < n; ++i) {
        // The draws run in the order x, y, radius for each bubble. An extra draw in between would
        // shift the rest of the layout for an existing seed. The spread reaches 0.5s upwards but
        // only 0.3s downwards.
        const double bx = x + rng.range(-s, s), by = y + rng.range(-s * 0.5, s * 0.3),
                     r = rng.range(s * 0.18, s * 0.4);
        cairo_arc(cr, bx, by, r, 0, 2 * M_PI);
        paint(cr, alpha(pal::white, 0.9), 2);
        gloss(cr, bx - r * 0.3, by - r * 0.3, r * 0.25, r * 0.18, 0.9);
    }
}

void soapBar(Pic& p) {
    cairo_t* cr = p.cr;
    const Rgba c = p.p.color("color", pal::blush);
    roundedRect(cr, 6, p.h * 0.3, p.w - 12, p.h * 0.62, p.h * 0.28);
    paint(cr, c, 3);
    roundedRect(cr, 14, p.h * 0.36, p.w - 28, p.h * 0.34, p.h * 0.16);
    paintFlat(cr, lighter(c, 0.35));
    heartPath(cr, p.w / 2.0, p.h * 0.55, p.h * 0.32);
    paintFlat(cr, alpha(pal::white, 0.8));
    // Centred at 0.25h, just above the bar's top edge at 0.3h, and drawn last so that the foam
    // sits on the soap.
    bubbles(cr, p.w * 0.5, p.h * 0.25, p.w * 0.3, 5, 3);
}

void soapDish(Pic& p) {
    cairo_t* cr = p.cr;
    ellipsePath(cr, p.w / 2.0, p.h * 0.55, p.w / 2.0 - 4, p.h * 0.38);
    paint(cr, pal::sky, 3);
    // The well is centred higher than the dish, which makes the front wall look thicker: 0.72h to
    // 0.93h in front, against 0.17h to 0.24h behind.
    ellipsePath(cr, p.w / 2.0, p.h * 0.48, p.w / 2.0 - 18, p.h * 0.24);
    paintFlat(cr, lighter(pal::sky, 0.5));
    gloss(cr, p.w * 0.3, p.h * 0.62, p.w * 0.12, p.h * 0.08, 0.5);
}

void showerHead(cairo_t* cr, double cx, double cy, double r, double turn) {
    // A round head seen face-on with nozzle dots, tilted by `turn` degrees.
    cairo_save(cr);
    // Moving the origin to the head's centre before rotating makes the head turn about itself. The
    // save and restore around it keep the tilt from reaching the caller's later drawing.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn * M_PI / 180);
    ellipsePath(cr, 0, 0, r, r * 0.8);
    paint(cr, pal::silver, 3);
    ellipsePath(cr, 0, 0, r * 0.78, r * 0.6);
    paintFlat(cr, hex("#E9EEF5"));
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * M_PI / 7;
        // Seven dots on a ring flattened like the face, about 51 degrees apart; the eighth goes in
        // the middle after the loop.
        cairo_arc(cr, r * 0.45 * std::cos(a), r * 0.35 * std::sin(a), r * 0.07, 0, 2 * M_PI);
        paintFlat(cr, hex("#7FA8C8"));
    }
    cairo_arc(cr, 0, 0, r * 0.07, 0, 2 * M_PI);
    paintFlat(cr, hex("#7FA8C8"));
    cairo_restore(cr);
}

void showerPanel(Pic& p) {
    cairo_t* cr = p.cr;
    // Handle standing up, head at the top, a coil of hose at the foot.
    roundedRect(cr, p.w * 0.42, p.h * 0.35, p.w * 0.16, p.h * 0.55, 8);
    paint(cr, pal::silver, 3);
    // Drawn after the handle so that the head covers its upper end.
    showerHead(cr, p.w / 2.0, p.h * 0.26, p.w * 0.36, 0);
    gloss(cr, p.w * 0.4, p.h * 0.18, p.w * 0.1, p.h * 0.04, 0.6);
}

void showerInHand(Pic& p) {
    cairo_t* cr = p.cr;
    // The head sits at the top right with its face towards the upper left; the nozzle point is
    // at (nozzle) in y-up fractions of the picture, where the spray starts.
    const auto [nx, ny] = p.p.pair("nozzle", {0.88, 0.94});
    // The nozzle is flipped from y-up, then the head's centre is set 14 px left of it and 22 px
    // below. In a 200 px square the default nozzle lands at (176, 12) and the head at (162, 34).
    const double hx = nx * p.w - 14, hy = (1 - ny) * p.h + 22;
    cairo_move_to(cr, hx - 10, hy + 20);
    cairo_line_to(cr, 26, p.h - 14);
    setColor(cr, darker(pal::silver, 0.7));
    cairo_set_line_width(cr, 26);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Preserving the path lets the same line be stroked again at 20 px over the 26 px one, leaving
    // a 3 px dark edge on each side.
    cairo_stroke_preserve(cr);
    setColor(cr, pal::silver);
    cairo_set_line_width(cr, 20);
    cairo_stroke(cr);
    showerHead(cr, hx, hy, 34, -35);
    gloss(cr, hx - 12, hy - 10, 8, 4, 0.6);
}

void bowl(Pic& p) {
    cairo_t* cr = p.cr;
    const Rgba paste = p.p.color("color", pal::mint);
    // The paste goes down first because the bowl's front wall, painted next, has to cover its
    // lower edge.
    ellipsePath(cr, p.w / 2.0, p.h * 0.38, p.w / 2.0 - 8, p.h * 0.2);
    paint(cr, paste, 3);
    cairo_move_to(cr, 6, p.h * 0.38);
    cairo_curve_to(cr, 10, p.h * 0.95, p.w - 10, p.h * 0.95, p.w - 6, p.h * 0.38);
    // The return curve forms the front lip. At the middle the wall runs from about 0.55h, on this
    // curve, down to about 0.81h on the outer one, so the paste, which reaches 0.58h, tucks behind
    // it.
    cairo_curve_to(cr, p.w - 20, p.h * 0.6, 20, p.h * 0.6, 6, p.h * 0.38);
    cairo_close_path(cr);
    paint(cr, p.p.color("bowl", pal::white), 3);
    gloss(cr, p.w * 0.3, p.h * 0.66, p.w * 0.1, p.h * 0.06, 0.6);
    if (p.p.str("extra") == "slices") {
        for (double x : {0.35, 0.62}) {
            // Each slice is a dark disc with a paler one on top, which leaves a rind 0.04h wide.
            cairo_arc(cr, p.w * x, p.h * 0.34, p.h * 0.16, 0, 2 * M_PI);
            paint(cr, hex("#4E9A3C"), 2);
            cairo_arc(cr, p.w * x, p.h * 0.34, p.h * 0.12, 0, 2 * M_PI);
            paintFlat(cr, hex("#D6F0B0"));
        }
    }
}

// A brush along the picture's height: handle at the bottom, bristles (dipped in `color`) on top
// ending at `tip` (y-up fraction of the height).
void brush(Pic& p) {
    cairo_t* cr = p.cr;
    const Rgba paste = p.p.color("color", pal::mint);
    // The tip is flipped from y-up: 0.95 becomes 0.05h from the top.
    const double tipY = (1 - p.p.num("tip", 0.95)) * p.h, cx = p.w / 2.0, bw = p.w * 0.62;
    roundedRect(cr, cx - p.w * 0.16, p.h * 0.42, p.w * 0.32, p.h * 0.56, p.w * 0.15);
    paint(cr, p.p.color("handle", pal::lavender), 3);
    roundedRect(cr, cx - p.w * 0.22, p.h * 0.34, p.w * 0.44, p.h * 0.1, 4);
    paint(cr, pal::silver, 2.5);
    cairo_move_to(cr, cx - bw / 2, p.h * 0.35);
    // Both curves arrive at (cx, tipY) horizontally, so the bristles end in a rounded point
    // exactly at the requested tip.
    cairo_curve_to(cr, cx - bw / 2, tipY + 20, cx - 6, tipY, cx, tipY);
    cairo_curve_to(cr, cx + 6, tipY, cx + bw / 2, tipY + 20, cx + bw / 2, p.h * 0.35);
    cairo_close_path(cr);
    paint(cr, hex("#F5E6C8"), 2.5);
    // The paste follows the bristle outline slightly inside it and stops at 0.2h, leaving bare
    // bristles down to the ferrule. This shape needs a tip above that line, that is, a value over
    // 0.8.
    cairo_move_to(cr, cx - bw / 2 + 2, p.h * 0.2);
    cairo_curve_to(cr, cx - bw / 2 + 4, tipY + 12, cx - 5, tipY + 1, cx, tipY + 1);
    cairo_curve_to(cr, cx + 5, tipY + 1, cx + bw / 2 - 4, tipY + 12, cx + bw / 2 - 2, p.h * 0.2);
    cairo_close_path(cr);
    paint(cr, paste, 2);
    gloss(cr, cx - p.w * 0.06, p.h * 0.62, p.w * 0.05, p.h * 0.12, 0.5);
}

void steamer(Pic& p, bool inHand) {
    cairo_t* cr = p.cr;
    if (!inHand) {
        // A table steamer: round tank, neck and a hood.
        roundedRect(cr, p.w * 0.2, p.h * 0.62, p.w * 0.6, p.h * 0.34, 18);
        paint(cr, pal::white, 3);
        cairo_rectangle(cr, p.w * 0.46, p.h * 0.3, p.w * 0.08, p.h * 0.34);
        paint(cr, pal::silver, 2.5);
        ellipsePath(cr, p.w * 0.5, p.h * 0.26, p.w * 0.4, p.h * 0.16);
        paint(cr, pal::mint, 3);
        ellipsePath(cr, p.w * 0.5, p.h * 0.32, p.w * 0.3, p.h * 0.06);
        paintFlat(cr, darker(pal::mint, 0.8));
        cairo_arc(cr, p.w * 0.35, p.h * 0.78, 7, 0, 2 * M_PI);
        paintFlat(cr, pal::rose);
        return;
    }
    // Hand steamer: body at the bottom, the outlet facing up at (outlet) in y-up points.
    const auto [ox, oy] = p.p.pair("outlet", {80, 80});
    // Unlike the fractions used by the other tools, the outlet is in pixels; only y is flipped. At
    // a height of 200 the default 80 gives y = 120.
    const double x = ox, y = p.h - oy;
    // The body starts at y + 28, under the funnel, and its height is chosen to end 4 px above the
    // picture's bottom. The outlet must therefore be more than 32 px up for the height to stay
    // positive.
    roundedRect(cr, x - 22, y + 28, 44, p.h - y - 32, 16);
    paint(cr, pal::lavender, 3);
    cairo_move_to(cr, x - 40, y);
    cairo_line_to(cr, x + 40, y);
    cairo_line_to(cr, x + 24, y + 34);
    cairo_line_to(cr, x - 24, y + 34);
    cairo_close_path(cr);
    paint(cr, pal::mint, 3);
    ellipsePath(cr, x, y, 40, 8);
    paint(cr, darker(pal::mint, 0.75), 2);
    for (int i = 0; i < 3; ++i) {
        // Each move starts a separate subpath, so the three wisps, 20 px apart, collect in one
        // path and the single stroke after the loop draws them together. They rise to 90 px above
        // the outlet.
        cairo_move_to(cr, x - 20 + i * 20, y - 12);
        cairo_curve_to(cr, x - 34 + i * 20, y - 40, x - 6 + i * 20, y - 60, x - 20 + i * 20, y - 90);
    }
    setColor(cr, alpha(pal::white, 0.85));
    cairo_set_line_width(cr, 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_arc(cr, x, y + 60, 6, 0, 2 * M_PI);
    paintFlat(cr, pal::rose);
}

// A long thin tool from (x0, y0) (grip) to (x1, y1) (working end), width w.
void stick(cairo_t* cr, double x0, double y0, double x1, double y1, double w, Rgba c) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    setColor(cr, darker(c, 0.65));
    // The extra 5 px shows as a 2.5 px dark edge on each side once the second stroke covers the
    // middle. Round caps carry the outline past both ends by half its width, 5.5 px for w = 6.
    cairo_set_line_width(cr, w + 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, c);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
}

void pimpleTool(Pic& p) {
    cairo_t* cr = p.cr;
    const auto [tx, ty] = p.p.pair("tip", {0.5, 0.92}); // y-up fractions
    const double x1 = tx * p.w, y1 = (1 - ty) * p.h;
    // The grip is the tip mirrored through the picture's centre, so moving the tip tilts the whole
    // tool. A tip at 0.08h from the top puts the grip at 0.92h, and the thick and thin halves
    // always meet in the centre.
    const double x0 = p.w - x1, y0 = p.h - y1;
    stick(cr, x0, y0, (x0 + x1) / 2, (y0 + y1) / 2, 16, pal::rose);
    stick(cr, (x0 + x1) / 2, (y0 + y1) / 2, x1, y1, 6, pal::silver);
    // The loop is centred on the tip itself; with its 4 px line it reaches 11 px out from that
    // point.
    cairo_arc(cr, x1, y1, 9, 0, 2 * M_PI);
    setColor(cr, darker(pal::silver, 0.6));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void tweezers(Pic& p) {
    cairo_t* cr = p.cr;
    const auto [tx, ty] = p.p.pair("tip", {0.5, 0.95});
    const auto [gx, gy] = p.p.pair("grip", {0.5, 0.05});
    const double x1 = tx * p.w, y1 = (1 - ty) * p.h, x0 = gx * p.w, y0 = (1 - gy) * p.h;
    const double open = p.p.num("open", 14);
    // (nx, ny) is the unit normal to the line from grip to tip, used to push the arms apart
    // whatever the angle. Grip and tip must be different points, since the length is a divisor.
    const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy), nx = -dy / len, ny = dx / len;
    for (double side : {-1.0, 1.0}) {
        // Both arms leave the same grip point and bow out to opposite sides. They end 0.35 of open
        // from the tip, 4.9 px each way by default, so the named point lies midway between them.
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x0 + dx * 0.4 + side * nx * open * 1.2, y0 + dy * 0.4 + side * ny * open * 1.2,
                       x0 + dx * 0.8 + side * nx * open, y0 + dy * 0.8 + side * ny * open,
                       x1 + side * nx * open * 0.35, y1 + side * ny * open * 0.35);
        setColor(cr, darker(pal::gold, 0.6));
        cairo_set_line_width(cr, 12);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
        setColor(cr, pal::gold);
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
    }
    // Drawn last to cover the place where the arms join.
    cairo_arc(cr, x0, y0, 8, 0, 2 * M_PI);
    paint(cr, pal::rose, 2);
}

void plate(Pic& p) {
    cairo_t* cr = p.cr;
    ellipsePath(cr, p.w / 2.0, p.h * 0.6, p.w / 2.0 - 4, p.h * 0.34);
    paint(cr, pal::white, 3);
    ellipsePath(cr, p.w / 2.0, p.h * 0.56, p.w / 2.0 - 22, p.h * 0.2);
    paintFlat(cr, hex("#F2EEF8"));
    setColor(cr, alpha(pal::rose, 0.6));
    cairo_set_line_width(cr, 3);
    // The decorative line lies between the plate's edge and the well: 8 px inside the outer
    // ellipse at the sides, 10 px outside the inner one.
    ellipsePath(cr, p.w / 2.0, p.h * 0.6, p.w / 2.0 - 12, p.h * 0.27);
    cairo_stroke(cr);
}

void jar(Pic& p) {
    cairo_t* cr = p.cr;
    roundedRect(cr, 10, p.h * 0.35, p.w - 20, p.h * 0.6, 14);
    paint(cr, p.p.color("color", pal::white), 3);
    // The lid reaches down to 0.4h, over the jar's top at 0.35h, and stands out 4 px on each side,
    // so no gap shows between them.
    roundedRect(cr, 6, p.h * 0.12, p.w - 12, p.h * 0.28, 10);
    paint(cr, p.p.color("lid", pal::rose), 3);
    heartPath(cr, p.w / 2.0, p.h * 0.65, p.h * 0.3);
    paintFlat(cr, pal::blush);
}

void powderBox(Pic& p) {
    cairo_t* cr = p.cr;
    ellipsePath(cr, p.w / 2.0, p.h * 0.62, p.w / 2.0 - 4, p.h * 0.32);
    paint(cr, pal::gold, 3);
    ellipsePath(cr, p.w / 2.0, p.h * 0.55, p.w / 2.0 - 14, p.h * 0.2);
    paintFlat(cr, hex("#FBD9C8"));
    ellipsePath(cr, p.w / 2.0, p.h * 0.2, p.w * 0.36, p.h * 0.16);
    paint(cr, pal::blush, 2);
}

void powderPuff(Pic& p) {
    cairo_t* cr = p.cr;
    ellipsePath(cr, p.w / 2.0, p.h * 0.58, p.w / 2.0 - 5, p.h * 0.36);
    paint(cr, hex("#FFE3EC"), 3);
    Rng rng(7);
    // The scatter ranges are narrower than the puff, which keeps the specks on its face.
    for (int i = 0; i < 14; ++i) {
        cairo_arc(cr, p.w / 2.0 + rng.range(-p.w * 0.35, p.w * 0.35),
                  p.h * 0.6 + rng.range(-p.h * 0.2, p.h * 0.2), 2.5, 0, 2 * M_PI);
        paintFlat(cr, alpha(pal::white, 0.9));
    }
    // Satin ribbon handle.
    cairo_move_to(cr, p.w * 0.3, p.h * 0.28);
    // The curve peaks at about 0.085h, well short of its control points at 0.02h, which leaves
    // room for half of the 8 px line. Both ends land on the puff.
    cairo_curve_to(cr, p.w * 0.35, p.h * 0.02, p.w * 0.65, p.h * 0.02, p.w * 0.7, p.h * 0.28);
    setColor(cr, pal::rose);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    gloss(cr, p.w * 0.35, p.h * 0.45, p.w * 0.12, p.h * 0.07, 0.6);
}

// Soft round stamp: opaque in the middle, fading at the rim.
void softBrush(Pic& p) {
    cairo_t* cr = p.cr;
    const double c = p.w / 2.0;
    cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, c);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    // Full opacity lasts up to this share of the radius, then falls linearly to zero. In a 64 px
    // stamp 0.6 keeps the inner 19.2 px solid and fades over the remaining 12.8. The value should
    // stay below 1 to leave a fade.
    cairo_pattern_add_color_stop_rgba(g, p.p.num("hard", 0.6), 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, c, c, c, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void bottle(Pic& p) {
    cairo_t* cr = p.cr;
    const Rgba c = p.p.color("color", pal::lavender);
    const std::string kind = p.p.str("kind", "shampoo");
    if (kind == "spout") {
        // A squeeze bottle whose spout points to the upper right, ending at (mouth) in y-down px.
        const auto [mx, my] = p.p.pair("mouth", {0.84, 0.04});
        // The mouth is a fraction of the picture and already y-down, so it is scaled but not
        // flipped: 0.04 lies near the top.
        const double x = mx * p.w, y = my * p.h;
        roundedRect(cr, p.w * 0.12, p.h * 0.32, p.w * 0.56, p.h * 0.64, 24);
        paint(cr, c, 3);
        // The spout is a wedge, 0.22w wide at its base and narrow by the mouth. Its base starts
        // below the bottle's top at 0.32h, so it overlaps the body.
        cairo_move_to(cr, p.w * 0.3, p.h * 0.34);
        cairo_line_to(cr, x - 6, y + 6);
        cairo_line_to(cr, x + 4, y + 12);
        cairo_line_to(cr, p.w * 0.52, p.h * 0.36);
        cairo_close_path(cr);
        paint(cr, pal::white, 3);
        roundedRect(cr, p.w * 0.2, p.h * 0.52, p.w * 0.4, p.h * 0.24, 8);
        paintFlat(cr, alpha(pal::white, 0.8));
        heartPath(cr, p.w * 0.4, p.h * 0.64, p.h * 0.14);
        paintFlat(cr, pal::rose);
        gloss(cr, p.w * 0.22, p.h * 0.45, p.w * 0.04, p.h * 0.08, 0.6);
        return;
    }
    // Upright bottle: pump or cap at the top.
    roundedRect(cr, p.w * 0.14, p.h * 0.3, p.w * 0.72, p.h * 0.66, p.w * 0.22);
    paint(cr, c, 3);
    // The neck runs to 0.32h, 0.02h into the body, to hide the seam.
    roundedRect(cr, p.w * 0.34, p.h * 0.14, p.w * 0.32, p.h * 0.18, 5);
    paint(cr, pal::white, 2.5);
    // Only shampoo gets the pump stem and its nozzle to the right; other kinds that reach this
    // point keep the plain cap.
    if (kind == "shampoo") {
        roundedRect(cr, p.w * 0.44, p.h * 0.03, p.w * 0.12, p.h * 0.13, 3);
        paint(cr, pal::white, 2.5);
        roundedRect(cr, p.w * 0.44, p.h * 0.03, p.w * 0.4, p.h * 0.06, 3);
        paint(cr, pal::white, 2.5);
    }
    roundedRect(cr, p.w * 0.24, p.h * 0.5, p.w * 0.52, p.h * 0.28, 8);
    paintFlat(cr, alpha(pal::white, 0.8));
    bubbles(cr, p.w * 0.5, p.h * 0.66, p.w * 0.16, 3, 4);
    gloss(cr, p.w * 0.26, p.h * 0.42, p.w * 0.05, p.h * 0.08, 0.6);
}

void basket(Pic& p) {
    cairo_t* cr = p.cr;
    // With y pointing down, angles from pi to 2 pi trace the upper half of the circle, which gives
    // the handle.
    cairo_arc(cr, p.w / 2.0, p.h * 0.55, p.w * 0.38, M_PI, 2 * M_PI);
    setColor(cr, darker(hex("#D9A86C"), 0.8));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    const Rgba petals[] = {pal::rose, pal::blush, pal::white, pal::lavender, pal::blush};
    for (int i = 0; i < 5; ++i) {
        // Flowers stand 0.15w apart from 0.2w to 0.8w, the odd ones 0.08h higher. They come before
        // the basket so that its front hides whatever hangs below 0.52h. The loop count must match
        // the petals array.
        const double x = p.w * (0.2 + 0.15 * i), y = p.h * (0.45 - (i % 2) * 0.08);
        flowerPath(cr, x, y, p.w * 0.09, 5, i * 17.0);
        paint(cr, petals[i], 2);
        cairo_arc(cr, x, y, p.w * 0.03, 0, 2 * M_PI);
        paintFlat(cr, pal::gold);
    }
    cairo_move_to(cr, 6, p.h * 0.52);
    cairo_line_to(cr, p.w - 6, p.h * 0.52);
    cairo_line_to(cr, p.w - 18, p.h - 6);
    cairo_line_to(cr, 18, p.h - 6);
    cairo_close_path(cr);
    paint(cr, hex("#E8BE84"), 3);
    setColor(cr, alpha(darker(hex("#E8BE84"), 0.7), 0.8));
    cairo_set_line_width(cr, 2.5);
    // The weave lines, 12 px apart, gather in one path and are stroked once after the loop.
    for (double y = p.h * 0.62; y < p.h - 8; y += 12)
        cairo_move_to(cr, 16, y), cairo_line_to(cr, p.w - 16, y);
    cairo_stroke(cr);
}

void comb(Pic& p) {
    cairo_t* cr = p.cr;
    const Rgba c = p.p.color("color", pal::rose);
    roundedRect(cr, 6, 6, p.w - 12, p.h * 0.38, p.h * 0.18);
    paint(cr, c, 3);
    // Teeth are 6 px wide at an 11 px pitch, leaving 5 px gaps. The limit keeps the last tooth
    // within the back's right edge at p.w - 6. A 100 px comb gets seven, at 14, 25 and so on to
    // 80.
    for (double x = 14; x < p.w - 12; x += 11) {
        roundedRect(cr, x, p.h * 0.36, 6, p.h * 0.56, 3);
        paint(cr, c, 1.5);
    }
    gloss(cr, p.w * 0.4, p.h * 0.16, p.w * 0.25, p.h * 0.06, 0.5);
}

void flower(Pic& p) {
    cairo_t* cr = p.cr;
    const double c = p.w / 2.0;
    // Leaf angles in radians, about 23 and 143 degrees; with y down, both leaves point below the
    // centre, one to each side.
    for (double a : {0.4, 2.5}) {
        ellipsePath(cr, c + c * 0.55 * std::cos(a), c + c * 0.55 * std::sin(a), c * 0.35, c * 0.18);
        paint(cr, hex("#7CC99A"), 2);
    }
    flowerPath(cr, c, c, c * 0.62, 5);
    paint(cr, p.p.color("color", pal::blush), 2.5);
    // The 36 is half of the 72 degrees between five petals, so the inner petals fall between the
    // outer ones.
    flowerPath(cr, c, c, c * 0.32, 5, 36);
    paintFlat(cr, lighter(p.p.color("color", pal::blush), 0.5));
    cairo_arc(cr, c, c, c * 0.14, 0, 2 * M_PI);
    paint(cr, pal::gold, 1.5);
}

void foamBubble(Pic& p) {
    cairo_t* cr = p.cr;
    const double c = p.w / 2.0;
    const int n = p.p.integer("cluster", 3);
    // Seeding from the width repeats the same cluster for pictures of the same width.
    Rng rng(static_cast<unsigned>(p.w));
    for (int i = 0; i < n; ++i) {
        // The first bubble is large and central and takes no random draws. The others reach at
        // most 0.5c + 0.36c = 0.86c sideways, so their fill stays inside the picture.
        const double r = c * (i == 0 ? 0.55 : 0.36), x = c + (i == 0 ? 0 : rng.range(-c * 0.5, c * 0.5)),
                     y = c + (i == 0 ? 0 : rng.range(-c * 0.45, c * 0.45));
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        // The gradient starts from a small circle up and to the left of the centre, which places
        // the white highlight there and the bluish tint at the far rim.
        cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, 1, x, y, r);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.82, 0.9, 1, 0.95);
        cairo_set_source(cr, g);
        // The path is kept because the rim stroke below uses the same circle.
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        setColor(cr, p.p.color("rim", {0.62, 0.78, 0.95}));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        gloss(cr, x - r * 0.35, y - r * 0.35, r * 0.22, r * 0.14, 0.95);
    }
}

// A recipe receives only the Pic, so the two steamer entries use lambdas to fix the inHand flag.
const Recipes kTools{
    {"soap", soapBar},
    {"soapdish", soapDish},
    {"shower.panel", showerPanel},
    {"shower.hand", showerInHand},
    {"bowl", bowl},
    {"brush", brush},
    {"steamer.panel", [](Pic& p) { steamer(p, false); }},
    {"steamer.hand", [](Pic& p) { steamer(p, true); }},
    {"pimpletool", pimpleTool},
    {"tweezers", tweezers},
    {"plate", plate},
    {"jar", jar},
    {"powderbox", powderBox},
    {"powderpuff", powderPuff},
    {"softbrush", softBrush},
    {"bottle", bottle},
    {"basket", basket},
    {"comb", comb},
    {"flower", flower},
    {"foambubble", foamBubble},
};

} // namespace
} // namespace ag
