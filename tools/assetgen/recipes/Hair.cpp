// Hair styling: the bride seen from behind, so the comb strokes run over the back of her head and
// the hair hanging down her back. Everything is drawn in the styling scene's canvas coordinates
// (y up): the body picture sits at (307.95, 480) at scale 0.85 and each style's hair pictures at
// the style's own position, and all of them meet at the same head. The hair pictures belong to a
// style, not to a bride, so each style has its own hair colour.

#include "Bride.h"
#include "Recipes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

namespace ag {
namespace {

// The back of the head: skull centre, the top of the hair and the nape line.
constexpr double kHx = 302, kHy = 800, kCrown = 944, kNape = 684;

Rgba styleColor(int style) {
    switch (style) {
    case 1:
        return hex("#E8B84A"); // honey blonde
    case 2:
        return hex("#8B4A2B"); // chestnut
    case 3:
        return hex("#C0552F"); // copper
    default:
        return hex("#5E3826"); // cocoa
    }
}

void strokeLine(cairo_t* cr, Rgba c, double w) {
    setColor(cr, c);
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

Rgba strandColor(Rgba hair) {
    return alpha(darker(hair, 0.72), 0.75);
}

// The hair on the skull, ending in a tidy nape line: what every style keeps on the head.
void capPath(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, kHx, kCrown);
    cairo_curve_to(cr, 404, kCrown, 444, 872, 440, 780);
    cairo_curve_to(cr, 438, 730, 422, 694, 394, kNape);
    cairo_curve_to(cr, 362, 674, 336, 692, kHx, kNape - 8);
    cairo_curve_to(cr, 268, 692, 242, 674, 210, kNape);
    cairo_curve_to(cr, 182, 694, 166, 730, 164, 780);
    cairo_curve_to(cr, 160, 872, 200, kCrown, kHx, kCrown);
    cairo_close_path(cr);
}

void crownGloss(cairo_t* cr, double strength) {
    setColor(cr, alpha(pal::white, strength));
    cairo_set_line_width(cr, 16);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    cairo_arc(cr, kHx, 800, 112, M_PI * 0.62, M_PI * 0.86);
    cairo_stroke(cr);
}

// Hair pulled back from all round the head towards one point (a tie, a bun, a braid).
void drawGatheredCap(cairo_t* cr, Rgba c, double gx, double gy) {
    capPath(cr);
    paintGradient(cr, lighter(c, 0.12), darker(c, 0.94), kCrown, kNape, 4);
    cairo_save(cr);
    capPath(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (int i = 0; i < 14; ++i) {
        const double a = M_PI * (-0.15 + 1.3 * i / 13.0);
        const double sx = kHx + 150 * std::cos(a), sy = 800 + 160 * std::sin(a);
        cairo_move_to(cr, sx, sy);
        cairo_curve_to(cr, (sx * 2 + gx) / 3, (sy * 2 + gy) / 3 + 12, (sx + gx * 2) / 3,
                       (sy + gy * 2) / 3 + 8, gx, gy);
    }
    strokeLine(cr, strandColor(c), 3);
    cairo_restore(cr);
    crownGloss(cr, 0.3);
}

// Long hair hanging down the back. `messy` 0..1 makes the ends ragged; `wave` 0..1 curls the
// sides; `shift` sweeps the lower part sideways.
struct Down {
    double bottom = 420, half = 136, messy = 0, wave = 0, shift = 0;
    unsigned seed = 1;
};

std::vector<std::pair<double, double>> downOutline(const Down& d) {
    std::vector<std::pair<double, double>> pts;
    Rng rng(d.seed);
    auto side = [&](double sign, bool down) {
        const int n = 36;
        for (int k = 0; k <= n; ++k) {
            const int i = down ? k : n - k;
            const double t = static_cast<double>(i) / n;
            const double y = 790 + (d.bottom - 790) * t;
            // Fuller over the shoulders, the corners of the ends rounded off.
            const double corner = std::pow(std::max(0.0, (t - 0.82) / 0.18), 2) * 22;
            const double base =
                kHx + sign * (138 + (d.half - 138) * t + 14 * std::sin(M_PI * t) - corner) + d.shift * t * t;
            const double wave = d.wave * 16 * std::sin(t * M_PI * 3.5) * t;
            pts.emplace_back(base + sign * wave, y);
        }
    };
    side(1, true);
    // The ends, right to left: ragged spikes when messy, soft scallops when curled.
    const double right = kHx + d.half + d.shift, left = kHx - d.half + d.shift;
    const int ends = 14;
    for (int i = 1; i < ends; ++i) {
        const double t = static_cast<double>(i) / ends;
        const double x = right + (left - right) * t;
        double y = d.bottom - 14 * std::sin(t * M_PI);
        if (d.messy > 0) y += (i % 2 ? -1 : 0.6) * d.messy * rng.range(10, 34);
        if (d.wave > 0) y += (i % 2 ? 8 : -6) * d.wave;
        pts.emplace_back(x, y);
    }
    side(-1, false);
    return pts;
}

void downPath(cairo_t* cr, const Down& d) {
    const auto pts = downOutline(d);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, kHx, kCrown);
    cairo_curve_to(cr, 404, kCrown, 444, 872, pts.front().first, pts.front().second);
    for (const auto& [x, y] : pts)
        cairo_line_to(cr, x, y);
    cairo_curve_to(cr, 160, 872, 200, kCrown, kHx, kCrown);
    cairo_close_path(cr);
}

void drawDown(cairo_t* cr, Rgba c, const Down& d) {
    downPath(cr, d);
    paintGradient(cr, lighter(c, 0.12), darker(c, 0.9), kCrown, d.bottom, 4);
    cairo_save(cr);
    downPath(cr, d);
    cairo_clip(cr);
    cairo_new_path(cr);
    // Strands from the crown to the ends; tangled when messy.
    Rng rng(d.seed * 7 + 3);
    for (int i = 0; i < 12; ++i) {
        const double u = (i + 0.5) / 12 - 0.5;
        const double xt = kHx + u * 150, xb = kHx + u * 2 * (d.half - 10) + d.shift;
        const double j = d.messy * 40;
        cairo_move_to(cr, xt, 930);
        cairo_curve_to(cr, xt + u * 90 + rng.range(-j, j), 760, xb + rng.range(-j, j), 600 + rng.range(-j, j),
                       xb, d.bottom + 20);
    }
    strokeLine(cr, strandColor(c), 3);
    for (int i = 0; i < static_cast<int>(14 * d.messy); ++i) {
        const double x = rng.range(185, 420) + d.shift * 0.5, y = rng.range(d.bottom + 30, 900);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + rng.range(-60, 60), y + rng.range(-50, 50), x + rng.range(-60, 60),
                       y + rng.range(-50, 50), x + rng.range(-40, 40), y + rng.range(-40, 40));
    }
    strokeLine(cr, alpha(darker(c, 0.6), 0.8), 2.5);
    cairo_restore(cr);
    crownGloss(cr, 0.32 * (1 - 0.7 * d.messy));
    // Flyaway tufts sticking out of the outline.
    const auto pts = downOutline(d);
    Rng tufts(d.seed * 13 + 5);
    const int n = static_cast<int>(18 * d.messy);
    for (int i = 0; i < n; ++i) {
        double bx, by, nx, ny;
        if (i % 2 == 1) { // over the top of the head
            const double a = M_PI * tufts.range(0.2, 0.8);
            bx = kHx + 138 * std::cos(a), by = 800 + 140 * std::sin(a);
            nx = std::cos(a), ny = std::sin(a);
        } else {
            const auto& p = pts[static_cast<size_t>(tufts.range(2, static_cast<double>(pts.size()) - 3))];
            bx = p.first, by = p.second;
            // Out and mostly down, the way loose hair falls.
            nx = bx < kHx + d.shift ? -1 : 1, ny = by < d.bottom + 30 ? -1.6 : tufts.range(-1.4, 0.3);
        }
        const double nl = std::hypot(nx, ny);
        nx /= nl, ny /= nl;
        // A wayward lock: a thick S-shaped stroke out of the outline.
        const double len = tufts.range(26, 50) * (0.5 + 0.5 * d.messy), bend = tufts.range(-16, 16);
        const double tx = -ny, ty = nx, ex = bx + nx * len + tx * bend * 0.5,
                     ey = by + ny * len + ty * bend * 0.5;
        for (int pass = 0; pass < 2; ++pass) {
            cairo_new_path(cr);
            cairo_move_to(cr, bx - nx * 10, by - ny * 10);
            cairo_curve_to(cr, bx + nx * len * 0.4 + tx * bend, by + ny * len * 0.4 + ty * bend,
                           bx + nx * len * 0.7 - tx * bend, by + ny * len * 0.7 - ty * bend, ex, ey);
            if (pass == 0)
                strokeLine(cr, alpha(darker(c, 0.62), 0.8), 8.5);
            else
                strokeLine(cr, c, 5);
        }
    }
}

// A tapering tail of hair from a tie at (x0, y0) to its end at (x1, y1).
void tailPath(cairo_t* cr, double x0, double y0, double x1, double y1, double w0, double w1) {
    const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x0 - w0, y0);
    cairo_curve_to(cr, mx - w1 * 1.2, my + 40, x1 - w1 * 1.1, y1 + 60, x1 - w1 * 0.3, y1 + 6);
    cairo_curve_to(cr, x1 - w1 * 0.1, y1 - 14, x1 + w1 * 0.2, y1 - 12, x1 + w1 * 0.35, y1 + 2);
    cairo_curve_to(cr, x1 + w1 * 1.1, y1 + 60, mx + w1 * 1.2, my + 40, x0 + w0, y0);
    cairo_close_path(cr);
}

