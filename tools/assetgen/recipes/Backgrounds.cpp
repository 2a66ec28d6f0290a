// Full-canvas backgrounds: a soft gradient, a light pattern and a few scene props, kept away from
// the top and bottom 130 points, which the screen adaptation may cover. Drawn in canvas
// coordinates (y up) through sceneFrame at the canvas centre.
//
// The design canvas is 640 x 1136, but a screen of another shape shows more of the background:
// the widest supported one (1536 x 2048) 106 points more on each side, the tallest (1080 x 2340)
// 125 more at the top and at the bottom. The pictures are drawn kBandX and kBandY beyond the
// canvas on every side (multiples of 16, so the canvas part keeps the JPEG blocks it had), and the
// pattern and the props carry on there: those bands show picture, not stretched edge pixels.

#include "Recipes.h"

#include <cmath>

namespace ag {
namespace {

constexpr double kBandX = 112, kBandY = 128;
// The whole picture in canvas coordinates, a little beyond its edges.
constexpr double kLeft = -kBandX - 10, kRight = 640 + kBandX + 10, kBottom = -kBandY - 10,
                 kTop = 1136 + kBandY + 10, kFullW = kRight - kLeft, kFullH = kTop - kBottom;

// Beyond the canvas the gradient keeps its end colours.
void gradient(cairo_t* cr, Rgba top, Rgba bottom) {
    cairo_rectangle(cr, kLeft, kBottom, kFullW, kFullH);
    paintGradient(cr, bottom, top, -10, 1146, 0);
}

bool outsideCanvas(double x, double y, double margin) {
    return x < -margin || x > 640 + margin || y < -margin || y > 1136 + margin;
}

void pattern(cairo_t* cr, const std::string& kind, Rgba c, unsigned seed) {
    Rng rng(seed);
    if (kind == "hearts" || kind == "sparkles" || kind == "dots") {
        auto mark = [&](double x, double y) {
            if (kind == "hearts")
                heartPath(cr, x, y, 26, true);
            else if (kind == "sparkles")
                starPath(cr, x, y, 12, 4, 4);
            else
                cairo_arc(cr, x, y, 7, 0, 2 * M_PI);
            paintFlat(cr, c);
        };
        for (int row = 0; row < 18; ++row)
            for (int col = 0; col < 7; ++col)
                mark(col * 100 + (row % 2) * 50 + rng.range(-8, 8), row * 66 + rng.range(-8, 8));
        // The same lattice carried on into the bands (the canvas part drawn above is left as it was).
        Rng band(seed + 101);
        for (int row = -3; row < 21; ++row)
            for (int col = -2; col < 9; ++col) {
                const double x = col * 100 + ((row + 6) % 2) * 50 + band.range(-8, 8),
                             y = row * 66 + band.range(-8, 8);
                if (outsideCanvas(x, y, 30)) mark(x, y);
            }
    } else if (kind == "tiles") {
        setColor(cr, c);
        cairo_set_line_width(cr, 3);
        for (double x = -160; x <= 800; x += 80)
            cairo_move_to(cr, x, kBottom), cairo_line_to(cr, x, kTop);
        for (double y = -160; y <= 1296; y += 80)
            cairo_move_to(cr, kLeft, y), cairo_line_to(cr, kRight, y);
        cairo_stroke(cr);
    } else if (kind == "stripes") {
        for (double x = -180; x < 820; x += 80) {
            cairo_rectangle(cr, x, kBottom, 40, kFullH);
            paintFlat(cr, c);
        }
        // Stripes alone repeat one row: the bands above and below carry a scalloped ribbon too.
        for (double y : {-70.0, 1206.0}) {
            cairo_rectangle(cr, kLeft, y - 14, kFullW, 28);
            paintFlat(cr, c);
            for (double x = kLeft + 20; x < kRight; x += 40) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, x, y - 14, 10, 0, 2 * M_PI);
                cairo_new_sub_path(cr);
                cairo_arc(cr, x + 20, y + 14, 10, 0, 2 * M_PI);
            }
            paintFlat(cr, c);
        }
    } else {
        // Plain gradients still get a scatter of sparkles in the bands, so they show a picture.
        Rng band(seed + 202);
        for (int i = 0; i < 160; ++i) {
            const double x = band.range(kLeft, kRight), y = band.range(kBottom, kTop);
            if (!outsideCanvas(x, y, 20)) continue;
            starPath(cr, x, y, band.range(5, 11), 2.5, 4);
            paintFlat(cr, alpha(pal::white, 0.55));
        }
    }
}

