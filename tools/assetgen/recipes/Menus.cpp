// Pictures of the menu screens: level badges, the lock, the promoted-game icons and frame, the
// photo frame.

#include "Icons.h"
#include "Recipes.h"

#include <cmath>

namespace ag {
namespace {

// Little scene pictograms for the level badges, drawn in a 100-point box centred at (cx, cy).
void activityIcon(cairo_t* cr, const std::string& kind, double cx, double cy, double s) {
    // The box is 100 points wide, so u turns its coordinates into picture units: at s = 200, 34 *
    // u is 68. Widths given to paint are not multiplied by u, so outlines keep their thickness at
    // any size. A kind that matches no branch draws nothing and raises no error.
    const double u = s / 100;
    if (kind == "spa") { // cucumber slice and bubbles
        cairo_arc(cr, cx - 8 * u, cy + 6 * u, 34 * u, 0, 2 * M_PI);
        paint(cr, hex("#4E9A3C"), 3);
        cairo_arc(cr, cx - 8 * u, cy + 6 * u, 28 * u, 0, 2 * M_PI);
        paintFlat(cr, hex("#D6F0B0"));
        for (int i = 0; i < 6; ++i) {
            const double a = i * M_PI / 3;
            // The seeds sit 60 degrees apart on a ring of 14 points, inside the pale disc of 28.
            // Only their centres turn; the ellipses themselves all stay upright.
            ellipsePath(cr, cx - 8 * u + 14 * u * std::cos(a), cy + 6 * u + 14 * u * std::sin(a), 3 * u,
                        5 * u);
            paintFlat(cr, pal::white);
        }
        for (auto [x, y, r] :
             {std::tuple{30.0, -30.0, 12.0}, std::tuple{40.0, -6.0, 8.0}, std::tuple{18.0, -46.0, 7.0}}) {
            cairo_arc(cr, cx + x * u, cy + y * u, r * u, 0, 2 * M_PI);
            paint(cr, alpha(pal::sky, 0.8), 2);
        }
    } else if (kind == "bath") { // tub with bubbles
        // The bubbles come before the tub so that its front hides their lower parts. The outer
        // ones reach down to 0 or beyond, below the rim at -6, while the middle one ends right at
        // it: -22 + 16 = -6.
        for (auto [x, y, r] :
             {std::tuple{-20.0, -14.0, 14.0}, std::tuple{2.0, -22.0, 16.0}, std::tuple{24.0, -12.0, 12.0}}) {
            cairo_arc(cr, cx + x * u, cy + y * u, r * u, 0, 2 * M_PI);
            paint(cr, pal::white, 2);
        }
        roundedRect(cr, cx - 44 * u, cy - 6 * u, 88 * u, 36 * u, 16 * u);
        paint(cr, pal::sky, 3);
        for (double side : {-1.0, 1.0}) {
            // The feet start at 26, four points above the tub's bottom edge at 30, so that no gap
            // opens between them.
            roundedRect(cr, cx + side * 28 * u - 5 * u, cy + 26 * u, 10 * u, 14 * u, 4 * u);
            paint(cr, pal::gold, 2);
        }
    } else if (kind == "makeup") { // lipstick and compact
        roundedRect(cr, cx - 30 * u, cy - 4 * u, 22 * u, 40 * u, 4 * u);
        paint(cr, pal::gold, 2.5);
        cairo_move_to(cr, cx - 27 * u, cy - 4 * u);
        cairo_line_to(cr, cx - 27 * u, cy - 30 * u);
        cairo_line_to(cr, cx - 11 * u, cy - 42 * u);
        cairo_line_to(cr, cx - 11 * u, cy - 4 * u);
        cairo_close_path(cr);
        paint(cr, hex("#E2456E"), 2.5);
        cairo_arc(cr, cx + 20 * u, cy + 10 * u, 26 * u, 0, 2 * M_PI);
        paint(cr, pal::lavender, 3);
        cairo_arc(cr, cx + 20 * u, cy + 10 * u, 17 * u, 0, 2 * M_PI);
        paintFlat(cr, pal::blush);
    } else if (kind == "hair") { // comb and a bow
        roundedRect(cr, cx - 40 * u, cy - 8 * u, 80 * u, 18 * u, 6 * u);
        paint(cr, pal::lavender, 3);
        for (int i = 0; i < 9; ++i) {
            // The last tooth starts at -36 + 8 * 8.6 = 32.8 and ends at 37.3, still under the bar,
            // which ends at 40. The teeth begin 4 points above the bar's lower edge and so join
            // it.
            roundedRect(cr, cx - 36 * u + i * 8.6 * u, cy + 6 * u, 4.5 * u, 26 * u, 2 * u);
            paint(cr, pal::lavender, 1.5);
        }
        // Multiplying just the x offsets by side mirrors the loop about cx. Both loops start and
        // end at the same point, which the knot then covers.
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, cx, cy - 28 * u);
            cairo_curve_to(cr, cx + side * 20 * u, cy - 50 * u, cx + side * 34 * u, cy - 40 * u,
                           cx + side * 30 * u, cy - 20 * u);
            cairo_curve_to(cr, cx + side * 20 * u, cy - 16 * u, cx + side * 8 * u, cy - 24 * u, cx,
                           cy - 28 * u);
            paint(cr, pal::rose, 2.5);
        }
        cairo_arc(cr, cx, cy - 28 * u, 6 * u, 0, 2 * M_PI);
        paint(cr, darker(pal::rose, 0.9), 2);
    } else if (kind == "nails") { // polish bottle and a painted nail
        roundedRect(cr, cx - 34 * u, cy - 6 * u, 34 * u, 40 * u, 10 * u);
        paint(cr, hex("#E2456E"), 3);
        roundedRect(cr, cx - 26 * u, cy - 36 * u, 18 * u, 32 * u, 5 * u);
        paint(cr, pal::ink, 2);
        gloss(cr, cx - 24 * u, cy + 8 * u, 4 * u, 10 * u, 0.5);
        roundedRect(cr, cx + 8 * u, cy - 30 * u, 30 * u, 64 * u, 15 * u);
        paint(cr, hex("#FFE0C8"), 3);
        // The painted nail is the finger's rounded end inset by 4 points: 8 + 4 on the left, 30 -
        // 8 for the width and 15 - 4 for the corner radius. Change these together.
        roundedRect(cr, cx + 12 * u, cy - 26 * u, 22 * u, 28 * u, 11 * u);
        paint(cr, pal::rose, 2);
    } else if (kind == "dress") { // wedding dress
        cairo_move_to(cr, cx - 14 * u, cy - 40 * u);
        cairo_line_to(cr, cx + 14 * u, cy - 40 * u);
        cairo_line_to(cr, cx + 10 * u, cy - 8 * u);
        cairo_curve_to(cr, cx + 30 * u, cy + 10 * u, cx + 40 * u, cy + 30 * u, cx + 44 * u, cy + 42 * u);
        cairo_line_to(cr, cx - 44 * u, cy + 42 * u);
        cairo_curve_to(cr, cx - 40 * u, cy + 30 * u, cx - 30 * u, cy + 10 * u, cx - 10 * u, cy - 8 * u);
        cairo_close_path(cr);
        paint(cr, pal::white, 3);
        // The sash spans -12 to -5 and is 24 wide, so it covers the waist, where the dress narrows
        // to 20 at -8.
        roundedRect(cr, cx - 12 * u, cy - 12 * u, 24 * u, 7 * u, 3 * u);
        paintFlat(cr, pal::blush);
    } else if (kind == "photo") {
        drawIcon(cr, "camera", cx, cy, s * 1.1, pal::white);
        setColor(cr, darker(pal::lavender, 0.6));
        cairo_set_line_width(cr, 3);
        // These outline numbers are written out by hand and not taken from drawIcon, so changing
        // the camera's scale or position means adjusting them too.
        roundedRect(cr, cx - 44 * u, cy - 22 * u, 88 * u, 57 * u, 11 * u);
        cairo_stroke(cr);
    }
}