void drawTail(cairo_t* cr, Rgba c, double x0, double y0, double x1, double y1, double w0, double w1) {
    tailPath(cr, x0, y0, x1, y1, w0, w1);
    paintGradient(cr, c, darker(c, 0.88), y0, y1, 4);
    cairo_save(cr);
    tailPath(cr, x0, y0, x1, y1, w0, w1);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, x0 + i * w0 * 0.35, y0);
        cairo_curve_to(cr, x0 + i * w1 * 0.5, (y0 * 2 + y1) / 3, x1 + i * w1 * 0.45, (y0 + y1 * 2) / 3,
                       x1 + i * w1 * 0.2, y1);
    }
    strokeLine(cr, strandColor(c), 3);
    cairo_restore(cr);
    gloss(cr, x0 - w0 * 0.3, y0 - 40, w0 * 0.18, 26, 0.25);
}

void drawTie(cairo_t* cr, double x, double y, Rgba c, double w = 34) {
    roundedRect(cr, x - w, y - 9, 2 * w, 18, 9);
    paint(cr, c, 2.5);
    gloss(cr, x - w * 0.3, y + 3, w * 0.4, 3, 0.5);
}

// One braid segment: two crossing lobes.
void braidSegment(cairo_t* cr, Rgba c, double x, double y, double s) {
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, x + side * 13 * s, y - (side > 0 ? 14 : 0) * s);
        cairo_rotate(cr, -side * 0.55);
        ellipsePath(cr, 0, 0, 34 * s, 22 * s);
        cairo_restore(cr);
        paint(cr, c, 3);
        cairo_save(cr);
        cairo_translate(cr, x + side * 13 * s, y - (side > 0 ? 14 : 0) * s);
        cairo_rotate(cr, -side * 0.55);
        cairo_move_to(cr, -22 * s, 2 * s);
        cairo_curve_to(cr, -8 * s, 9 * s, 8 * s, 9 * s, 22 * s, 2 * s);
        cairo_restore(cr);
        strokeLine(cr, strandColor(c), 2.5);
    }
}

