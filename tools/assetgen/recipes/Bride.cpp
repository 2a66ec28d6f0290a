/*
 * Draws the bride as layers of fixed Bezier shapes, in canvas points with y up. look() turns a
 * bride number into a set of colours, and the draw functions take their tones from it. The path
 * functions only append an outline to the cairo context, so the caller decides whether to fill,
 * stroke or clear it. That context is the state they all share, which makes the painting order
 * matter. drawFace erases the eye openings from its own layer, so the eye whites and irises have
 * to come from a separate layer underneath.
 */
#include "Bride.h"

#include <cmath>

namespace ag::bride {

// Bride numbers count from 1, and the five colour sets repeat: 1 gives index 0, 5 gives 4 and 6
// gives 0 again. The number is stored as it came in, so the hair functions reduce it once more
// with the same formula to choose a style.
Look look(int n) {
    static const char* skins[] = {"#FCE3D2", "#F1C7A8", "#D9A27E", "#A86F4C", "#6E4630"};
    static const char* hairs[] = {"#E8B84A", "#8B4A2B", "#2B2227", "#B4472B", "#4A2C1E"};
    static const char* irises[] = {"#4F93D8", "#5FA35A", "#7A4A2A", "#9A7A3A", "#3E2A20"};
    static const char* lips[] = {"#F08CA8", "#E8738F", "#D9607E", "#C85A6E", "#B84A63"};
    const int i = (n - 1) % 5;
    return {n, hex(skins[i]), hex(hairs[i]), hex(irises[i]), hex(lips[i])};
}

// Runs from the chin at y 550 up to the crown at 946 and back, mirrored about x = 310: 436 on one
// side answers 184 on the other. Change both halves together.
void facePath(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 310, 550);
    cairo_curve_to(cr, 376, 550, 428, 606, 436, 690);
    cairo_curve_to(cr, 444, 760, 440, 820, 426, 862);
    cairo_curve_to(cr, 406, 920, 362, 946, 310, 946);
    cairo_curve_to(cr, 258, 946, 214, 920, 194, 862);
    cairo_curve_to(cr, 180, 820, 176, 760, 184, 690);
    cairo_curve_to(cr, 192, 606, 244, 550, 310, 550);
    cairo_close_path(cr);
}

// Half sizes grow by g on every side while the centre stays put, so whites, lid and opening can
// share one shape at different sizes. The side factor mirrors the eye: for kEyeL it is -1, which
// puts the inner corner at (284, 736) and the outer one at (184, 744).
void eyePath(cairo_t* cr, double cx, double g) {
    const double rw = kEyeRw + g, rh = kEyeRh + g, cy = kEyeY;
    // The outer corner is lifted a little: friendly almond eyes.
    const double side = cx < 310 ? -1 : 1;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - side * rw, cy - 2);
    // A cubic only goes about three quarters of the way to its control points. With control
    // heights of about 37 and 39 above cy, the upper lid peaks near 29, and the lower lid reaches
    // about 22 below.
    cairo_curve_to(cr, cx - side * rw * 0.55, cy + rh * 1.2, cx + side * rw * 0.45, cy + rh * 1.25,
                   cx + side * rw, cy + 6);
    cairo_curve_to(cr, cx + side * rw * 0.55, cy - rh * 0.95, cx - side * rw * 0.5, cy - rh * 1.0,
                   cx - side * rw, cy - 2);
    cairo_close_path(cr);
}

// Only appends the closed outline, in a sub-path of its own, so it can be combined with whatever
// path the caller already has.
void hairEnvelopePath(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 310, 1014);
    cairo_curve_to(cr, 420, 1014, 478, 940, 476, 820);
    cairo_line_to(cr, 478, 470);
    cairo_curve_to(cr, 420, 455, 380, 460, 350, 470);
    cairo_line_to(cr, 270, 470);
    cairo_curve_to(cr, 240, 460, 200, 455, 142, 470);
    cairo_line_to(cr, 144, 820);
    cairo_curve_to(cr, 142, 940, 200, 1014, 310, 1014);
    cairo_close_path(cr);
}

