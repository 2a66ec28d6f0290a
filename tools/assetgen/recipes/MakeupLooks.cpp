// The nine makeup looks the player puts on the bride's face (hairdo, eye colour, earrings,
// eyeliner, eye shadow, blush, brows, lipstick, necklace), drawn in the canvas coordinates of
// Bride.h so that every look lines up with the face wherever the scenes put it. Item 0 of every
// look is empty; items 1 to 5 differ in colour and in shape.
//
// The same drawings give the item kinds of the thumbnails (makeup list and dress-up tools), shown
// on a neutral close-up of the face.

#include "Bride.h"
#include "Items.h"
#include "Recipes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

namespace ag {
namespace {

using namespace bride;

void stroke(cairo_t* cr, Rgba c, double w) {
    setColor(cr, c);
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void radialBlob(cairo_t* cr, double x, double y, double rx, double ry, Rgba c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(g, 0.55, c.r, c.g, c.b, c.a * 0.75);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void sparkle(cairo_t* cr, double x, double y, double r, Rgba c = pal::white) {
    starPath(cr, x, y, r, r * 0.32, 4);
    paintFlat(cr, c);
}

// --- Hairdos -----------------------------------------------------------------------------------
// A hairdo must hide the bride's own hair in every base look (Bride.h's envelope, the fringes
// down to about y 850 on the forehead) but leave the face and the neck free. So it is one mass
// beyond the envelope with a window cut for the face below the fringe line.

const Rgba kHair[6] = {{}, hex("#F5C95C"), hex("#9B5A36"), hex("#3B2B3A"), hex("#D2693C"), hex("#D9A6E8")};

// Highest the fringe line may run: under the lowest fringe of every base look.
double fringeLimit(double x) {
    const double d = std::max(0.0, std::abs(x - 310) - 95);
    return 846 - d * d / 20;
}

double fringeStyle(int item, double x) {
    switch (item) {
    case 1:
        return 806 + 0.0012 * (x - 160) * (x - 160); // swept to the right
    case 2:
        return 826 + 18 * std::abs(std::sin(M_PI * (x - 184) / 42)); // straight bangs
    case 3:
        return 850 - 0.004 * (x - 310) * (x - 310); // centre parting, curtains
    case 4: {                                       // curls: the round bottoms of a row of ringlets
        const double u = std::fmod(x - 190 + 400, 40.0) - 20;
        return 846 - std::sqrt(std::max(0.0, 400 - u * u));
    }
    default:
        return 832 + 12 * std::sin((x - 160) / 34); // soft waves
    }
}

void fringeLine(cairo_t* cr, int item) {
    for (double x = 160; x <= 460; x += 2) {
        const double y = std::min(fringeLimit(x), fringeStyle(item, x));
        if (x == 160)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
}

void hairMass(cairo_t* cr, int item) {
    const bool curls = item == 4;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 310, 1040);
    cairo_curve_to(cr, 460, 1040, 498, 990, 494, 820);
    if (curls) {
        for (int i = 0; i < 7; ++i) {
            const double y0 = 820 - i * 52, y1 = y0 - 52;
            cairo_curve_to(cr, 512, y0 - 8, 512, y1 + 8, 494, y1);
        }
    } else {
        cairo_line_to(cr, 494, 470);
    }
    // The hem at the shoulders, never above y 458 (the envelope's lowest edge is 455 to 470).
    const int n = item == 3 ? 1 : (curls ? 9 : 7);
    const double step = (494.0 - 126.0) / n;
    for (int i = 0; i < n; ++i) {
        const double x0 = 494 - i * step, x1 = x0 - step;
        const double dip = item == 3 ? 0 : (curls ? 22 : 16);
        cairo_curve_to(cr, x0 - step * 0.15, 452 - dip, x1 + step * 0.15, 452 - dip, x1, 452);
    }
    if (curls) {
        for (int i = 0; i < 7; ++i) {
            const double y0 = 452 + i * 52.6, y1 = y0 + 52.6;
            cairo_curve_to(cr, 108, y0 + 8, 108, y1 - 8, 126, y1);
        }
    } else {
        cairo_line_to(cr, 126, 820);
    }
    cairo_curve_to(cr, 122, 990, 160, 1040, 310, 1040);
    cairo_close_path(cr);
}

void hairStrands(cairo_t* cr, Rgba c, int item) {
    cairo_save(cr);
    cairo_new_path(cr);
    hairMass(cr, item);
    cairo_clip(cr);
    const Rgba line = alpha(darker(c, 0.72), 0.75);
    if (item == 4) {
        // Ringlets down both sides.
        for (double x : {150.0, 196.0, 424.0, 470.0}) {
            for (double y = 500; y < 900; y += 46) {
                cairo_arc(cr, x, y, 17, 0.3, 2 * M_PI - 0.6);
                stroke(cr, line, 3);
            }
        }
    } else {
        const double wave = item == 3 ? 2 : 12;
        for (int i = 0; i < 10; ++i) {
            const double x = i < 5 ? 140 + i * 24 : 380 + (i - 5) * 24;
            cairo_move_to(cr, x, 900);
            cairo_curve_to(cr, x + wave, 780, x - wave, 640, x + wave * 0.5, 470);
        }
        stroke(cr, line, 3);
        for (int i = 0; i < 7; ++i) {
            const double x = 230 + i * 27;
            cairo_move_to(cr, 310, 1024);
            cairo_curve_to(cr, (310 + x) / 2, 1010, x, 960, x + (x - 310) * 0.3, 880);
        }
        stroke(cr, alpha(line, 0.5), 2.5);
    }
    cairo_restore(cr);
}

void hairdo(cairo_t* cr, int item) {
    if (item < 1 || item > 5) return;
    const Rgba c = kHair[item];
    cairo_push_group(cr);
    // Buns sit behind the crown's outline.
    if (item == 3) {
        ellipsePath(cr, 310, 1034, 62, 36);
        paint(cr, c, 4);
    } else if (item == 5) {
        for (double x : {186.0, 434.0}) {
            cairo_arc(cr, x, 996, 48, 0, 2 * M_PI);
            paint(cr, c, 4);
            cairo_arc(cr, x, 996, 30, 0.4, 2 * M_PI - 0.2);
            stroke(cr, alpha(darker(c, 0.72), 0.7), 3);
        }
    }
    cairo_new_path(cr);
    hairMass(cr, item);
    paintGradient(cr, lighter(c, 0.18), darker(c, 0.9), 1040, 452, 4);
    hairStrands(cr, c, item);
    // The face window below the fringe.
    cairo_save(cr);
    cairo_new_path(cr);
    fringeLine(cr, item);
    cairo_line_to(cr, 460, 420);
    cairo_line_to(cr, 160, 420);
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    facePath(cr);
    cairo_fill(cr);
    // The neck, a hair's breadth inside its outline so no base hair shows beside it.
    cairo_move_to(cr, 271.5, 640);
    cairo_line_to(cr, 273.5, 420);
    cairo_line_to(cr, 346.5, 420);
    cairo_line_to(cr, 348.5, 640);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    // The fringe's own outline where it lies on the forehead.
    cairo_save(cr);
    facePath(cr);
    cairo_clip(cr);
    fringeLine(cr, item);
    stroke(cr, darker(c, 0.62), 3.5);
    cairo_restore(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    gloss(cr, 250, 985, 46, 14, 0.35);
    // What sets each hairdo apart besides its colour.
    switch (item) {
    case 1: // a cluster of pink roses over the right ear
        for (auto [x, y] : {std::pair{440.0, 900.0}, std::pair{462.0, 860.0}, std::pair{432.0, 856.0}}) {
            flowerPath(cr, x, y, 17, 5, x);
            paint(cr, pal::blush, 2);
            cairo_arc(cr, x, y, 5, 0, 2 * M_PI);
            paintFlat(cr, pal::gold);
        }
        break;
    case 2: // a braided crown with little white flowers
        for (int i = 0; i < 11; ++i) {
            const double a = M_PI * (0.12 + 0.76 * i / 10.0);
            const double x = 310 - 150 * std::cos(a), y = 880 + 128 * std::sin(a);
            ellipsePath(cr, x, y, 20, 14);
            paint(cr, lighter(kHair[2], 0.1), 2.5);
        }
        for (int i = 0; i < 3; ++i) {
            flowerPath(cr, 230 + i * 80, 995 - (i == 1 ? 14 : 0), 11, 5);
            paint(cr, pal::white, 1.5);
            cairo_arc(cr, 230 + i * 80, 995 - (i == 1 ? 14 : 0), 3.5, 0, 2 * M_PI);
            paintFlat(cr, pal::gold);
        }
        break;
    case 3: // pearl pins round the bun
        for (int i = 0; i < 7; ++i) {
            const double a = M_PI * (0.1 + 0.8 * i / 6.0);
            cairo_arc(cr, 310 - 64 * std::cos(a), 1026 + 28 * std::sin(a), 6, 0, 2 * M_PI);
            paint(cr, pal::pearl, 1.5);
        }
        break;
    case 4: // a gold star clip
        starPath(cr, 186, 906, 22, 10, 5);
        paint(cr, pal::gold, 2.5);
        gloss(cr, 182, 912, 6, 3, 0.7);
        break;
    default: // sparkly bows on the buns
        for (double x : {186.0, 434.0}) {
            for (double side : {-1.0, 1.0}) {
                cairo_move_to(cr, x, 948);
                cairo_line_to(cr, x + side * 26, 962);
                cairo_line_to(cr, x + side * 26, 934);
                cairo_close_path(cr);
                paint(cr, pal::rose, 2);
            }
            cairo_arc(cr, x, 948, 6, 0, 2 * M_PI);
            paint(cr, pal::rose, 2);
        }
        for (auto [x, y] : {std::pair{250.0, 1000.0}, std::pair{370.0, 990.0}, std::pair{310.0, 1012.0}})
            sparkle(cr, x, y, 9);
        break;
    }
}

// --- Eye colour (lies under the face picture, seen through its eye openings) ---------------------

const Rgba kIrisColour[6] = {
    {}, hex("#4FA8E8"), hex("#34B07A"), hex("#9B6BD9"), hex("#D99A2E"), hex("#E8629E")};

void eyeColour(cairo_t* cr, int item) {
    if (item < 1 || item > 5) return;
    const Rgba c = kIrisColour[item];
    for (double cx : {kEyeL, kEyeR}) {
        const double cy = kEyeY + 1;
        cairo_arc(cr, cx, cy, 27, 0, 2 * M_PI);
        cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy + 6, 2, cx, cy, 27);
        const Rgba in = lighter(c, 0.45), out = darker(c, 0.7);
        cairo_pattern_add_color_stop_rgb(g, 0, in.r, in.g, in.b);
        cairo_pattern_add_color_stop_rgb(g, 1, out.r, out.g, out.b);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        stroke(cr, darker(c, 0.45), 2.5);
        if (item == 4) { // sunburst
            for (int i = 0; i < 12; ++i) {
                const double a = i * M_PI / 6;
                cairo_move_to(cr, cx + 13 * std::cos(a), cy + 13 * std::sin(a));
                cairo_line_to(cr, cx + 23 * std::cos(a), cy + 23 * std::sin(a));
            }
            stroke(cr, alpha(hex("#FFE9A8"), 0.9), 2.5);
        }
        if (item == 5) {
            flowerPath(cr, cx, cy, 11, 5);
            paintFlat(cr, hex("#3A1830"));
        } else {
            cairo_arc(cr, cx, cy, 11, 0, 2 * M_PI);
            paintFlat(cr, hex("#231820"));
        }
        // The catchlight tells the five apart at a glance.
        const double hx = cx - 9, hy = cy + 9;
        if (item == 2) {
            starPath(cr, hx, hy, 9, 3.8, 5);
            paintFlat(cr, pal::white);
        } else if (item == 3) {
            heartPath(cr, hx, hy, 15, true);
            paintFlat(cr, pal::white);
        } else if (item == 5) {
            sparkle(cr, hx, hy, 9);
        } else {
            cairo_arc(cr, hx, hy, 6.5, 0, 2 * M_PI);
            paintFlat(cr, alpha(pal::white, 0.95));
        }
        cairo_arc(cr, cx + 8, cy - 8, 3, 0, 2 * M_PI);
        paintFlat(cr, alpha(pal::white, 0.8));
    }
}

// --- Earrings, hanging from both ear lobes (the ears are at x 183 and 437, lobes at y 676) ------

void earrings(cairo_t* cr, int item) {
    if (item < 1 || item > 5) return;
    for (double ex : {183.0, 437.0}) {
        const double top = 676;
        cairo_arc(cr, ex, top, 5, 0, 2 * M_PI);
        paint(cr, item == 3 ? pal::silver : pal::gold, 1.5);
        switch (item) {
        case 1: // pearl drop
            cairo_move_to(cr, ex, top - 4);
            cairo_line_to(cr, ex, top - 16);
            stroke(cr, darker(pal::gold, 0.85), 2.5);
            cairo_arc(cr, ex, top - 29, 13, 0, 2 * M_PI);
            paint(cr, pal::pearl, 2);
            gloss(cr, ex - 4, top - 24, 4, 3, 0.9);
            break;
        case 2: // gold hoop
            cairo_arc(cr, ex, top - 26, 24, 0, 2 * M_PI);
            stroke(cr, darker(pal::gold, 0.7), 8);
            cairo_arc(cr, ex, top - 26, 24, 0, 2 * M_PI);
            stroke(cr, pal::gold, 5);
            break;
        case 3: // pink heart on a silver chain
            cairo_move_to(cr, ex, top - 4);
            cairo_line_to(cr, ex, top - 22);
            stroke(cr, darker(pal::silver, 0.8), 2.5);
            heartPath(cr, ex, top - 38, 34, true);
            paint(cr, hex("#FF7FA8"), 2);
            gloss(cr, ex - 6, top - 31, 4, 3, 0.7);
            break;
        case 4: // sky-blue star with a tiny drop
            starPath(cr, ex, top - 24, 18, 8, 5);
            paint(cr, pal::sky, 2);
            dropPath(cr, ex, top - 50, 5, true);
            paint(cr, lighter(pal::sky, 0.3), 1.5);
            break;
        default: // lavender gem with three beads
            cairo_save(cr);
            cairo_translate(cr, ex, top - 26);
            cairo_scale(cr, 1, -1);
            gemPath(cr, 0, 0, 16);
            cairo_restore(cr);
            paint(cr, pal::lavender, 2);
            for (int i = -1; i <= 1; ++i) {
                cairo_arc(cr, ex + i * 9, top - 50 - (i == 0 ? 6 : 0), 4.5, 0, 2 * M_PI);
                paint(cr, pal::white, 1.5);
            }
            break;
        }
    }
}

// --- Eye lines: the upper lid curve of Bride.h's eyes ---------------------------------------------

struct Pt {
    double x, y;
};

// The upper lid of an eye as a cubic: from the inner corner to the outer corner.
std::array<Pt, 4> upperLid(double cx, double lift = 0) {
    const double side = cx < 310 ? -1 : 1, rw = kEyeRw, rh = kEyeRh, cy = kEyeY + lift;
    return {Pt{cx - side * rw, cy - 2}, Pt{cx - side * rw * 0.55, cy + rh * 1.2},
            Pt{cx + side * rw * 0.45, cy + rh * 1.25}, Pt{cx + side * rw, cy + 6}};
}

Pt bezier(const std::array<Pt, 4>& b, double t) {
    const double u = 1 - t;
    return {u * u * u * b[0].x + 3 * u * u * t * b[1].x + 3 * u * t * t * b[2].x + t * t * t * b[3].x,
            u * u * u * b[0].y + 3 * u * u * t * b[1].y + 3 * u * t * t * b[2].y + t * t * t * b[3].y};
}

const Rgba kLiner[6] = {{}, hex("#2A1A22"), hex("#2B3F8C"), hex("#6B3A22"), hex("#7A3FA8"), hex("#D6457E")};

void eyeliner(cairo_t* cr, int item) {
    if (item < 1 || item > 5) return;
    const Rgba c = kLiner[item];
    const double wing[6] = {0, 18, 10, 30, 16, 20};
    const double width[6] = {0, 7, 6, 9, 6, 6};
    const int lashes[6] = {0, 5, 8, 4, 6, 6};
    const double lashLen[6] = {0, 14, 20, 12, 15, 16};
    for (double cx : {kEyeL, kEyeR}) {
        const double side = cx < 310 ? -1 : 1;
        const auto b = upperLid(cx, 1);
        // Lashes first, so the liner covers their roots.
        for (int i = 0; i < lashes[item]; ++i) {
            const double t = 0.3 + 0.65 * (i + 0.5) / lashes[item];
            const Pt p = bezier(b, t);
            const double len = lashLen[item] * (0.75 + 0.35 * t);
            cairo_move_to(cr, p.x, p.y);
            cairo_curve_to(cr, p.x + side * len * 0.2, p.y + len * 0.7, p.x + side * len * 0.6, p.y + len,
                           p.x + side * len, p.y + len * 0.9);
        }
        stroke(cr, c, 3.2);
        cairo_move_to(cr, b[0].x, b[0].y);
        cairo_curve_to(cr, b[1].x, b[1].y, b[2].x, b[2].y, b[3].x, b[3].y);
        cairo_line_to(cr, b[3].x + side * wing[item], b[3].y + wing[item] * 0.55);
        stroke(cr, c, width[item]);
        if (item == 4) { // little gems along the lid
            for (int i = 0; i < 3; ++i) {
                const Pt p = bezier(b, 0.35 + i * 0.22);
                cairo_arc(cr, p.x, p.y + 5, 3.5, 0, 2 * M_PI);
                paint(cr, pal::lavender, 1);
            }
        } else if (item == 5) { // a heart at the tip of the wing
            heartPath(cr, b[3].x + side * (wing[item] + 6), b[3].y + wing[item] * 0.55 + 4, 16, true);
            paint(cr, hex("#FF7FA8"), 1.5);
        } else if (item == 2) { // a white sparkle at the outer corner
            sparkle(cr, b[3].x + side * 16, b[3].y + 18, 7);
        }
    }
}

// --- Eye shadow: on the lid between the lashes and the crease (the brows start at y 784) --------

const Rgba kShadow[6] = {{}, hex("#F28DB2"), hex("#A98AE8"), hex("#6DBCEB"), hex("#F2C14E"), hex("#4CC9A0")};

void lidPath(cairo_t* cr, double cx, double reach) {
    const double side = cx < 310 ? -1 : 1;
    const auto b = upperLid(cx, 4);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, b[0].x, b[0].y);
    cairo_curve_to(cr, b[1].x, b[1].y, b[2].x, b[2].y, b[3].x, b[3].y);
    cairo_curve_to(cr, b[3].x + side * 12 * reach, b[3].y + 16 * reach, cx + side * 30, kEyeY + 46, cx,
                   kEyeY + 44);
    cairo_curve_to(cr, cx - side * 30, kEyeY + 44, b[0].x - side * 4, b[0].y + 20, b[0].x, b[0].y);
    cairo_close_path(cr);
}

void eyeShadow(cairo_t* cr, int item) {
    if (item < 1 || item > 5) return;
    const Rgba c = kShadow[item];
    for (double cx : {kEyeL, kEyeR}) {
        const double side = cx < 310 ? -1 : 1;
        lidPath(cr, cx, item == 5 ? 1.6 : 1);
        const Rgba top = item == 3 ? alpha(pal::mint, 0.55) : alpha(lighter(c, 0.35), 0.35);
        paintGradient(cr, top, alpha(c, 0.85), kEyeY + 46, kEyeY + 24, 0);
        if (item == 5) { // a deeper outer corner
            cairo_save(cr);
            lidPath(cr, cx, 1.6);
            cairo_clip(cr);
            radialBlob(cr, cx + side * 46, kEyeY + 26, 26, 20, alpha(darker(c, 0.7), 0.8));
            cairo_restore(cr);
        }
        if (item == 2 || item == 4) { // shimmer
            Rng rng(item * 7 + (side > 0 ? 1u : 0u));
            for (int i = 0; i < 7; ++i) {
                const double x = cx + rng.range(-32, 32), y = kEyeY + rng.range(33, 42);
                if (item == 4) {
                    starPath(cr, x, y, 5, 2.2, 5);
                    paintFlat(cr, alpha(pal::white, 0.95));
                } else {
                    sparkle(cr, x, y, 4.5);
                }
            }
        }
    }
}

// --- Blush on both cheeks (the bride's own rosy cheeks are at (226, 660) and (394, 660)) --------

const Rgba kBlush[6] = {{}, hex("#F58FB0"), hex("#FF8A70"), hex("#FFB07A"), hex("#E0507A"), hex("#C08BE8")};

void blush(cairo_t* cr, int item) {
    if (item < 1 || item > 5) return;
    const Rgba c = kBlush[item];
    for (double cx : {226.0, 394.0}) {
        const double cy = 660;
        switch (item) {
        case 1:
            radialBlob(cr, cx, cy, 44, 34, alpha(c, 0.75));
            break;
        case 2:
            radialBlob(cr, cx, cy, 40, 30, alpha(c, 0.4));
            heartPath(cr, cx, cy, 46, true);
            paint(cr, alpha(c, 0.8), 0);
            gloss(cr, cx - 8, cy + 8, 6, 4, 0.6);
            break;
        case 3:
            radialBlob(cr, cx, cy, 42, 30, alpha(c, 0.8));
            for (auto [dx, dy] : {std::pair{-14.0, 10.0}, std::pair{12.0, -6.0}, std::pair{4.0, 16.0}})
                sparkle(cr, cx + dx, cy + dy, 7);
            break;
        case 4:
            radialBlob(cr, cx, cy, 40, 28, alpha(c, 0.3));
            for (int i = -1; i <= 1; ++i) {
                cairo_move_to(cr, cx + i * 15 - 6, cy - 10);
                cairo_line_to(cr, cx + i * 15 + 6, cy + 10);
            }
            stroke(cr, alpha(c, 0.85), 5);
            break;
        default:
            radialBlob(cr, cx, cy, 40, 30, alpha(c, 0.45));
            starPath(cr, cx, cy, 20, 9, 5);
            paint(cr, alpha(c, 0.9), 1.5);
            cairo_arc(cr, cx + (cx < 310 ? 24 : -24), cy + 16, 4, 0, 2 * M_PI);
            paintFlat(cr, alpha(c, 0.9));
            break;
        }
    }
}

// --- Brows: always at least as full as the bride's own, so they cover them -----------------------

const Rgba kBrow[6] = {{}, hex("#8A5A3A"), hex("#3A2418"), hex("#C99A45"), hex("#A0482A"), hex("#E46AA0")};

void brows(cairo_t* cr, int item) {
    if (item < 1 || item > 5) return;
    const double thick[6] = {0, 12, 15, 12, 13, 12};
    const double arch[6] = {0, 10, 7, 12, 10, 10};
    drawBrows(cr, kBrow[item], thick[item], arch[item]);
    for (double cx : {kEyeL, kEyeR}) {
        const double side = cx < 310 ? -1 : 1;
        if (item == 3) { // feathered hairs
            for (int i = 0; i < 6; ++i) {
                const double x = cx - side * 30 + side * i * 12;
                cairo_move_to(cr, x, kBrowY + 2);
                cairo_line_to(cr, x + side * 5, kBrowY + 12 + (i % 2) * 2);
            }
            stroke(cr, alpha(darker(kBrow[3], 0.7), 0.8), 2);
        } else if (item == 4) { // a gem at the tail
            gemPath(cr, cx + side * 46, kBrowY + 4, 7);
            paint(cr, pal::sky, 1.5);
        } else if (item == 5) {
            for (int i = 0; i < 4; ++i)
                sparkle(cr, cx - side * 24 + side * i * 16, kBrowY + 6 + (i % 2) * 4, 4.5);
        } else if (item == 2) {
            gloss(cr, cx - side * 6, kBrowY + 11, 14, 2.5, 0.3);
        }
    }
}

// --- Lipstick, exactly over the bride's lips ---------------------------------------------------

const Rgba kLipstick[6] = {
    {}, hex("#FF7FB0"), hex("#E0314B"), hex("#FF7F5C"), hex("#A83A7A"), hex("#B98AE0")};

void lipstick(cairo_t* cr, int item) {
    if (item < 1 || item > 5) return;
    const Rgba c = kLipstick[item];
    drawLips(cr, c, item == 3 ? 0 : (item == 2 ? 0.7 : 0.5));
    const double x = kLipsX, y = kLipsY;
    if (item == 3) {
        heartPath(cr, x + 10, y - 8, 13, true);
        paintFlat(cr, alpha(pal::white, 0.75));
    } else if (item == 4) {
        ellipsePath(cr, x, y - 6, 22, 6);
        paintFlat(cr, alpha(lighter(c, 0.4), 0.7));
    } else if (item == 5) {
        Rng rng(58);
        for (int i = 0; i < 9; ++i)
            sparkle(cr, x + rng.range(-32, 32), y + rng.range(-12, 12), rng.range(2.5, 4.5));
    } else if (item == 1) {
        cairo_arc(cr, x - 14, y + 12, 2.5, 0, 2 * M_PI);
        paintFlat(cr, alpha(pal::white, 0.8));
    }
}

// --- Necklaces, round the base of the neck (about y 480) onto the chest ------------------------

Pt chain(double t, double depth) {
    // A U from the left of the neck over the chest to the right.
    const std::array<Pt, 4> b{Pt{266, 492}, Pt{276, 440 - depth * 0.4}, Pt{344, 440 - depth * 0.4},
                              Pt{354, 492}};
    return bezier(b, t);
}

void necklace(cairo_t* cr, int item) {
    if (item < 1 || item > 5) return;
    const double depth = item == 4 ? -30 : 50;
    if (item == 1 || item == 4) { // strings of beads
        const Rgba bead = item == 1 ? pal::pearl : hex("#FF9CC2");
        const int n = item == 1 ? 17 : 14;
        for (int i = 0; i < n; ++i) {
            const Pt p = chain(i / (n - 1.0), depth);
            cairo_arc(cr, p.x, p.y, item == 1 ? 6.5 : 7, 0, 2 * M_PI);
            paint(cr, bead, 1.5);
            gloss(cr, p.x - 2, p.y + 2, 2, 1.5, 0.8);
        }
        if (item == 4) { // a bow in front
            const Pt m = chain(0.5, depth);
            for (double side : {-1.0, 1.0}) {
                cairo_move_to(cr, m.x, m.y - 6);
                cairo_line_to(cr, m.x + side * 20, m.y + 4);
                cairo_line_to(cr, m.x + side * 20, m.y - 18);
                cairo_close_path(cr);
                paint(cr, pal::gold, 2);
            }
            cairo_arc(cr, m.x, m.y - 6, 6, 0, 2 * M_PI);
            paint(cr, pal::gold, 2);
        } else {
            const Pt m = chain(0.5, depth);
            dropPath(cr, m.x, m.y - 16, 9, true);
            paint(cr, pal::pearl, 2);
        }
        return;
    }
    if (item == 5) { // a garland of little flowers
        for (int i = 0; i < 9; ++i) {
            const Pt p = chain(i / 8.0, depth);
            if (i % 2) {
                ellipsePath(cr, p.x, p.y, 8, 5);
                paint(cr, hex("#7CC99A"), 1.5);
            }
            flowerPath(cr, p.x, p.y, 9, 5, i * 17.0);
            paint(cr, i % 2 ? pal::white : pal::lavender, 1.5);
            cairo_arc(cr, p.x, p.y, 3, 0, 2 * M_PI);
            paintFlat(cr, pal::gold);
        }
        return;
    }
    // A fine chain with a pendant.
    const Rgba metal = item == 3 ? pal::silver : pal::gold;
    cairo_new_path(cr);
    for (int i = 0; i <= 40; ++i) {
        const Pt p = chain(i / 40.0, depth);
        if (i == 0)
            cairo_move_to(cr, p.x, p.y);
        else
            cairo_line_to(cr, p.x, p.y);
    }
    stroke(cr, darker(metal, 0.7), 4.5);
    for (int i = 0; i <= 40; ++i) {
        const Pt p = chain(i / 40.0, depth);
        if (i == 0)
            cairo_move_to(cr, p.x, p.y);
        else
            cairo_line_to(cr, p.x, p.y);
    }
    stroke(cr, metal, 2.5);
    const Pt m = chain(0.5, depth);
    if (item == 2) {
        heartPath(cr, m.x, m.y - 16, 30, true);
        paint(cr, pal::rose, 2);
        gloss(cr, m.x - 6, m.y - 10, 4, 3, 0.7);
    } else {
        cairo_arc(cr, m.x, m.y - 4, 4, 0, 2 * M_PI);
        paint(cr, metal, 1.5);
        cairo_save(cr);
        cairo_translate(cr, m.x, m.y - 22);
        cairo_scale(cr, 1, -1);
        gemPath(cr, 0, 0, 16);
        cairo_restore(cr);
        paint(cr, pal::sky, 2);
        gloss(cr, m.x - 5, m.y - 16, 4, 2.5, 0.8);
    }
}

// --- The recipe and the thumbnail kinds ----------------------------------------------------------

using LookFn = void (*)(cairo_t*, int);

LookFn lookByName(const std::string& name) {
    static const std::map<std::string, LookFn> looks{
        {"hair", hairdo},       {"eyecolour", eyeColour}, {"earrings", earrings},
        {"eyeliner", eyeliner}, {"eyeshadow", eyeShadow}, {"blush", blush},
        {"brows", brows},       {"lipstick", lipstick},   {"necklace", necklace},
    };
    auto it = looks.find(name);
    if (it == looks.end()) throw std::runtime_error("no makeup look called " + name);
    return it->second;
}

// A neutral close-up of the face (bride 1 without her own hair) for the thumbnails.
void plainFace(cairo_t* cr, LookFn underFace = nullptr, int item = 0) {
    drawNeck(cr, look(1), 470);
    drawEyeWhites(cr);
    if (underFace)
        underFace(cr, item);
    else
        drawIrises(cr, hex("#8A5A36"));
    cairo_push_group(cr);
    drawFace(cr, look(1));
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

ItemKind onFace(LookFn fn, double x0, double y0, double x1, double y1) {
    return {[fn](cairo_t* cr, int item) {
                plainFace(cr);
                fn(cr, item);
            },
            x0,
            y0,
            x1,
            y1,
            false};
}

const Items kMakeupKinds{
    {"hair",
     {[](cairo_t* cr, int item) {
          plainFace(cr);
          hairdo(cr, item);
      },
      100, 440, 520, 1090, false}},
    {"eyecolour", {[](cairo_t* cr, int item) { plainFace(cr, eyeColour, item); }, 176, 688, 292, 790, false}},
    {"earrings", {earrings, 150, 612, 216, 688, false}},
    {"eyeliner", onFace(eyeliner, 166, 690, 298, 800)},
    {"eyeshadow", onFace(eyeShadow, 170, 694, 298, 804)},
    {"blush", onFace(blush, 172, 606, 284, 716)},
    {"brows", onFace(brows, 180, 716, 292, 826)},
    {"lipstick", onFace(lipstick, 252, 578, 366, 656)},
    {"necklace", {necklace, 236, 366, 384, 506, true}},
};

const Recipes kMakeupLooks{
    {"makeup",
     [](Pic& p) {
         const LookFn fn = lookByName(p.p.str("look"));
         sceneFrame(p);
         fn(p.cr, p.p.integer("item"));
     }},
};

} // namespace
} // namespace ag