void drawBraid(cairo_t* cr, Rgba c, double x, double top, int segments, double step) {
    for (int i = segments - 1; i >= 0; --i)
        braidSegment(cr, c, x, top - 20 - i * step, 1 - i * 0.025);
}

void drawBow(cairo_t* cr, double x, double y, double s, Rgba c) {
    for (int side : {-1, 1}) {
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + side * 20 * s, y + 34 * s, x + side * 58 * s, y + 30 * s, x + side * 56 * s,
                       y);
        cairo_curve_to(cr, x + side * 58 * s, y - 28 * s, x + side * 22 * s, y - 30 * s, x, y);
        cairo_close_path(cr);
        paint(cr, c, 2.5);
        cairo_move_to(cr, x + side * 6 * s, y - 6 * s);
        cairo_line_to(cr, x + side * 30 * s, y - 54 * s);
        cairo_line_to(cr, x + side * 16 * s, y - 50 * s);
        cairo_line_to(cr, x + side * 2 * s, y - 10 * s);
        cairo_close_path(cr);
        paint(cr, darker(c, 0.92), 2);
    }
    ellipsePath(cr, x, y, 13 * s, 15 * s);
    paint(cr, darker(c, 0.95), 2.5);
    gloss(cr, x - 30 * s, y + 12 * s, 10 * s, 5 * s, 0.45);
    gloss(cr, x + 26 * s, y + 12 * s, 10 * s, 5 * s, 0.45);
}