namespace {

// Goes from the top centre down the right side, along the lower edge from right to left, and up
// the left side. Both sides turn at y 820, so bottom has to stay below that. At least one wave is
// needed for the division into steps.
void wavyHang(cairo_t* cr, double top, double bottom, double left, double right, int waves, double amp) {
    // A head-topped mass of hair hanging to `bottom`, with a wavy lower edge.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 310, top);
    cairo_curve_to(cr, right - 10, top, right + 6, top - 90, right, 820);
    cairo_line_to(cr, right, bottom);
    const double step = (right - left) / waves;
    for (int i = 0; i < waves; ++i) {
        const double x0 = right - i * step, x1 = x0 - step;
        // Each wave begins and ends exactly at bottom and sags three quarters of amp between: amp
        // 22 hangs about 16 lower. The last x1 equals left, so the edge meets the left side
        // without a gap.
        cairo_curve_to(cr, x0 - step * 0.3, bottom - amp, x1 + step * 0.3, bottom - amp, x1, bottom);
    }
    cairo_line_to(cr, left, 820);
    cairo_curve_to(cr, left - 6, top - 90, left + 10, top, 310, top);
    cairo_close_path(cr);
}

// Places each strand in the middle of one of n equal slots: 160 to 200 with n = 2 gives x = 170
// and 190. All strands go into one stroke, so the translucent colour does not build up where they
// touch. The path has to be empty on entry.
void strands(cairo_t* cr, Rgba hair, double x0, double x1, double yTop, double yBottom, int n) {
    setColor(cr, alpha(darker(hair, 0.75), 0.8));
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < n; ++i) {
        const double x = x0 + (x1 - x0) * (i + 0.5) / n;
        cairo_move_to(cr, x, yTop);
        cairo_curve_to(cr, x + 10, (yTop * 2 + yBottom) / 3, x - 10, (yTop + yBottom * 2) / 3, x + 4,
                       yBottom);
    }
    cairo_stroke(cr);
}

} // namespace

// The layer behind the head: paint it before the neck and face, which cover its middle. The style
// switch must stay in step with the one in drawFrontHair, so that fringe and back belong to the
// same hairdo.
void drawBackHair(cairo_t* cr, const Look& l) {
    const Rgba h = l.hair;
    switch ((l.number - 1) % 5) {
    case 0: // long soft waves
        wavyHang(cr, 1008, 478, 150, 470, 5, 22);
        paint(cr, h, 4);
        strands(cr, h, 160, 200, 840, 500, 2);
        strands(cr, h, 420, 460, 840, 500, 2);
        break;
    case 1: // chin-length bob
        wavyHang(cr, 1008, 600, 165, 455, 3, 10);
        paint(cr, h, 4);
        break;
    case 2: // long and straight
        wavyHang(cr, 1006, 478, 168, 452, 8, 6);
        paint(cr, h, 4);
        strands(cr, h, 172, 205, 840, 490, 2);
        strands(cr, h, 415, 448, 840, 490, 2);
        break;
    case 3: { // big curls
        wavyHang(cr, 1004, 560, 170, 450, 4, 16);
        paint(cr, h, 4);
        // Seven curls a side, centred from y 560 to 920. Each is 64 high on a step of 60, so
        // neighbours overlap by 4 and leave no gap.
        for (int i = 0; i < 7; ++i) {
            const double y = 560 + i * 60;
            ellipsePath(cr, 168, y, 24, 32);
            ellipsePath(cr, 452, y, 24, 32);
        }
        paint(cr, h, 3);
        break;
    }
    default: { // two puffs
        wavyHang(cr, 1000, 700, 178, 442, 3, 8);
        paint(cr, h, 4);
        ellipsePath(cr, 200, 950, 56, 52);
        ellipsePath(cr, 420, 950, 56, 52);
        paint(cr, h, 4);
        gloss(cr, 186, 968, 18, 10, 0.25);
        gloss(cr, 406, 968, 18, 10, 0.25);
        break;
    }
    }
}