// Three overlapping circles make the puff, and s scales both offsets and radii: it reaches 1.05 s
// to each side, 0.45 s below y and 0.85 s above. A single fill keeps a see-through colour even
// where the circles overlap.
void cloud(cairo_t* cr, double x, double y, double s, Rgba c) {
    for (auto [dx, dy, r] :
         {std::tuple{-0.6, 0.0, 0.45}, std::tuple{0.0, 0.25, 0.6}, std::tuple{0.6, 0.0, 0.45}}) {
        // Without a new sub-path, cairo would join the end of the previous circle to the start of
        // this one with a straight line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + dx * s, y + dy * s, r * s, 0, 2 * M_PI);
    }
    paintFlat(cr, c);
}

// The height h includes the rounded top, so it must be at least w / 2. The castle door, 60 wide
// and 110 high from y0 = 200, has straight sides up to 280 and its top at 310.
void arch(cairo_t* cr, double cx, double y0, double w, double h, Rgba c) {
    cairo_move_to(cr, cx - w / 2, y0);
    cairo_line_to(cr, cx - w / 2, y0 + h - w / 2);
    // The negative direction takes the arc from the left side over the top to the right; cairo_arc
    // would go round underneath instead.
    cairo_arc_negative(cr, cx, y0 + h - w / 2, w / 2, M_PI, 0);
    cairo_line_to(cr, cx + w / 2, y0);
    cairo_close_path(cr);
    paint(cr, c, 4);
}