void drawFlower(cairo_t* cr, double x, double y, double r, Rgba c, double turn = 0) {
    flowerPath(cr, x, y, r, 5, turn);
    paint(cr, c, 2);
    cairo_arc(cr, x, y, r * 0.3, 0, 2 * M_PI);
    paint(cr, pal::gold, 1.5);
}

void sparkle(cairo_t* cr, double x, double y, double r) {
    starPath(cr, x, y, r, r * 0.28, 4);
    paintFlat(cr, alpha(pal::white, 0.95));
}

void drawBun(cairo_t* cr, Rgba c, double x, double y, double r) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    paint(cr, c, 4);
    cairo_new_path(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, x + 4 * i - 4, y - 3 * i, r * (0.8 - 0.22 * i), M_PI * (0.1 + 0.3 * i),
                  M_PI * (1.3 + 0.3 * i));
        strokeLine(cr, strandColor(c), 3);
    }
    gloss(cr, x - r * 0.35, y + r * 0.4, r * 0.3, r * 0.14, 0.35);
}

// --- The four styles, picture by picture ---

void style1(cairo_t* cr, int pic, Rgba c) {
    // Brushed out, then one long braid down the back, finished with a bow, pearls and flowers.
    if (pic <= 6) {
        Down d;
        d.messy = pic == 1 ? 1 : pic == 4 ? 0.55 : pic == 5 ? 0.25 : 0;
        d.seed = 11;
        drawDown(cr, c, d);
        return;
    }
    const double top = kNape - 2, step = 34;
    const int braided = std::clamp(pic - 7, 0, 9);
    if (braided < 9) {
        const double from = top - braided * step;
        drawTail(cr, c, kHx, from + 10, kHx + 4, 372, 40, 30);
    } else {
        drawTail(cr, c, kHx, top - 9 * step + 16, kHx + 2, 330, 14, 18);
    }
    drawBraid(cr, c, kHx, top, braided, step);
    drawGatheredCap(cr, c, kHx, kNape);
    drawTie(cr, kHx, kNape - 6, darker(c, 0.8), 30);
    if (braided == 9) drawTie(cr, kHx, top - 9 * step + 8, hex("#E75A8C"), 18);
    if (pic >= 17) drawBow(cr, kHx, kNape - 4, 1.0, pal::blush);
    if (pic >= 18)
        for (int i = 1; i < 9; ++i)
            pearl(cr, kHx + (i % 2 ? -3 : 3), top - 20 - i * step + 18, 6);
    if (pic >= 19) {
        for (int i = 0; i < 9; ++i) {
            const double a = M_PI * (0.12 + 0.76 * i / 8.0);
            drawFlower(cr, kHx + 128 * std::cos(a), 780 + 118 * std::sin(a), i % 2 ? 15 : 19,
                       i % 2 ? pal::white : pal::blush, i * 17.0);
        }
        sparkle(cr, 180, 930, 14);
        sparkle(cr, 430, 900, 11);
        sparkle(cr, 350, 470, 10);
    }
}