// Painted after the face, to lie over the forehead. Each case only lays down an outline, and the
// closing, painting and gloss after the switch are shared, so a new style must leave one open path
// behind.
void drawFrontHair(cairo_t* cr, const Look& l) {
    const Rgba h = l.hair;
    cairo_new_path(cr);
    switch ((l.number - 1) % 5) {
    case 0: // side-swept fringe
        cairo_move_to(cr, 190, 860);
        cairo_curve_to(cr, 210, 990, 400, 1010, 432, 870);
        cairo_curve_to(cr, 400, 910, 330, 930, 268, 880);
        cairo_curve_to(cr, 240, 860, 215, 830, 190, 860);
        break;
    case 1: // straight bangs
        cairo_move_to(cr, 188, 850);
        cairo_curve_to(cr, 190, 1000, 430, 1000, 432, 850);
        for (int i = 0; i < 6; ++i) {
            // Six steps of 40.7 lead from 432 back to about 187.8, practically the starting x of
            // 188, so closing the path adds no visible edge. Changing the number of locks means
            // changing the step as well.
            const double x0 = 432 - i * 40.7, x1 = x0 - 40.7;
            cairo_curve_to(cr, x0 - 10, 875, x1 + 10, 875, x1, 850);
        }
        break;
    case 2: // centre parting
        cairo_move_to(cr, 186, 820);
        cairo_curve_to(cr, 190, 960, 300, 1000, 310, 940);
        cairo_curve_to(cr, 320, 1000, 430, 960, 434, 820);
        cairo_curve_to(cr, 420, 880, 360, 925, 310, 930);
        cairo_curve_to(cr, 260, 925, 200, 880, 186, 820);
        break;
    case 3: // curly fringe
        cairo_move_to(cr, 190, 850);
        cairo_curve_to(cr, 195, 1000, 425, 1000, 430, 850);
        for (int i = 0; i < 5; ++i) {
            const double x0 = 430 - i * 48, x1 = x0 - 48;
            // The lock ends alternate between y 870 and 855 to look uneven. Five steps of 48 end
            // at x 190, straight above the start, and closing the path draws that short side.
            cairo_curve_to(cr, x0 - 8, 905, x1 + 8, 905, x1, 870 - (i % 2) * 15);
        }
        break;
    default: // neat hairline
        cairo_move_to(cr, 192, 840);
        cairo_curve_to(cr, 200, 985, 420, 985, 428, 840);
        cairo_curve_to(cr, 400, 905, 220, 905, 192, 840);
        break;
    }
    cairo_close_path(cr);
    paint(cr, h, 4);
    gloss(cr, 260, 955, 40, 12, 0.28);
}

// The sides stop at bottom + 30, and the rounded end reaches only about bottom + 7.5. The flat top
// at y 620 lies above the chin at 550, so the face has to be painted later to hide it.
void drawNeck(cairo_t* cr, const Look& l, double bottom) {
    cairo_new_path(cr);
    cairo_move_to(cr, 270, 620);
    cairo_line_to(cr, 272, bottom + 30);
    cairo_curve_to(cr, 272, bottom, 348, bottom, 348, bottom + 30);
    cairo_line_to(cr, 350, 620);
    cairo_close_path(cr);
    paint(cr, darker(l.skin, 0.95), 3);
}