// Paints from back to front: the disc, a paler disc inside it, the pictogram, the ribbon with the
// label, then the star with the number. The ribbon and star may overlap the disc, so they have to
// follow it.
void levelBadge(Pic& p) {
    cairo_t* cr = p.cr;
    const Rgba c = p.p.color("color", pal::blush);
    // The radius leaves a margin of 8 at the sides, and centring the disc at r + 8 leaves the same
    // at the top. With a width of 200, r is 92 and the disc spans 8 to 192 both ways.
    const double cx = p.w / 2.0, r = p.w / 2.0 - 8;
    // A round medallion with a ribbon for the name and a number star.
    cairo_arc(cr, cx, r + 8, r, 0, 2 * M_PI);
    paintGradient(cr, lighter(c, 0.35), c, 0, 2 * r, 5);
    cairo_arc(cr, cx, r + 8, r - 16, 0, 2 * M_PI);
    paint(cr, alpha(pal::white, 0.7), 0);
    activityIcon(cr, p.p.str("icon"), cx, r + 4, r * 1.05);
    // The ribbon is 52 high around this centre, so it runs from 62 to 10 above the bottom edge.
    const double by = p.h - 36;
    roundedRect(cr, 10, by - 26, p.w - 20, 52, 20);
    paint(cr, pal::rose, 3);
    fitText(cr, p.p.str("label"), cx, by, p.w - 50, 32, pal::white, darker(pal::rose, 0.55), 4);
    starPath(cr, p.w - 40, 40, 32, 15, 5);
    paint(cr, pal::gold, 3);
    fitText(cr, p.p.str("number"), p.w - 40, 42, 30, 24, pal::white, darker(pal::gold, 0.6), 3);
}

