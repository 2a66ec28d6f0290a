// Buttons, badges, panels, frames and the other interface pictures.

#include "Icons.h"
#include "Recipes.h"

#include <algorithm>
#include <cmath>

namespace ag {
namespace {

// A glossy round or rounded-square button with a white pictogram and an optional label.
void button(Pic& p) {
    // Layers go down from back to front: shadow, white body, coloured face, gloss, then pictogram
    // and label. A pictogram or label is drawn only when its parameter is given, and each moves to
    // make room for the other.
    cairo_t* cr = p.cr;
    const Rgba c = p.p.color("color", pal::rose);
    const std::string shape = p.p.str("shape", "round");
    const double m = 4, w = p.w - 2 * m, h = p.h - 2 * m;
    // Every layer of the button is this shape at some inset. The bottom edge is lifted by 3 while
    // the top keeps its margin, which leaves room for the shadow. Any shape value other than
    // "round" gives the rounded square.
    auto outline = [&](double inset) {
        if (shape == "round")
            ellipsePath(cr, p.w / 2.0, p.h / 2.0 - 1.5, w / 2 - inset, h / 2 - inset - 1.5);
        else
            roundedRect(cr, m + inset, m + inset, w - 2 * inset, h - 2 * inset - 3, std::min(w, h) * 0.26);
    };
    cairo_save(cr);
    // Shifted down by 3, the shadow ends exactly on the bottom margin that outline leaves free.
    cairo_translate(cr, 0, 3);
    outline(0);
    paintFlat(cr, alpha(darker(c, 0.45), 0.35));
    cairo_restore(cr);
    outline(0);
    paintFlat(cr, pal::white);
    // The inset of 4 leaves a white rim of the layer below showing around the coloured face.
    outline(4);
    paintGradient(cr, lighter(c, 0.3), darker(c, 0.88), m, p.h - m, 2.5);
    // The clip keeps the gloss inside the face. It must be undone before the pictogram and label,
    // or they would be cut to the face as well.
    cairo_save(cr);
    outline(4);
    cairo_clip(cr);
    gloss(cr, p.w * 0.5, p.h * 0.2, w * 0.36, h * 0.14, 0.45);
    cairo_restore(cr);
    const std::string label = p.p.str("label");
    // On a 100 by 100 button the pictogram is 58 when alone and 44 above a label, before iconScale
    // multiplies it.
    const double iconSize = std::min(p.w, p.h) * (label.empty() ? 0.58 : 0.44) * p.p.num("iconScale", 1);
    const double iy = label.empty() ? p.h / 2.0 : p.h * 0.4;
    if (p.p.has("icon")) {
        cairo_save(cr);
        // The pictogram is drawn twice, first as a dark translucent copy 2.5 lower and then in its
        // own colour, so it seems to stand off the face.
        cairo_translate(cr, 0, 2.5);
        drawIcon(cr, p.p.str("icon"), p.w / 2.0, iy, iconSize, alpha(darker(c, 0.45), 0.45));
        cairo_restore(cr);
        drawIcon(cr, p.p.str("icon"), p.w / 2.0, iy, iconSize, p.p.color("iconColor", pal::white));
    }
    if (!label.empty()) {
        // Beside a pictogram the label sits low, at 0.76 of the height, and is small. Alone it is
        // centred and may be nearly twice as tall, 0.36 against 0.2.
        const double ly = p.p.has("icon") ? p.h * 0.76 : p.h / 2.0;
        fitText(cr, label, p.w / 2.0, ly, p.w - 20, p.h * (p.p.has("icon") ? 0.2 : 0.36), pal::white,
                darker(c, 0.55), 4);
    }
}

void hand(Pic& p) {
    // A cartoon hand pointing straight up, the fingertip at the top centre.
    cairo_t* cr = p.cr;
    // All coordinates below are on a grid 110 units wide, and both axes scale by the width alone.
    // The sleeve ends at 138 units, so a picture 220 wide needs a height of at least 276 to show
    // it all.
    const double s = p.w / 110.0;
    cairo_scale(cr, s, s);
    const Rgba skin = hex("#FFE0C8"), sleeve = pal::sky;
    cairo_new_path(cr);
    roundedRect(cr, 42, 4, 26, 70, 13);  // index finger
    roundedRect(cr, 22, 56, 66, 64, 22); // palm with folded fingers
    paint(cr, skin, 3.5);
    // A step of 16 under a height of 17 makes neighbouring fingers overlap by one unit: 62 to 79,
    // then 78 to 95.
    for (int i = 0; i < 3; ++i) {
        roundedRect(cr, 56 + i * 0, 62 + i * 16, 34, 17, 8);
    }
    paint(cr, skin, 3);
    roundedRect(cr, 10, 70, 30, 18, 9); // thumb
    paint(cr, skin, 3);
    roundedRect(cr, 46, 8, 18, 16, 7); // nail
    paintFlat(cr, alpha(pal::blush, 0.9));
    // The sleeve starts at 118 and the palm ends at 120, so painting the sleeve last covers the
    // palm's lower edge.
    roundedRect(cr, 24, 118, 62, 20, 6);
    paint(cr, sleeve, 3);
    gloss(cr, 50, 30, 4, 12, 0.5);
}

void panel(Pic& p) {
    cairo_t* cr = p.cr;
    const Rgba c = p.p.color("color", pal::lavender);
    // A shelf the scene places by its design height and lets run on below the canvas (down to
    // the bottom of the tallest screen) keeps its design rows exactly as the shorter shelf has
    // them, and carries its inner board and its pattern on beyond them.
    const double design = p.p.num("design", p.h);
    // Without a design parameter, design equals the picture's height and nothing runs on.
    const bool runsOn = design < p.h;
    // A long soft shelf: rounded top edge, pastel body, lace scallops and a few sparkles.
    // Edge to edge: the widest screen shows all of the picture's width, so no corner may leave
    // the wall showing beside the shelf.
    roundedRect(cr, -40, 20, p.w + 80, p.h + 40, 46);
    // The gradient ends at design, not at the picture's bottom, so a taller picture doesn't
    // stretch the colours of the design rows.
    paintGradient(cr, lighter(c, 0.35), c, 20, design, 5);
    setColor(cr, alpha(pal::white, 0.8));
    // Each arc is an upper half circle. Filling inside the loop also clears the path, so one
    // scallop is not joined to the next; the colour set above stays in force.
    for (double x = 30; x < p.w - 20; x += 44) {
        cairo_arc(cr, x, 26, 14, M_PI, 2 * M_PI);
        cairo_fill(cr);
    }
    // Running on, the inner board's lower corners lie below every screen's bottom edge.
    roundedRect(cr, 30, 60, p.w - 60, (runsOn ? p.h + 40 : p.h) - 60, 30);
    // When running on, the board ends 40 below the picture. Its corners have a radius of 30, so
    // their curves begin 10 below the edge and the visible sides stay straight.
    paintFlat(cr, alpha(pal::white, 0.25));
    // Once the tools have gone the shelf is on show: the same quiet lattice of hearts and
    // sparkles as the walls, so it never reads as an empty block of colour.
    for (int row = 0; row * 58 + 96 < p.h - 10; ++row)
        for (int col = 0; col * 72 < p.w; ++col) {
            // Odd rows move right by half a column: row 0 starts at x 36, row 1 at 72. Rows count
            // from the top, so extra height adds rows without moving the earlier ones.
            const double x = 36 + col * 72 + (row % 2) * 36, y = 96 + row * 58;
            if ((row + col) % 2 == 0)
                heartPath(cr, x, y, 18);
            else
                starPath(cr, x, y, 9, 3.5, 4);
            paintFlat(cr, alpha(pal::white, 0.38));
        }
    // The constant seed, the fixed count and a range bounded by design keep these sparkles in the
    // same places however far the picture runs on.
    Rng rng(5);
    for (int i = 0; i < 18; ++i) {
        starPath(cr, rng.range(40, p.w - 40), rng.range(80, design - 20), 9, 3.5, 4);
        paintFlat(cr, alpha(pal::white, 0.6));
    }
    // The rows beyond the design get sparkles of their own, as many to the row as above.
    Rng below(6);
    // This keeps the density of the 18 above, whose band from 80 to design - 20 is design - 100
    // high. With design 400 and height 700 it gives 18 * 300 / 300 = 18; with no extra height it
    // gives 0. Design has to be greater than 100.
    for (int i = 0; i < static_cast<int>(18 * (p.h - design) / (design - 100)); ++i) {
        // Starting 10 below design keeps a star of radius 9 out of the design rows.
        starPath(cr, below.range(40, p.w - 40), below.range(design + 10, p.h - 10), 9, 3.5, 4);
        paintFlat(cr, alpha(pal::white, 0.6));
    }
}

void columnFrame(Pic& p) {
    cairo_t* cr = p.cr;
    const Rgba c = p.p.color("color", pal::blush);
    roundedRect(cr, 6, 6, p.w - 12, p.h - 12, 36);
    paintGradient(cr, lighter(c, 0.4), c, 0, p.h, 5);
    roundedRect(cr, 18, 22, p.w - 36, p.h - 44, 26);
    paint(cr, alpha(pal::white, 0.45), 0);
    for (double y = 40; y < p.h - 30; y += 60) {
        heartPath(cr, p.w - 20, y, 16);
        paintFlat(cr, alpha(pal::white, 0.7));
    }
}

void thumbFrame(Pic& p) {
    cairo_t* cr = p.cr;
    const Rgba c = p.p.color("color", pal::lavender);
    roundedRect(cr, 4, 4, p.w - 8, p.h - 8, 20);
    paint(cr, pal::white, 0);
    // Inset by 4 more with a radius 4 smaller, the inner card leaves a white rim of even width,
    // corners included.
    roundedRect(cr, 8, 8, p.w - 16, p.h - 16, 16);
    paintGradient(cr, lighter(c, 0.75), lighter(c, 0.45), 0, p.h, 4);
    gloss(cr, p.w * 0.5, p.h * 0.2, p.w * 0.3, p.h * 0.08, 0.5);
}

void videoBadge(Pic& p) {
    cairo_t* cr = p.cr;
    // A radius of half the height turns the rectangle into a pill. Its left end, about as wide as
    // it is high, holds the play disc, and the label takes the rest.
    roundedRect(cr, 3, 3, p.w - 6, p.h - 6, (p.h - 6) / 2.0);
    paintGradient(cr, hex("#FF9AB8"), pal::rose, 0, p.h, 3);
    const double r = p.h * 0.3;
    cairo_arc(cr, p.h * 0.55, p.h / 2.0, r, 0, 2 * M_PI);
    paintFlat(cr, pal::white);
    // The triangle runs from 0.48 to 0.75 of the height, which puts its centre of mass at 0.57,
    // close to the disc's centre at 0.55.
    cairo_move_to(cr, p.h * 0.48, p.h / 2.0 - r * 0.55);
    cairo_line_to(cr, p.h * 0.48 + r * 0.9, p.h / 2.0);
    cairo_line_to(cr, p.h * 0.48, p.h / 2.0 + r * 0.55);
    cairo_close_path(cr);
    paintFlat(cr, pal::rose);
    // On a 200 by 60 badge the label is centred at 128 and may be 132 wide, so it spans 62 to 194
    // and clears the disc.
    fitText(cr, p.p.str("label", "FREE"), p.h + (p.w - p.h) / 2.0 - 2, p.h / 2.0, p.w - p.h - 8, p.h * 0.5,
            pal::white, darker(pal::rose, 0.6), 3);
}

void title(Pic& p) {
    cairo_t* cr = p.cr;
    const double cx = p.w / 2.0;
    // A ribbon under a big word, with a heart and sparkles.
    cairo_move_to(cr, 40, p.h * 0.72);
    cairo_curve_to(cr, cx - 100, p.h * 0.62, cx + 100, p.h * 0.62, p.w - 40, p.h * 0.72);
    cairo_line_to(cr, p.w - 50, p.h * 0.94);
    // The lower edge runs back from right to left, so its control points come in the opposite
    // order to the upper edge's.
    cairo_curve_to(cr, cx + 100, p.h * 0.84, cx - 100, p.h * 0.84, 50, p.h * 0.94);
    cairo_close_path(cr);
    paint(cr, pal::lavender, 4);
    fitText(cr, p.p.str("sub", "Bridal Salon"), cx, p.h * 0.81, p.w - 160, p.h * 0.15, pal::white,
            darker(pal::lavender, 0.6), 4);
    // The word is set twice: first with a wide white outline, then with a narrow rose one, which
    // leaves a white halo. Text, position and size must match in both calls or the halo slips.
    fitText(cr, p.p.str("label", "Glamorette"), cx, p.h * 0.38, p.w - 30, p.h * 0.42, hex("#FF7FA8"),
            pal::white, 14);
    fitText(cr, p.p.str("label", "Glamorette"), cx, p.h * 0.38, p.w - 30, p.h * 0.42, hex("#FF7FA8"),
            pal::rose, 5);
    heartPath(cr, cx, p.h * 0.08 + 10, 34);
    paint(cr, pal::rose, 3);
    // All tuples in the list must have the same type, so the literals need their decimal points; a
    // plain 36 would not compile.
    for (auto [x, y, r] : {std::tuple{36.0, 30.0, 16.0}, std::tuple{p.w - 40.0, 40.0, 20.0},
                           std::tuple{p.w - 70.0, 110.0, 10.0}}) {
        starPath(cr, x, y, r, r * 0.4, 4);
        paint(cr, pal::gold, 2);
    }
}

void progressBack(Pic& p) {
    cairo_t* cr = p.cr;
    roundedRect(cr, 6, 6, p.w - 12, p.h - 12, (p.w - 12) / 2.0);
    paint(cr, pal::white, 6);
    roundedRect(cr, 20, 20, p.w - 40, p.h - 40, (p.w - 40) / 2.0);
    paintFlat(cr, hex("#E9E1F2"));
    heartPath(cr, p.w / 2.0, 44, 40);
    paint(cr, pal::rose, 3);
}

void progressFront(Pic& p) {
    cairo_t* cr = p.cr;
    roundedRect(cr, 2, 2, p.w - 4, p.h - 4, (p.w - 4) / 2.0);
    // The gradient runs from the bottom to the top, so stop 0 is the colour at the foot of the
    // bar.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, p.h, 0, 0);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.66, 0.9, 0.81);
    cairo_pattern_add_color_stop_rgb(g, 0.5, 0.97, 0.66, 0.77);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.91, 0.35, 0.55);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this releases only the one made here.
    cairo_pattern_destroy(g);
    gloss(cr, p.w * 0.35, p.h / 2.0, p.w * 0.12, p.h * 0.45, 0.35);
}

void clockFace(Pic& p) {
    cairo_t* cr = p.cr;
    // Dial centre (+2, -54) from the picture centre in canvas terms: 54 below it in y-down.
    const double cx = p.w / 2.0 + 2, cy = p.h / 2.0 + 54, r = 210;
    // The bells go down before the dial, which then covers their lower parts. Sizes here are
    // fixed: the feet reach 261 below cy, so the picture must be at least 630 high to hold them.
    for (double side : {-1.0, 1.0}) {
        ellipsePath(cr, cx + side * 150, cy - 210, 62, 50);
        paint(cr, pal::gold, 6);
    }
    roundedRect(cr, cx - 20, cy - 250, 40, 40, 8);
    paint(cr, darker(pal::gold, 0.9), 5);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    paint(cr, pal::rose, 8);
    cairo_arc(cr, cx, cy, r - 30, 0, 2 * M_PI);
    paint(cr, pal::cream, 4);
    for (int i = 0; i < 12; ++i) {
        // The angle starts at twelve and runs clockwise, hence sine for x and minus cosine for y.
        // For i = 3 it is a quarter turn, and the dot lands at cx + 150, cy, which is three
        // o'clock.
        const double a = i * M_PI / 6;
        if (i % 3 == 0) {
            cairo_arc(cr, cx + 150 * std::sin(a), cy - 150 * std::cos(a), 14, 0, 2 * M_PI);
            paintFlat(cr, pal::rose);
        } else {
            cairo_arc(cr, cx + 155 * std::sin(a), cy - 155 * std::cos(a), 7, 0, 2 * M_PI);
            paintFlat(cr, pal::lavender);
        }
    }
    for (double side : {-1.0, 1.0}) {
        // The feet start about 225 from the centre, and the round cap of 11 brings them to 214,
        // just outside the dial's radius of 210.
        cairo_move_to(cr, cx + side * 120, cy + 190);
        cairo_line_to(cr, cx + side * 150, cy + 250);
        setColor(cr, darker(pal::rose, 0.8));
        cairo_set_line_width(cr, 22);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    gloss(cr, cx - 70, cy - 110, 60, 26, 0.35);
}

// The two branches are exact vertical mirrors, each y becoming h - y, so a change to one outline
// belongs in the other too. The widest point lies 30% of the height from the tip.
void clockHand(Pic& p, bool pointsUp) {
    cairo_t* cr = p.cr;
    const double w = p.w, h = p.h;
    cairo_new_path(cr);
    if (pointsUp) {
        cairo_move_to(cr, w / 2, 4);
        cairo_line_to(cr, w - 4, h * 0.3);
        cairo_line_to(cr, w * 0.62, h - 4);
        cairo_line_to(cr, w * 0.38, h - 4);
        cairo_line_to(cr, 4, h * 0.3);
    } else {
        cairo_move_to(cr, w / 2, h - 4);
        cairo_line_to(cr, w - 4, h * 0.7);
        cairo_line_to(cr, w * 0.62, 4);
        cairo_line_to(cr, w * 0.38, 4);
        cairo_line_to(cr, 4, h * 0.7);
    }
    cairo_close_path(cr);
    paint(cr, p.p.color("color", pal::ink), 3);
}

// Each name leads to a function that takes only the picture, so recipes that need a further
// argument, such as the clock hands, are wrapped in small lambdas.
const Recipes kUi{
    {"nothing", [](Pic&) {}},
    {"button", button},
    {"hand", hand},
    {"panel", panel},
    {"frame.column", columnFrame},
    {"frame.thumb", thumbFrame},
    {"badge.video", videoBadge},
    {"title", title},
    {"progress.back", progressBack},
    {"progress.front", progressFront},
    {"clock.face", clockFace},
    {"clock.minute", [](Pic& p) { clockHand(p, true); }},
    {"clock.hour", [](Pic& p) { clockHand(p, false); }},
    {"clock.centre",
     [](Pic& p) {
         cairo_arc(p.cr, p.w / 2.0, p.h / 2.0, p.w / 2.0 - 4, 0, 2 * M_PI);
         paint(p.cr, pal::gold, 4);
         gloss(p.cr, p.w * 0.4, p.h * 0.38, p.w * 0.15, p.h * 0.1, 0.6);
     }},
    {"flash",
     [](Pic& p) {
         cairo_rectangle(p.cr, 0, 0, p.w, p.h);
         paintFlat(p.cr, pal::white);
     }},
    {"banner",
     [](Pic& p) {
         cairo_t* cr = p.cr;
         const Rgba c = p.p.color("color", pal::rose);
         for (double side : {0.0, 1.0}) {
             // x is the tail's outer edge and dx points inwards. On a 400 wide banner the right
             // tail has its outer edge at 396, its inner edge at 352 and its notch at 380.
             const double x = side ? p.w - 4 : 4, dx = side ? -1 : 1;
             cairo_move_to(cr, x, p.h * 0.3);
             cairo_line_to(cr, x + dx * 44, p.h * 0.3);
             cairo_line_to(cr, x + dx * 44, p.h * 0.9);
             cairo_line_to(cr, x, p.h * 0.9);
             cairo_line_to(cr, x + dx * 16, p.h * 0.6);
             cairo_close_path(cr);
             paint(cr, darker(c, 0.85), 3);
         }
         // The body starts at 30 and the left tail reaches 48, so painting the body after the
         // tails hides their inner ends and they seem to come from behind it.
         roundedRect(cr, 30, 6, p.w - 60, p.h * 0.74, 14);
         paintGradient(cr, lighter(c, 0.3), c, 0, p.h, 3);
         fitText(cr, p.p.str("label"), p.w / 2.0, p.h * 0.42, p.w - 90, p.h * 0.44, pal::white,
                 darker(c, 0.55), 5);
     }},
};

} // namespace
} // namespace ag