void drawBust(cairo_t* cr, const Look& l) {
    // Shoulders and arms.
    cairo_new_path(cr);
    cairo_move_to(cr, 272, 500);
    cairo_curve_to(cr, 250, 440, 110, 450, 80, 380);
    cairo_curve_to(cr, 60, 330, 58, 200, 60, 20);
    cairo_line_to(cr, 560, 20);
    cairo_curve_to(cr, 562, 200, 560, 330, 540, 380);
    cairo_curve_to(cr, 510, 450, 370, 440, 348, 500);
    cairo_close_path(cr);
    paint(cr, l.skin, 3);
    // With 470 the neck sides end at y 500, exactly where the shoulder outline starts at x 272 and
    // 348. Moving one means moving the other.
    drawNeck(cr, l, 470);
    // Collarbones.
    setColor(cr, alpha(darker(l.skin, 0.8), 0.5));
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, 220, 430);
    cairo_curve_to(cr, 250, 420, 270, 425, 290, 438);
    cairo_move_to(cr, 400, 430);
    cairo_curve_to(cr, 370, 420, 350, 425, 330, 438);
    cairo_stroke(cr);
    // Sweetheart bodice with a lace edge.
    cairo_move_to(cr, 96, 250);
    cairo_curve_to(cr, 120, 330, 190, 370, 250, 360);
    cairo_curve_to(cr, 285, 355, 300, 335, 310, 318);
    cairo_curve_to(cr, 320, 335, 335, 355, 370, 360);
    cairo_curve_to(cr, 430, 370, 500, 330, 524, 250);
    cairo_line_to(cr, 540, 20);
    cairo_line_to(cr, 80, 20);
    cairo_close_path(cr);
    paintGradient(cr, pal::white, hex("#F3E6EE"), 370, 20, 3);
    // A satin band along the neckline with a little rose in the middle.
    setColor(cr, alpha(pal::blush, 0.95));
    cairo_set_line_width(cr, 9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Follows the bodice edge slightly inside it. In the middle the band runs at 314 against the
    // edge's 318, and its width of 9 is enough to cover that edge.
    cairo_move_to(cr, 104, 262);
    cairo_curve_to(cr, 126, 330, 192, 364, 250, 355);
    cairo_curve_to(cr, 284, 350, 298, 332, 310, 314);
    cairo_curve_to(cr, 322, 332, 336, 350, 370, 355);
    cairo_curve_to(cr, 428, 364, 494, 330, 516, 262);
    cairo_stroke(cr);
    flowerPath(cr, 310, 300, 16, 5);
    paint(cr, pal::rose, 2);
    cairo_arc(cr, 310, 300, 6, 0, 2 * M_PI);
    paintFlat(cr, pal::gold);
}

// Grown by 5, the whites are 55 in half width against 50 for the opening drawFace cuts, so they
// run on beneath its rim and no gap shows there.
void drawEyeWhites(cairo_t* cr) {
    for (double cx : {kEyeL, kEyeR}) {
        eyePath(cr, cx, 5);
        paintFlat(cr, pal::white);
        // A soft shade under the upper lid.
        eyePath(cr, cx, 5);
        // Fades from the top of the eye, y 770, to nothing at 743. Below that, cairo keeps using
        // the last stop, which is fully transparent, so the lower half stays white.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, kEyeY + 32, 0, kEyeY + 5);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.78, 0.74, 0.85, 0.7);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

// The irises are not clipped here. They reach down to y 714 while the opening ends near 716, so
// the face layer on top trims them. pupil scales a radius of 11 inside the iris radius of 25.
void drawIrises(cairo_t* cr, Rgba iris, double pupil) {
    for (double cx : {kEyeL, kEyeR}) {
        const double cy = kEyeY + 1;
        cairo_arc(cr, cx, cy, 25, 0, 2 * M_PI);
        cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy - 6, 2, cx, cy, 25);
        const Rgba inner = lighter(iris, 0.35), outer = darker(iris, 0.75);
        cairo_pattern_add_color_stop_rgb(g, 0, inner.r, inner.g, inner.b);
        cairo_pattern_add_color_stop_rgb(g, 1, outer.r, outer.g, outer.b);
        cairo_set_source(cr, g);
        // Keeps the circle, so the dark rim is stroked on the same path.
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        setColor(cr, darker(iris, 0.5));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        cairo_arc(cr, cx, cy, 11 * pupil, 0, 2 * M_PI);
        paintFlat(cr, hex("#231820"));
        // The highlights are offset the same way in both eyes instead of being mirrored, as if lit
        // from one side.
        cairo_arc(cr, cx - 8, cy + 8, 6, 0, 2 * M_PI);
        paintFlat(cr, alpha(pal::white, 0.95));
        cairo_arc(cr, cx + 7, cy - 7, 3, 0, 2 * M_PI);
        paintFlat(cr, alpha(pal::white, 0.8));
    }
}

void drawLashLine(cairo_t* cr) {
    const Rgba ink = hex("#2A1A22");
    for (double cx : {kEyeL, kEyeR}) {
        const double side = cx < 310 ? -1 : 1, rw = kEyeRw, rh = kEyeRh, cy = kEyeY;
        setColor(cr, ink);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 6);
        cairo_move_to(cr, cx - side * rw, cy - 2);
        // Repeats the upper curve of eyePath at grow 0. Change the two together, or the line
        // leaves the edge of the opening.
        cairo_curve_to(cr, cx - side * rw * 0.55, cy + rh * 1.2, cx + side * rw * 0.45, cy + rh * 1.25,
                       cx + side * rw, cy + 6);
        // Width is read when the path is stroked, so the thick lid line has to be finished before
        // the thinner lash width is set.
        cairo_stroke(cr);
        cairo_set_line_width(cr, 3.5);
        for (int i = 0; i < 4; ++i) {
            // u runs from the inner corner (0) to the outer one (1). The lashes sit at 0.55, 0.69,
            // 0.83 and 0.97, all on the outer half, and their roots drop along a parabola from
            // about 33 above cy to about 9.
            const double u = 0.55 + i * 0.14;
            const double x = cx - side * rw + side * 2 * rw * u;
            const double y = cy + rh * (1.15 - 0.9 * (u - 0.5) * (u - 0.5) * 4) - 2;
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + side * 6, y + 8, x + side * 12, y + 12, x + side * (14 + 3 * i),
                           y + 10 + i);
        }
        cairo_stroke(cr);
    }
}