// Repeats the disc and ribbon measurements of levelBadge, so that the two silhouettes match when
// one stands in for the other. A change to the badge's outline has to be made here as well.
void lock(Pic& p) {
    // The scene tints this black at opacity 200: a half-dark medallion and a solid padlock.
    cairo_t* cr = p.cr;
    const double cx = p.w / 2.0, r = p.w / 2.0 - 8;
    cairo_arc(cr, cx, r + 8, r, 0, 2 * M_PI);
    roundedRect(cr, 10, p.h - 62, p.w - 20, 52, 20);
    // One translucent fill serves both the disc and the ribbon. Filling them one after the other
    // would make their overlap denser than the rest.
    paintFlat(cr, alpha(pal::white, 0.55));
    drawIcon(cr, "lock", cx, r + 8, r * 1.1, pal::white);
}

void promoFrame(Pic& p) {
    // The icon window is centred at (71.5, 102) in y-up button space, that is 102 from the bottom.
    cairo_t* cr = p.cr;
    // Cairo's y runs down here, so the distance from the bottom is subtracted from the height: at
    // a height of 200 the window's centre is at 98.
    const double wy = p.h - 102.0;
    roundedRect(cr, 4, 4, p.w - 8, p.h - 8, 24);
    paintGradient(cr, hex("#FFC9DA"), pal::rose, 0, p.h, 4);
    // The window keeps its fixed place, from 15.5 to 127.5 across, whatever the picture's width;
    // the panel and label strip do stretch with it.
    roundedRect(cr, 71.5 - 56, wy - 56, 112, 112, 20);
    paint(cr, pal::white, 0);
    roundedRect(cr, 10, p.h - 44, p.w - 20, 34, 14);
    paintFlat(cr, alpha(darker(pal::rose, 0.8), 0.9));
    fitText(cr, p.p.str("label", "GAMES"), p.w / 2.0, p.h - 27, p.w - 36, 22, pal::white,
            darker(pal::rose, 0.5), 3);
    gloss(cr, p.w * 0.5, 14, p.w * 0.3, 6, 0.5);
}

void promoIcon(Pic& p) {
    cairo_t* cr = p.cr;
    const Rgba c = p.p.color("color", pal::sky);
    roundedRect(cr, 2, 2, p.w - 4, p.h - 4, 20);
    paintGradient(cr, lighter(c, 0.3), darker(c, 0.85), 0, p.h, 2);
    const std::string shape = p.p.str("shape", "star");
    // The shape is centred at 42 percent of the height to leave room for the label at 83 percent.
    // A width of 112 gives s = 38, the outer radius of the star and of the plain disc used for
    // unknown shape names.
    const double cx = p.w / 2.0, cy = p.h * 0.42, s = p.w * 0.34;
    if (shape == "star")
        starPath(cr, cx, cy, s, s * 0.45, 5);
    else if (shape == "heart")
        heartPath(cr, cx, cy, s * 2);
    else if (shape == "flower")
        flowerPath(cr, cx, cy, s * 0.8, 6);
    else if (shape == "moon") {
        cairo_arc(cr, cx, cy, s, 0, 2 * M_PI);
        // Without a new subpath Cairo would draw a straight line from the end of the first circle
        // to the start of the second.
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, cx + s * 0.45, cy - s * 0.2, s * 0.8, 2 * M_PI, 0);
    } else if (shape == "gem")
        gemPath(cr, cx, cy, s);
    else
        cairo_arc(cr, cx, cy, s, 0, 2 * M_PI);
    // Under this rule a point inside both of the moon's circles counts as outside, so the overlap
    // stays unpainted. The rule is context state, hence the return to winding before the label is
    // drawn.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    paint(cr, pal::white, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fitText(cr, p.p.str("label"), cx, p.h * 0.83, p.w - 12, 18, pal::white, darker(c, 0.5), 3);
}