void style2(cairo_t* cr, int pic, Rgba c) {
    // Brushed, swept up the back of the head into a high bun with a braided ring and pearl pins.
    if (pic <= 5) {
        Down d;
        d.messy = pic == 1 ? 1 : pic == 4 ? 0.45 : 0;
        d.seed = 21;
        drawDown(cr, c, d);
        return;
    }
    const double bunX = kHx, bunY = 900;
    if (pic <= 7) {
        // Half of the hair is lifted already: the rest hangs shorter with every stroke.
        Down d;
        d.bottom = pic == 6 ? 520 : 610;
        d.half = pic == 6 ? 128 : 118;
        d.seed = 22;
        drawDown(cr, c, d);
        if (pic == 7) {
            drawTail(cr, c, bunX, bunY, kHx - 14, 620, 34, 30);
            drawTie(cr, bunX, bunY, darker(c, 0.8), 30);
        }
        return;
    }
    drawGatheredCap(cr, c, bunX, bunY);
    if (pic == 8) {
        drawTail(cr, c, bunX, bunY, kHx - 16, 600, 34, 30);
        drawTie(cr, bunX, bunY, darker(c, 0.8), 30);
        return;
    }
    drawBun(cr, c, bunX, bunY + 6, 66);
    if (pic >= 10)
        for (int i = 0; i < 12; ++i) {
            const double a = M_PI * 2 * i / 12.0;
            cairo_save(cr);
            cairo_translate(cr, bunX + 68 * std::cos(a), bunY + 6 + 62 * std::sin(a));
            cairo_rotate(cr, a + M_PI / 2);
            ellipsePath(cr, 0, 0, 20, 13);
            cairo_restore(cr);
            paint(cr, lighter(c, 0.12), 2.5);
        }
    if (pic >= 11) {
        for (int i = 0; i < 7; ++i) {
            const double a = M_PI * (0.05 + 0.9 * i / 6.0);
            pearl(cr, bunX + 96 * std::cos(a), bunY + 6 + 88 * std::sin(a), 8);
        }
        drawFlower(cr, bunX - 78, bunY - 50, 22, pal::white, 10);
        drawFlower(cr, bunX - 52, bunY - 80, 16, pal::blush, 30);
        sparkle(cr, 430, 960, 13);
        sparkle(cr, 170, 880, 10);
    }
}

void style3(cairo_t* cr, int pic, Rgba c) {
    // Brushed, then soft waves and ringlets, half up with a big satin bow.
    Down d;
    d.seed = 31;
    d.messy = pic == 1 ? 1 : pic == 4 ? 0.4 : 0;
    d.wave = pic >= 6 ? 1 : pic == 5 ? 0.5 : 0;
    d.half = pic >= 6 ? 150 : 136;
    drawDown(cr, c, d);
    if (pic >= 6) {
        // Ringlets along the ends.
        for (int i = 0; i < 6; ++i) {
            const double x = kHx - 125 + i * 50, y = d.bottom + 4 + (i % 2) * 10;
            cairo_arc(cr, x, y, 24, 0, 2 * M_PI);
            paint(cr, c, 3);
            cairo_new_path(cr);
            cairo_arc(cr, x + 2, y + 2, 12, M_PI * 0.2, M_PI * 1.7);
            strokeLine(cr, strandColor(c), 3);
        }
        // Two twists from the temples meeting at the back of the head.
        for (int side : {-1, 1}) {
            for (int k = 0; k < 4; ++k) {
                const double t = k / 3.0;
                const double x = kHx + side * (120 - 100 * t), y = 850 - 40 * t;
                cairo_save(cr);
                cairo_translate(cr, x, y);
                cairo_rotate(cr, side * 0.5);
                ellipsePath(cr, 0, 0, 24, 15);
                cairo_restore(cr);
                paint(cr, lighter(c, 0.1), 2.5);
            }
        }
    }
    if (pic >= 7) {
        drawBow(cr, kHx, 808, 1.25, pal::blush);
        for (int side : {-1, 1})
            drawFlower(cr, kHx + side * 105, 845, 14, pal::white, side * 20.0);
        sparkle(cr, 160, 560, 12);
        sparkle(cr, 450, 640, 10);
    }
}