void drawClosedEyes(cairo_t* cr, const Look& l) {
    const Rgba lid = mix(l.skin, hex("#E9B7C0"), 0.18);
    for (double cx : {kEyeL, kEyeR}) {
        const double side = cx < 310 ? -1 : 1;
        // Grown by 9 against the 5 of drawEyeWhites, so the lid hides an open eye's white when
        // painted over it.
        eyePath(cr, cx, 9);
        paint(cr, lid, 0);
        // The closed lid: a gentle downward curve with lashes hanging from it.
        setColor(cr, hex("#2A1A22"));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 6);
        cairo_move_to(cr, cx - side * 50, kEyeY + 2);
        cairo_curve_to(cr, cx - side * 20, kEyeY - 22, cx + side * 20, kEyeY - 22, cx + side * 50, kEyeY + 4);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 3.5);
        for (int i = 0; i < 5; ++i) {
            const double u = -0.6 + i * 0.3;
            // The roots follow the sagging lid line: 13 below kEyeY in the middle and about 9 at
            // the ends. The tips lean outwards with u, by up to 3.6.
            const double x = cx + side * u * 40, y = kEyeY - 13 + 10 * u * u;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + side * u * 6, y - 12);
        }
        cairo_stroke(cr);
    }
}

void drawBrows(cairo_t* cr, Rgba color, double thick, double arch) {
    for (double cx : {kEyeL, kEyeR}) {
        const double side = cx < 310 ? -1 : 1;
        cairo_new_path(cr);
        cairo_move_to(cr, cx - side * 40, kBrowY - 6);
        cairo_curve_to(cr, cx - side * 15, kBrowY + arch + thick / 2, cx + side * 18,
                       kBrowY + arch + thick / 2, cx + side * 42, kBrowY - 4);
        cairo_curve_to(cr, cx + side * 18, kBrowY + arch - thick / 2, cx - side * 15,
                       kBrowY + arch - thick / 2, cx - side * 40, kBrowY - 6 - thick * 0.4);
        cairo_close_path(cr);
        paint(cr, color, 1.5);
    }
}