void photoFrame(Pic& p) {
    // A gold frame with a see-through window a little smaller than the photo behind it.
    cairo_t* cr = p.cr;
    const double ww = p.p.num("window_w", 296), wh = p.p.num("window_h", 536);
    roundedRect(cr, 4, 4, p.w - 8, p.h - 8, 26);
    paintGradient(cr, hex("#FFE9A8"), pal::gold, 0, p.h, 5);
    roundedRect(cr, 16, 16, p.w - 32, p.h - 32, 18);
    paint(cr, pal::blush, 3);
    Rng rng(9);
    for (int i = 0; i < 26; ++i) {
        // Walks the perimeter clockwise from the top left corner and picks the edge by distance.
        // For 320 by 560 the perimeter is 1760; i = 5 gives t = 338, past the 320 of the top edge,
        // so that heart sits about 18 down the right edge. The line is 10 in from the edge, midway
        // across the gold border between 4 and 16.
        const double t = i / 26.0 * 2 * (p.w + p.h);
        double x, y;
        if (t < p.w)
            x = t, y = 10;
        else if (t < p.w + p.h)
            x = p.w - 10, y = t - p.w;
        else if (t < 2 * p.w + p.h)
            x = 2 * p.w + p.h - t, y = p.h - 10;
        else
            x = 10, y = 2 * (p.w + p.h) - t;
        heartPath(cr, x, y + 2, 14);
        paintFlat(cr, alpha(pal::white, 0.9));
    }
    cairo_save(cr);
    // CLEAR erases to full transparency whatever the source colour is. The restore matters: with
    // the operator still set, the gold outline below would erase too.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    roundedRect(cr, (p.w - ww) / 2, (p.h - wh) / 2, ww, wh, 10);
    cairo_fill(cr);
    cairo_restore(cr);
    setColor(cr, darker(pal::gold, 0.7));
    cairo_set_line_width(cr, 4);
    // The fill used up the path, so the window is traced again. The line is centred on its edge
    // and covers 2 units on either side.
    roundedRect(cr, (p.w - ww) / 2, (p.h - wh) / 2, ww, wh, 10);
    cairo_stroke(cr);
}

void cameraButton(Pic& p) {
    cairo_t* cr = p.cr;
    roundedRect(cr, 8, 30, p.w - 16, p.h - 40, 28);
    paintGradient(cr, hex("#FFB3CB"), pal::rose, 30, p.h, 4);
    roundedRect(cr, p.w * 0.3, 10, p.w * 0.4, 34, 10);
    paint(cr, darker(pal::rose, 0.85), 3);
    // The body starts at 30 and is h - 40 high, so this is its middle and not the picture's. The
    // lens circles scale with the height alone, so a narrow picture leaves them less room at the
    // sides.
    const double cx = p.w / 2.0, cy = 30 + (p.h - 40) / 2.0;
    cairo_arc(cr, cx, cy, p.h * 0.28, 0, 2 * M_PI);
    paint(cr, pal::white, 3);
    cairo_arc(cr, cx, cy, p.h * 0.2, 0, 2 * M_PI);
    paintGradient(cr, hex("#8FD0F5"), hex("#4A6A9A"), cy - 30, cy + 30, 2);
    gloss(cr, cx - 8, cy - 8, 8, 5, 0.8);
    cairo_arc(cr, p.w - 34, 50, 9, 0, 2 * M_PI);
    paint(cr, pal::gold, 2);
}

// A new picture needs an entry here besides its function. Recipe names are independent of function
// names, as with camera and cameraButton.
const Recipes kMenus{
    {"level", levelBadge},       {"lock", lock},
    {"promo.frame", promoFrame}, {"promo.icon", promoIcon},
    {"photo.frame", photoFrame}, {"camera", cameraButton},
};

} // namespace
} // namespace ag