void style5(cairo_t* cr, int pic, Rgba c) {
    // Brushed, swept over to the right and tied low into a curled side ponytail.
    if (pic <= 5) {
        Down d;
        d.messy = pic == 1 ? 1 : pic == 4 ? 0.5 : 0.15;
        d.seed = 51;
        drawDown(cr, c, d);
        return;
    }
    const double tieX = 392, tieY = 690;
    if (pic == 6) {
        Down d;
        d.shift = 60;
        d.half = 118;
        d.bottom = 430;
        d.seed = 52;
        drawDown(cr, c, d);
        return;
    }
    drawGatheredCap(cr, c, tieX, tieY);
    drawTail(cr, c, tieX, tieY, 428, 392, 36, 36);
    if (pic >= 8) {
        for (int i = 0; i < 4; ++i) {
            const double y = 640 - i * 62, x = tieX + 10 + i * 9;
            for (int side : {-1, 1}) {
                cairo_new_path(cr);
                cairo_arc(cr, x + side * 16, y, 20, 0, 2 * M_PI);
                paint(cr, lighter(c, 0.08), 2.5);
                cairo_new_path(cr);
                cairo_arc(cr, x + side * 16 + 2, y + 2, 10, M_PI * 0.2, M_PI * 1.7);
                strokeLine(cr, strandColor(c), 2.5);
            }
        }
    }
    drawTie(cr, tieX, tieY, pic >= 8 ? pal::gold : darker(c, 0.8), 34);
    if (pic >= 8) {
        drawBow(cr, tieX - 6, tieY + 10, 1.05, pal::lavender);
        drawFlower(cr, tieX - 78, tieY + 40, 17, pal::white, 15);
        drawFlower(cr, tieX - 110, tieY + 70, 13, pal::blush, 40);
        sparkle(cr, 470, 540, 12);
        sparkle(cr, 200, 900, 10);
    }
}

void drawStyle(cairo_t* cr, int style, int pic) {
    const Rgba c = styleColor(style);
    switch (style) {
    case 1:
        style1(cr, pic, c);
        break;
    case 2:
        style2(cr, pic, c);
        break;
    case 3:
        style3(cr, pic, c);
        break;
    case 5:
        style5(cr, pic, c);
        break;
    default:
        throw std::runtime_error("no hair style " + std::to_string(style));
    }
}

int finalPicture(int style) {
    return style == 1 ? 19 : style == 2 ? 11 : style == 3 ? 7 : 8;
}

// --- The bride from behind ---

void drawBackBody(cairo_t* cr, const bride::Look& l) {
    const Rgba skin = l.skin, shade = darker(l.skin, 0.9);
    // Neck, shoulders and back in one shape.
    cairo_new_path(cr);
    cairo_move_to(cr, 264, 720);
    cairo_line_to(cr, 262, 610);
    cairo_curve_to(cr, 240, 578, 170, 572, 122, 548);
    cairo_curve_to(cr, 86, 530, 70, 500, 72, 456);
    cairo_line_to(cr, 74, -40);
    cairo_line_to(cr, 530, -40);
    cairo_line_to(cr, 532, 456);
    cairo_curve_to(cr, 534, 500, 518, 530, 482, 548);
    cairo_curve_to(cr, 434, 572, 364, 578, 342, 610);
    cairo_line_to(cr, 340, 720);
    cairo_close_path(cr);
    paint(cr, skin, 3);
    // Shoulder blades and the spine, softly.
    setColor(cr, alpha(darker(skin, 0.75), 0.35));
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, 200, 520);
    cairo_curve_to(cr, 214, 500, 236, 492, 258, 496);
    cairo_move_to(cr, 404, 520);
    cairo_curve_to(cr, 390, 500, 368, 492, 346, 496);
    cairo_move_to(cr, kHx, 560);
    cairo_line_to(cr, kHx, 470);
    cairo_stroke(cr);
    // The dress back: a lace edge, pearl buttons and a satin bow at the waist.
    cairo_new_path(cr);
    cairo_move_to(cr, 130, 446);
    cairo_curve_to(cr, 190, 468, 250, 440, kHx, 428);
    cairo_curve_to(cr, 354, 440, 414, 468, 474, 446);
    cairo_line_to(cr, 480, -40);
    cairo_line_to(cr, 124, -40);
    cairo_close_path(cr);
    paintGradient(cr, pal::white, hex("#F3E6EE"), 460, -40, 3);
    for (int i = 0; i < 13; ++i) {
        const double t = i / 12.0, x = 130 + 344 * t;
        const double y = 446 + 18 * std::sin(t * M_PI) - 14 * std::pow(std::sin(t * M_PI), 8) + 2;
        cairo_arc(cr, x, y, 9, 0, 2 * M_PI);
        paint(cr, hex("#FBEFF5"), 1.5);
    }
    for (double y = 410; y > 250; y -= 28)
        pearl(cr, kHx, y, 6);
    drawBow(cr, kHx, 220, 1.1, pal::blush);
    // Arms hanging at her sides, over the dress edge.
    for (int side : {-1, 1}) {
        const double x = kHx + side * 204;
        cairo_new_path(cr);
        cairo_move_to(cr, x - side * 36, 470);
        cairo_curve_to(cr, x - side * 30, 520, x + side * 10, 548, x + side * 32, 500);
        cairo_curve_to(cr, x + side * 44, 420, x + side * 42, 200, x + side * 40, -40);
        cairo_line_to(cr, x - side * 34, -40);
        cairo_curve_to(cr, x - side * 36, 200, x - side * 40, 400, x - side * 36, 470);
        cairo_close_path(cr);
        paint(cr, skin, 3);
    }
    // Ears peeping out at the sides of the head.
    for (double ex : {166.0, 438.0}) {
        ellipsePath(cr, ex, 786, 17, 30);
        paint(cr, shade, 3);
    }
    // Her own hair, combed flat and tucked in; the styles are drawn over it.
    drawGatheredCap(cr, l.hair, kHx, kNape);
}