// Both lips and the mouth line share the corners at (x - 44, y + 4) and (x + 44, y + 4), so these
// move together. The mouth line comes last because it covers the seam between the lips. A shine of
// 0 leaves out the gloss.
void drawLips(cairo_t* cr, Rgba c, double shine) {
    const double x = kLipsX, y = kLipsY;
    // Upper lip with a cupid's bow, then a full smiling lower lip.
    cairo_new_path(cr);
    cairo_move_to(cr, x - 44, y + 4);
    cairo_curve_to(cr, x - 30, y + 14, x - 18, y + 22, x - 9, y + 18);
    cairo_curve_to(cr, x - 4, y + 16, x + 4, y + 16, x + 9, y + 18);
    cairo_curve_to(cr, x + 18, y + 22, x + 30, y + 14, x + 44, y + 4);
    cairo_curve_to(cr, x + 20, y + 2, x - 20, y + 2, x - 44, y + 4);
    cairo_close_path(cr);
    paint(cr, darker(c, 0.92), 2.5);
    cairo_move_to(cr, x - 44, y + 4);
    cairo_curve_to(cr, x - 20, y + 1, x + 20, y + 1, x + 44, y + 4);
    cairo_curve_to(cr, x + 34, y - 20, x - 34, y - 20, x - 44, y + 4);
    cairo_close_path(cr);
    paint(cr, c, 2.5);
    setColor(cr, darker(c, 0.55));
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x - 44, y + 4);
    cairo_curve_to(cr, x - 20, y + 1, x + 20, y + 1, x + 44, y + 4);
    cairo_stroke(cr);
    if (shine > 0) gloss(cr, x + 10, y - 7, 11, 4, shine);
}

// Needs a layer of its own, a separate picture or a cairo group, because the clearing step near
// the end erases everything below the openings on the same target.
void drawFace(cairo_t* cr, const Look& l) {
    // Ears, then the face, then its features.
    for (double ex : {183.0, 437.0}) {
        // Painted before the face, which covers the inner half of each ear.
        ellipsePath(cr, ex, 706, 19, 32);
        paint(cr, darker(l.skin, 0.96), 3);
    }
    facePath(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(300, 760, 40, 310, 740, 230);
    // Centred on the skin tone, so the face matches the neck and the shoulders beside it.
    const Rgba hi = lighter(l.skin, 0.04), lo = darker(l.skin, 0.95);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColor(cr, darker(l.skin, 0.7));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Natural rosy cheeks.
    for (double cx : {226.0, 394.0}) {
        // The blush reaches zero alpha at radius 34, the same radius as the filled circle, so no
        // edge shows. Keep the two equal.
        cairo_pattern_t* b = cairo_pattern_create_radial(cx, 660, 0, cx, 660, 34);
        cairo_pattern_add_color_stop_rgba(b, 0, 0.96, 0.55, 0.6, 0.35);
        cairo_pattern_add_color_stop_rgba(b, 1, 0.96, 0.55, 0.6, 0);
        cairo_set_source(cr, b);
        cairo_arc(cr, cx, 660, 34, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(b);
    }
    // Small nose.
    setColor(cr, alpha(darker(l.skin, 0.72), 0.9));
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 302, 690);
    cairo_curve_to(cr, 296, 678, 300, 668, 312, 668);
    cairo_curve_to(cr, 318, 668, 322, 672, 322, 676);
    cairo_stroke(cr);
    gloss(cr, 314, 694, 5, 8, 0.35);
    // Bride 1 has the lightest hair in the table and gets a stronger factor, so that her brows
    // still stand out.
    drawBrows(cr, darker(l.hair, l.number == 1 ? 0.7 : 0.85));
    drawLips(cr, l.lips);
    // See-through eye openings: the eye whites and irises lie under this picture.
    cairo_save(cr);
    // The operator belongs to the state saved above, so the restore brings normal painting back.
    // Without it the lashes would erase instead of draw.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    eyePath(cr, kEyeL);
    eyePath(cr, kEyeR);
    cairo_fill(cr);
    cairo_restore(cr);
    // Has to follow the clearing: the line straddles the edge of the opening, and its inner half
    // would be erased otherwise.
    drawLashLine(cr);
}

} // namespace ag::bride