void scene(cairo_t* cr, const std::string& s) {
    if (s == "home") {
        // A pastel castle on a hill.
        ellipsePath(cr, 320, 80, 520, 230);
        paintFlat(cr, hex("#BFEBD6"));
        for (auto [x, w, h] : {std::tuple{230.0, 70.0, 420.0}, std::tuple{410.0, 70.0, 420.0},
                               std::tuple{320.0, 110.0, 480.0}}) {
            cairo_rectangle(cr, x - w / 2, 200, w, h);
            paint(cr, hex("#FCE6F0"), 4);
            cairo_move_to(cr, x - w / 2 - 10, 200 + h);
            cairo_line_to(cr, x, 200 + h + w * 1.1);
            cairo_line_to(cr, x + w / 2 + 10, 200 + h);
            cairo_close_path(cr);
            paint(cr, pal::lavender, 4);
        }
        arch(cr, 320, 200, 60, 110, hex("#E7A3C3"));
        for (double x : {230.0, 320.0, 410.0}) {
            arch(cr, x, 480, 26, 50, hex("#A7D8F0"));
        }
        cloud(cr, 120, 900, 60, alpha(pal::white, 0.8));
        cloud(cr, 520, 820, 50, alpha(pal::white, 0.8));
    } else if (s == "level") {
        // A winding path of stepping stones between clouds.
        setColor(cr, alpha(pal::white, 0.75));
        cairo_set_line_width(cr, 60);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, 80, 140);
        cairo_curve_to(cr, 600, 250, 40, 520, 330, 640);
        cairo_curve_to(cr, 620, 760, 60, 900, 560, 1000);
        cairo_stroke(cr);
        setColor(cr, alpha(pal::blush, 0.6));
        cairo_set_line_width(cr, 10);
        const double dash[] = {20, 24};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_move_to(cr, 80, 140);
        cairo_curve_to(cr, 600, 250, 40, 520, 330, 640);
        cairo_curve_to(cr, 620, 760, 60, 900, 560, 1000);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        cloud(cr, 100, 700, 55, alpha(pal::white, 0.85));
        cloud(cr, 560, 520, 45, alpha(pal::white, 0.85));
        cloud(cr, 470, 230, 40, alpha(pal::white, 0.85));
    } else if (s == "spa") {
        // Tiled wall, a shelf with towels and a plant, candles; a mat at the bottom.
        cairo_rectangle(cr, 40, 860, 560, 16);
        paint(cr, hex("#D9B38C"), 3);
        for (int i = 0; i < 3; ++i) {
            roundedRect(cr, 60 + i * 70, 876, 62, 40, 10);
            paint(cr, i == 1 ? pal::mint : pal::blush, 3);
        }
        roundedRect(cr, 480, 876, 60, 60, 10);
        paint(cr, hex("#E9D5C0"), 3);
        for (int i = 0; i < 5; ++i) {
            ellipsePath(cr, 510 + (i - 2) * 14, 950 + (i % 2) * 14, 12, 26);
            paint(cr, hex("#7CC99A"), 2);
        }
        for (double x : {380.0, 420.0}) {
            roundedRect(cr, x - 12, 876, 24, 40, 5);
            paint(cr, pal::cream, 2);
            dropPath(cr, x, 928, 6, true);
            paint(cr, pal::gold, 1.5);
        }
    } else if (s == "bath") {
        // Wall tiles above a floor line, a round window, and the far inside of the tub.
        cairo_rectangle(cr, kLeft, kBottom, kFullW, 240 - kBottom);
        paintFlat(cr, hex("#E9D8F2"));
        cairo_arc(cr, 500, 880, 80, 0, 2 * M_PI);
        paint(cr, pal::white, 6);
        cairo_arc(cr, 500, 880, 66, 0, 2 * M_PI);
        paintGradient(cr, hex("#CFEFFF"), hex("#8FD0F0"), 810, 950, 0);
        cloud(cr, 490, 890, 26, pal::white);
        ellipsePath(cr, 320, 420, 305, 105);
        paint(cr, hex("#F6F3FA"), 5);
        ellipsePath(cr, 320, 425, 280, 88);
        paintFlat(cr, hex("#DCE9F3"));
        // A towel rail with a folded towel on the left wall.
        for (double x : {50.0, 160.0}) {
            cairo_arc(cr, x, 912, 9, 0, 2 * M_PI);
            paint(cr, pal::silver, 2);
        }
        roundedRect(cr, 46, 906, 118, 12, 6);
        paint(cr, pal::silver, 2);
        roundedRect(cr, 62, 820, 86, 96, 10);
        paint(cr, pal::mint, 3);
        cairo_rectangle(cr, 62, 836, 86, 10);
        paintFlat(cr, alpha(pal::white, 0.8));
        cairo_rectangle(cr, 62, 852, 86, 4);
        paintFlat(cr, alpha(pal::white, 0.6));
    } else if (s == "salon") {
        // A mirror with bulbs and a dressing table edge.
        roundedRect(cr, 120, 420, 400, 560, 200);
        paint(cr, pal::gold, 6);
        roundedRect(cr, 145, 445, 350, 510, 175);
        paintGradient(cr, hex("#EAF6FF"), hex("#CBE4F5"), 445, 955, 3);
        for (int i = 0; i < 9; ++i) {
            const double a = M_PI * (0.05 + 0.9 * i / 8.0);
            cairo_arc(cr, 320 + 215 * std::cos(a), 770 + 215 * std::sin(a), 13, 0, 2 * M_PI);
            paint(cr, hex("#FFF6C8"), 2);
        }
        // The dressing table below its top edge: drawer fronts with gold knobs, carried on into
        // the side and bottom bands (seen where no tool panel covers it, as behind the style picker).
        // One column stands under the mirror, so every screen shape cuts the outer drawers alike.
        cairo_rectangle(cr, kLeft, kBottom, kFullW, 300 - kBottom);
        paintFlat(cr, hex("#FBE3EC"));
        for (double y : {186.0, 56.0, -74.0})
            for (double x = 320 - 2 * 190; x < kRight + 85; x += 190) {
                roundedRect(cr, x - 85, y - 50, 170, 100, 16);
                paint(cr, hex("#F7D2E0"), 3);
                roundedRect(cr, x - 70, y - 36, 140, 72, 10);
                paintFlat(cr, alpha(pal::white, 0.35));
                cairo_arc(cr, x, y, 10, 0, 2 * M_PI);
                paint(cr, pal::gold, 2);
            }
        cairo_rectangle(cr, kLeft, 300, kFullW, 40);
        paint(cr, hex("#F3C7D8"), 4);
        // A few things on the table top, either side of the mirror.
        roundedRect(cr, 40, 340, 44, 60, 10);
        paint(cr, pal::lavender, 3);
        roundedRect(cr, 54, 400, 16, 16, 4);
        paint(cr, pal::gold, 2);
        cairo_rectangle(cr, 556, 340, 36, 46);
        paint(cr, pal::mint, 3);
        for (int i = 0; i < 3; ++i) {
            flowerPath(cr, 562 + i * 12, 404 + (i % 2) * 12, 12, 5, i * 20.0);
            paint(cr, i == 1 ? pal::rose : pal::blush, 2);
        }
    } else if (s == "dressup") {
        // Curtains on both sides and a round stage.
        for (double side : {-1.0, 1.0}) {
            const double x = side < 0 ? -10 : 650;
            cairo_move_to(cr, x, 1140);
            cairo_curve_to(cr, 320 + side * -60, 1100, 320 + side * 200, 700, 320 + side * 250, 140);
            cairo_line_to(cr, x, 140);
            cairo_close_path(cr);
            paint(cr, hex("#E58AAE"), 4);
            // Beyond the canvas the curtain hangs on in folds (over its own outline there).
            const double x0 = side < 0 ? kLeft : 647, x1 = side < 0 ? -7 : kRight;
            cairo_rectangle(cr, x0, 140, x1 - x0, kTop - 140);
            paintFlat(cr, hex("#E58AAE"));
            setColor(cr, darker(hex("#E58AAE"), 0.85));
            cairo_set_line_width(cr, 5);
            for (double fx = x0 + 18; fx < x1 - 8; fx += 30)
                cairo_move_to(cr, fx, 150), cairo_line_to(cr, fx, kTop);
            cairo_stroke(cr);
        }
        // A scalloped pelmet along the top, above the canvas.
        cairo_rectangle(cr, kLeft, 1170, kFullW, kTop - 1170);
        paint(cr, hex("#D9769D"), 0);
        for (double x = kLeft; x < kRight + 40; x += 64) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, 1172, 32, M_PI, 2 * M_PI);
        }
        paintFlat(cr, hex("#D9769D"));
        for (double x = kLeft + 32; x < kRight; x += 64) {
            cairo_arc(cr, x, 1200, 7, 0, 2 * M_PI);
            paintFlat(cr, pal::gold);
        }
        ellipsePath(cr, 320, 150, 300, 60);
        paint(cr, hex("#F8E1EC"), 4);
        ellipsePath(cr, 320, 160, 260, 40);
        paintFlat(cr, alpha(pal::white, 0.6));
    } else if (s == "nails") {
        // A manicure table with polish bottles along the back.
        cairo_rectangle(cr, kLeft, kBottom, kFullW, 290 - kBottom);
        paintFlat(cr, hex("#F3D3E2"));
        // Between the corner buttons (menu and home on the left, next on the right), not under them.
        const char* polish[] = {"#E2456E", "#C9A7EB", "#A8E6CF", "#A7D8F0"};
        for (int i = 0; i < 4; ++i) {
            const double x = 170 + i * 100;
            roundedRect(cr, x - 24, 980, 48, 56, 14);
            paint(cr, hex(polish[i]), 3);
            roundedRect(cr, x - 10, 1036, 20, 30, 5);
            paint(cr, pal::ink, 2);
        }
    } else if (s == "garden") {
        ellipsePath(cr, 320, 60, 540, 300);
        paintFlat(cr, hex("#9EDB8E"));
        for (int i = 0; i < 9; ++i) {
            const double x = 40 + i * 70, y = 220 + (i % 3) * 30;
            flowerPath(cr, x, y, 18, 5, i * 10.0);
            paint(cr, i % 2 ? pal::blush : pal::white, 2);
            cairo_arc(cr, x, y, 6, 0, 2 * M_PI);
            paintFlat(cr, pal::gold);
        }
        // Below the canvas the meadow goes on, with tufts of grass and more flowers.
        Rng meadow(33);
        for (int i = 0; i < 60; ++i) {
            const double x = meadow.range(kLeft, kRight), y = meadow.range(kBottom + 10, -8);
            if (i % 3 == 0) {
                flowerPath(cr, x, y, 14, 5, i * 12.0);
                paint(cr, i % 2 ? pal::blush : pal::white, 2);
                cairo_arc(cr, x, y, 5, 0, 2 * M_PI);
                paintFlat(cr, pal::gold);
            } else {
                setColor(cr, hex("#7CC46C"));
                cairo_set_line_width(cr, 4);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                for (double dx : {-8.0, 0.0, 8.0}) {
                    cairo_move_to(cr, x + dx * 0.5, y);
                    cairo_line_to(cr, x + dx, y + 18 - std::fabs(dx));
                }
                cairo_stroke(cr);
            }
        }
        cloud(cr, 140, 960, 60, pal::white);
        cloud(cr, 500, 900, 50, pal::white);
    } else if (s == "beach") {
        cairo_arc(cr, 320, 520, 140, 0, 2 * M_PI);
        paintFlat(cr, hex("#FFD98A"));
        cairo_rectangle(cr, kLeft, 300, kFullW, 230);
        paintGradient(cr, hex("#7FC6E8"), hex("#4FA3D6"), 300, 530, 0);
        cairo_rectangle(cr, kLeft, kBottom, kFullW, 310 - kBottom);
        paintFlat(cr, hex("#F7E2B5"));
        for (double y : {360.0, 420.0, 480.0}) {
            setColor(cr, alpha(pal::white, 0.6));
            cairo_set_line_width(cr, 4);
            cairo_move_to(cr, 40 - kBandX, y);
            cairo_line_to(cr, 600 + kBandX, y);
            cairo_stroke(cr);
        }
    } else if (s == "ballroom") {
        for (double x : {90.0, 550.0}) {
            cairo_rectangle(cr, x - 30, 140, 60, 860);
            paint(cr, hex("#FFF4E0"), 4);
        }
        arch(cr, 320, 140, 360, 800, hex("#F9D6E4"));
        for (int i = 0; i < 7; ++i) {
            cairo_arc(cr, 200 + i * 40, 980 - std::fabs(i - 3) * 12, 10, 0, 2 * M_PI);
            paint(cr, pal::gold, 2);
        }
    } else if (s == "night") {
        cairo_arc(cr, 470, 900, 70, 0, 2 * M_PI);
        paintFlat(cr, hex("#FFF6C8"));
        cairo_arc(cr, 500, 920, 62, 0, 2 * M_PI);
        paintFlat(cr, hex("#4A4A8A"));
        Rng rng(21);
        for (int i = 0; i < 40; ++i) {
            starPath(cr, rng.range(20, 620), rng.range(300, 1000), rng.range(5, 12), 2.5, 4);
            paintFlat(cr, hex("#FFF6C8"));
        }
        ellipsePath(cr, 320, 60, 520, 220);
        paintFlat(cr, hex("#3C3C78"));
    } else if (s == "flowers") {
        arch(cr, 320, 140, 440, 820, alpha(pal::white, 0.5));
        for (int i = 0; i < 26; ++i) {
            const double a = M_PI * i / 25.0;
            const double x = 320 - 230 * std::cos(a), y = 740 + 230 * std::sin(a);
            const double yy = i == 0 || i == 25 ? y : y;
            flowerPath(cr, x, yy, 20, 5, i * 15.0);
            paint(cr, i % 3 == 0 ? pal::rose : (i % 3 == 1 ? pal::blush : pal::white), 2);
        }
        for (int i = 0; i < 8; ++i) {
            for (double side : {-1.0, 1.0}) {
                flowerPath(cr, 320 + side * 230, 160 + i * 75, 18, 5, i * 20.0);
                paint(cr, i % 2 ? pal::lavender : pal::blush, 2);
            }
        }
    }
}

// The order matters: the gradient covers the whole canvas, so it must come first, and scene props
// then hide the pattern behind them.
void background(Pic& p) {
    sceneFrame(p, 320, 568);
    cairo_t* cr = p.cr;
    gradient(cr, p.p.color("top", pal::blush), p.p.color("bottom", pal::cream));
    pattern(cr, p.p.str("pattern", "hearts"), p.p.color("patternColor", alpha(pal::white, 0.35)),
            static_cast<unsigned>(p.p.integer("seed", 3)));
    scene(cr, p.p.str("scene"));
}

const Recipes kBackgrounds{{"background", background}};

} // namespace
} // namespace ag