// --- Recipes ---

void hairPicture(Pic& p) {
    sceneFrame(p);
    drawStyle(p.cr, p.p.integer("style"), p.p.integer("pic", 1));
}

void body(Pic& p) {
    sceneFrame(p);
    drawBackBody(p.cr, bride::look(p.p.integer("bride", 1)));
}

// The picker card: the finished style on the bride's head, in a rounded frame.
void styleCard(Pic& p) {
    cairo_t* cr = p.cr;
    const int style = p.p.integer("style");
    const Rgba c = p.p.color("color", pal::blush);
    roundedRect(cr, 6, 6, p.w - 12, p.h - 12, 44);
    paint(cr, pal::white, 0);
    roundedRect(cr, 14, 14, p.w - 28, p.h - 28, 38);
    paintGradient(cr, lighter(c, 0.72), lighter(c, 0.3), 0, p.h, 3);
    cairo_save(cr);
    roundedRect(cr, 14, 14, p.w - 28, p.h - 28, 38);
    cairo_clip(cr);
    Rng rng(static_cast<unsigned>(style) * 5 + 1);
    for (int i = 0; i < 10; ++i) {
        heartPath(cr, rng.range(30, p.w - 30), rng.range(30, p.h - 30), rng.range(16, 26));
        paintFlat(cr, alpha(pal::white, 0.45));
    }
    // Canvas box around the head and shoulders.
    const double x0 = 120, x1 = 484, y0 = 360, y1 = 1000;
    const double s = std::min((p.w - 40) / (x1 - x0), (p.h - 20) / (y1 - y0));
    sceneFrame(p, (x0 + x1) / 2, (y0 + y1) / 2 - 10, 1 / s);
    drawBackBody(cr, bride::look(1));
    drawStyle(cr, style, finalPicture(style));
    cairo_restore(cr);
    gloss(cr, p.w * 0.3, 34, p.w * 0.16, 8, 0.5);
}

// Stroke arrows, drawn in the arrow's own space (origin bottom left, y up): kind 1 runs straight
// down the middle from the start dot at (w/2, 0.94 h) into a head from y 88 to 44, whose middle is
// the goal line y 65 (kept clear of the panel's top edge on the lowest strokes); kind 2 leaves its
// dot at (w/2 + 23, h - 45), bends down and to the right and sweeps back left to end at (60, 73).
void arrowBand(cairo_t* cr, const std::function<void()>& path, double headX, double headY, double dirX,
               double dirY) {
    const double len = std::hypot(dirX, dirY), ux = dirX / len, uy = dirY / len, nx = -uy, ny = ux;
    // The head is no wider than the path reaches (the probe's half width, 30 points, beside the
    // guide), so a finger anywhere on the drawn arrow is on the path.
    auto head = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, headX + ux * 44, headY + uy * 44);
        cairo_line_to(cr, headX + nx * 27, headY + ny * 27);
        cairo_line_to(cr, headX - nx * 27, headY - ny * 27);
        cairo_close_path(cr);
    };
    // A flat start under the dot: a round cap would poke out above the path's top.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // A soft shadow, a white band with a rose rim, then a dashed guide line along the middle.
    path();
    setColor(cr, alpha(hex("#E75A8C"), 0.9));
    cairo_set_line_width(cr, 40);
    cairo_stroke(cr);
    head();
    setColor(cr, alpha(hex("#E75A8C"), 0.9));
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    path();
    setColor(cr, alpha(pal::white, 0.92));
    cairo_set_line_width(cr, 32);
    cairo_stroke(cr);
    head();
    setColor(cr, alpha(pal::white, 0.95));
    cairo_fill(cr);
    path();
    const double dash[] = {14, 12};
    cairo_set_dash(cr, dash, 2, 0);
    setColor(cr, hex("#F7A8C4"));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

void arrow(Pic& p) {
    cairo_t* cr = p.cr;
    sceneFrame(p, p.w / 2.0, p.h / 2.0);
    const double w = p.w, h = p.h;
    if (p.p.integer("kind", 1) == 1) {
        arrowBand(
            cr,
            [&] {
                cairo_new_path(cr);
                // From a little above the dot (0.94 h), so the band lies under all of it.
                cairo_move_to(cr, w / 2, 0.94 * h + 8);
                cairo_line_to(cr, w / 2, 94);
            },
            w / 2, 88, 0, -1);
    } else {
        arrowBand(
            cr,
            [&] {
                cairo_new_path(cr);
                // From a little behind the dot, along the way the band leaves it.
                const double dx = 140 - (w / 2 + 23), dy = 200 - (h - 45), d = std::hypot(dx, dy);
                cairo_move_to(cr, w / 2 + 23 - 5 * dx / d, h - 45 - 5 * dy / d);
                cairo_line_to(cr, w / 2 + 23, h - 45);
                cairo_curve_to(cr, 140, 200, 174, 150, 170, 112);
                cairo_curve_to(cr, 166, 80, 126, 66, 98, 70);
            },
            94, 71, -1, 0.05);
    }
}

// The comb the player drags; its centre (where the finger is) is in the middle of the teeth.
void combInHand(Pic& p) {
    cairo_t* cr = p.cr;
    const Rgba c = p.p.color("color", hex("#E75A8C"));
    cairo_translate(cr, p.w / 2.0, p.h / 2.0);
    cairo_rotate(cr, -0.6);
    const double L = p.w * 0.44;
    roundedRect(cr, -L, -34, 2 * L, 30, 14);
    paint(cr, c, 3);
    for (double x = -L + 10; x < L - 8; x += 12) {
        roundedRect(cr, x, -8, 7, 44, 3.5);
        paint(cr, lighter(c, 0.25), 1.5);
    }
    roundedRect(cr, -L, -34, 2 * L, 30, 14);
    paint(cr, c, 3);
    heartPath(cr, 0, -19, 18);
    paintFlat(cr, alpha(pal::white, 0.85));
    gloss(cr, -L * 0.45, -27, L * 0.3, 4, 0.5);
}

// The brush stamp of the trace and of the invisible path guides: a soft white disc, tinted yellow
// by the scene.
void brushStamp(Pic& p) {
    cairo_t* cr = p.cr;
    const double c = p.w / 2.0, r = c * p.p.num("size", 0.95);
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, r);
    const double hard = p.p.num("hard", 0.75);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, hard, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// The start dot: white with a faint rim so the yellow tint still shows a shape.
void startDot(Pic& p) {
    cairo_t* cr = p.cr;
    const double c = p.w / 2.0;
    cairo_arc(cr, c, c, c - 1.5, 0, 2 * M_PI);
    paintFlat(cr, hex("#E6E6E6"));
    cairo_arc(cr, c, c, c - 3, 0, 2 * M_PI);
    paintFlat(cr, pal::white);
    gloss(cr, c - c * 0.3, c - c * 0.3, c * 0.25, c * 0.18, 0.9);
}

const Recipes kHair{
    {"hair.style", hairPicture}, {"hair.body", body},        {"hair.card", styleCard}, {"hair.arrow", arrow},
    {"hair.comb", combInHand},   {"hair.brush", brushStamp}, {"hair.dot", startDot},
};

} // namespace
} // namespace ag
