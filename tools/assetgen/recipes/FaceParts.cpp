// The bride's face pictures and the face parts laid over it (spa, bath, makeup, dress-up).
// All of them draw through sceneFrame, in the canvas coordinates of Bride.h.

#include "Bride.h"
#include "Recipes.h"

#include <cmath>

namespace ag {
namespace {

using namespace bride;

// smallFace() in Dressup.cpp writes out this same brown for its irises, so change both to keep the
// small face matching the large one.
const Rgba kIris = hex("#8A5A36");
const Rgba kLips = hex("#E8738F");

// A Cairo clip can only shrink. Calling this and then clipBelowTowel() leaves the area common to
// both, and it stays in force for the rest of the picture unless the caller saves and restores. It
// also uses up the path, so the face has to be traced again before it can be filled.
void faceClip(cairo_t* cr) {
    facePath(cr);
    cairo_clip(cr);
}

// The spa's films (grime, dirt, foam, clay) stop a little under the towel's front edge (its
// lower curve runs from (150, 870) down to 892 in the middle and up to (470, 870)), so none of
// them lies over the towel.
void clipBelowTowel(cairo_t* cr) {
    // The upper edge is the towel's lower curve from spa.towel moved down by 4: 866 instead of 870
    // at the ends, and about 888 instead of 892 in the middle. If that curve changes, this one has
    // to follow. The other sides lie well outside the face and cut nothing from it.
    cairo_new_path(cr);
    cairo_move_to(cr, 100, 866);
    cairo_line_to(cr, 150, 866);
    cairo_curve_to(cr, 220, 896, 400, 896, 470, 866);
    cairo_line_to(cr, 540, 866);
    cairo_line_to(cr, 540, 300);
    cairo_line_to(cr, 100, 300);
    cairo_close_path(cr);
    cairo_clip(cr);
}

// Draws one of two separate layers, a film or spots, each with its own fixed seed so that the
// pattern repeats from run to run. Smudges near the edge may reach past the face, up to x 425 + 34
// = 459; the clip trims them.
void grime(Pic& p, bool spots) {
    sceneFrame(p);
    cairo_t* cr = p.cr;
    faceClip(cr);
    clipBelowTowel(cr);
    Rng rng(spots ? 41u : 40u);
    if (!spots) {
        // A dull brownish film with darker smudges: the face before washing.
        facePath(cr);
        paintFlat(cr, {0.55, 0.42, 0.3, 0.28});
        for (int i = 0; i < 26; ++i) {
            const double x = rng.range(195, 425), y = rng.range(560, 930), r = rng.range(14, 34);
            // The smudge fades from alpha 0.42 to 0 at its rim, so no edge shows. The context
            // holds its own reference to the pattern, which is why the one from creation is
            // released in each round.
            cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
            cairo_pattern_add_color_stop_rgba(g, 0, 0.45, 0.33, 0.22, 0.42);
            cairo_pattern_add_color_stop_rgba(g, 1, 0.45, 0.33, 0.22, 0);
            cairo_set_source(cr, g);
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
    } else {
        // Freckle-like dirt specks and two mud smears.
        for (int i = 0; i < 40; ++i) {
            const double x = rng.range(200, 420), y = rng.range(570, 900);
            // Specks within 50 of an eye's centre are dropped, not moved, so fewer than 40 may
            // appear: one at (234, 780) is 42 from the left eye and is skipped.
            if (std::hypot(x - kEyeL, y - kEyeY) < 50 || std::hypot(x - kEyeR, y - kEyeY) < 50) continue;
            ellipsePath(cr, x, y, rng.range(3, 7), rng.range(3, 6));
            paintFlat(cr, {0.42, 0.3, 0.2, 0.7});
        }
        for (auto [x, y] : {std::pair{250.0, 850.0}, std::pair{380.0, 640.0}}) {
            ellipsePath(cr, x, y, 30, 13);
            paintFlat(cr, {0.5, 0.36, 0.24, 0.45});
        }
    }
}

// Builds the mask in a group of its own, so that clearing the eye and mouth openings erases mask
// and texture alone and not what the picture already holds. The texture therefore has to be drawn
// before the openings are cut. The gloss is added after the group and is not cut by them.
void faceMask(Pic& p, Rgba c, bool dots, bool belowTowel) {
    sceneFrame(p);
    cairo_t* cr = p.cr;
    if (belowTowel) clipBelowTowel(cr);
    cairo_push_group(cr);
    facePath(cr);
    paint(cr, alpha(c, 0.92), 4);
    if (dots) {
        Rng rng(43);
        for (int i = 0; i < 60; ++i) {
            ellipsePath(cr, rng.range(200, 420), rng.range(560, 930), 4, 3);
            paintFlat(cr, alpha(darker(c, 0.85), 0.6));
        }
    } else {
        // The stars spiral outwards: each is turned 2.4 radians, about 137.5 degrees, from the
        // last and lies 5 further out, which spreads them without visible rows. The factors 0.9
        // and 1.3 stretch the spiral into an upright oval to suit the face. The first star lands
        // at (328, 740).
        for (int i = 0; i < 30; ++i) {
            const double a = i * 2.4, r = 20 + i * 5;
            starPath(cr, 310 + r * std::cos(a) * 0.9, 740 + r * std::sin(a) * 1.3, 7, 3, 4);
            paintFlat(cr, alpha(pal::white, 0.7));
        }
    }
    // Eyes and mouth stay free.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    eyePath(cr, kEyeL, 10);
    eyePath(cr, kEyeR, 10);
    ellipsePath(cr, kLipsX, kLipsY, 54, 28);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    gloss(cr, 262, 880, 38, 14, 0.35);
}

// Recipes for parts that must line up with the face call sceneFrame before they draw. The pimple,
// ring, drop and slice are loose pieces: they skip it and size themselves from the picture's own
// width, so their shapes scale with the picture.
const Recipes kFace{
    {"bride.bust",
     [](Pic& p) {
         const Look l = look(p.p.integer("bride", 1));
         sceneFrame(p);
         // The order runs from back to front and matters twice. The face clears its eye openings,
         // which also cuts through the back hair and bust painted before it, so the eye pictures
         // can show from below. The front hair comes after and stays whole.
         drawBackHair(p.cr, l);
         drawBust(p.cr, l);
         drawFace(p.cr, l);
         drawFrontHair(p.cr, l);
     }},
    {"bride.head",
     [](Pic& p) {
         const Look l = look(p.p.integer("bride", 1));
         sceneFrame(p);
         drawBackHair(p.cr, l);
         // The neck stops at y 470, the same cut smallFace() uses, where bride.bust draws the
         // shoulders as well.
         drawNeck(p.cr, l, 470);
         drawFace(p.cr, l);
         drawFrontHair(p.cr, l);
     }},
    {"face.whites",
     [](Pic& p) {
         sceneFrame(p);
         drawEyeWhites(p.cr);
         // Soft default irises too: the makeup face shows the whites without the eyeball picture.
         drawIrises(p.cr, kIris);
     }},
    {"face.irises",
     [](Pic& p) {
         sceneFrame(p);
         drawIrises(p.cr, p.p.color("color", kIris), p.p.num("pupil", 1));
     }},
    {"face.lashes",
     [](Pic& p) {
         sceneFrame(p);
         drawLashLine(p.cr);
     }},
    {"face.closed",
     [](Pic& p) {
         sceneFrame(p);
         drawClosedEyes(p.cr, look(p.p.integer("bride", 1)));
     }},
    {"face.brows",
     [](Pic& p) {
         sceneFrame(p);
         // A soft dark accent over the bride's own brows, whatever their colour.
         drawBrows(p.cr, {0.35, 0.22, 0.16, 0.4});
     }},
    {"face.lips",
     [](Pic& p) {
         sceneFrame(p);
         drawLips(p.cr, kLips);
     }},
    {"spa.grime", [](Pic& p) { grime(p, false); }},
    {"spa.dirt", [](Pic& p) { grime(p, true); }},
    {"spa.foam",
     [](Pic& p) {
         sceneFrame(p);
         cairo_t* cr = p.cr;
         clipBelowTowel(cr);
         Rng rng(44);
         facePath(cr);
         paintFlat(cr, alpha(pal::white, 0.55));
         for (int i = 0; i < 150; ++i) {
             const double x = rng.range(196, 424), y = rng.range(560, 935), r = rng.range(10, 26);
             // Saved and restored per bubble, so the face clip ends with the bubble while the
             // towel clip set above stays. Both the fill and the rim are cut at the face outline.
             cairo_save(cr);
             facePath(cr);
             cairo_clip(cr);
             cairo_arc(cr, x, y, r, 0, 2 * M_PI);
             // The bright spot sits up and to the left of the centre, by 3 each way for a radius
             // of 10. It must stay inside the bubble's circle for the gradient to cover the whole
             // disc, and it does for radii of 10 to 26.
             cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.3, y + r * 0.3, 1, x, y, r);
             cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.98);
             cairo_pattern_add_color_stop_rgba(g, 1, 0.86, 0.93, 1, 0.9);
             cairo_set_source(cr, g);
             // Keeps the circle after filling so that the rim can be stroked along the same path.
             cairo_fill_preserve(cr);
             cairo_pattern_destroy(g);
             setColor(cr, {0.7, 0.82, 0.95, 0.9});
             cairo_set_line_width(cr, 1.5);
             cairo_stroke(cr);
             cairo_restore(cr);
         }
     }},
    {"spa.mask",
     [](Pic& p) {
         // The bath lays its mask under the bride's own hair, so only the spa's asks for the cut.
         faceMask(p, p.p.color("color", pal::mint), p.p.str("texture") == "dots",
                  p.p.integer("undertowel", 0) != 0);
     }},
    {"spa.pimple",
     [](Pic& p) {
         // The red fades to alpha 0 at 0.9 of the half width, so the spot melts into the skin. In
         // a picture 40 wide the disc has radius 18 and the pale head 6.4.
         const double c = p.w / 2.0;
         cairo_arc(p.cr, c, c, c * 0.9, 0, 2 * M_PI);
         cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, c * 0.9);
         cairo_pattern_add_color_stop_rgba(g, 0, 0.95, 0.35, 0.4, 0.95);
         cairo_pattern_add_color_stop_rgba(g, 0.6, 0.93, 0.45, 0.45, 0.7);
         cairo_pattern_add_color_stop_rgba(g, 1, 0.93, 0.55, 0.55, 0);
         cairo_set_source(p.cr, g);
         cairo_fill(p.cr);
         cairo_pattern_destroy(g);
         cairo_arc(p.cr, c, c, c * 0.32, 0, 2 * M_PI);
         paintFlat(p.cr, hex("#FFF1C8"));
         gloss(p.cr, c - 2, c - 2, 2, 1.5, 0.9);
     }},
    {"spa.ring",
     [](Pic& p) {
         // The bold ring is 18 wide around radius c - 14, so it ends 5 short of the picture's
         // edge. At width 200 it covers radii 77 to 95 and the faint inner ring 63 to 69. The
         // picture has to be wider than 68 for the inner radius to stay positive.
         const double c = p.w / 2.0;
         cairo_arc(p.cr, c, c, c - 14, 0, 2 * M_PI);
         setColor(p.cr, pal::white);
         cairo_set_line_width(p.cr, 18);
         cairo_stroke(p.cr);
         cairo_arc(p.cr, c, c, c - 34, 0, 2 * M_PI);
         setColor(p.cr, alpha(pal::white, 0.45));
         cairo_set_line_width(p.cr, 6);
         cairo_stroke(p.cr);
     }},
    {"spa.strayhair",
     [](Pic& p) {
         sceneFrame(p);
         // The spot is in canvas coordinates, and lean scales the sideways offsets, so -1 mirrors
         // the hairs. For spot (300, 700) the longer hair runs from (298, 687) to (304, 715) with
         // lean 1, and from (302, 687) to (296, 715) with lean -1.
         const auto [x, y] = p.p.pair("spot");
         const double lean = p.p.num("lean", 1);
         setColor(p.cr, hex("#3A2418"));
         cairo_set_line_width(p.cr, 3.2);
         cairo_set_line_cap(p.cr, CAIRO_LINE_CAP_ROUND);
         cairo_move_to(p.cr, x - 2 * lean, y - 13);
         cairo_curve_to(p.cr, x + 8 * lean, y - 4, x - 8 * lean, y + 6, x + 4 * lean, y + 15);
         cairo_stroke(p.cr);
         cairo_move_to(p.cr, x + 4 * lean, y - 10);
         cairo_curve_to(p.cr, x + 9 * lean, y - 2, x + 2 * lean, y + 4, x + 10 * lean, y + 10);
         cairo_stroke(p.cr);
     }},
    {"spa.darkcircle",
     [](Pic& p) {
         sceneFrame(p);
         // A crescent under the right-hand eye only. Two curves share the same end points, and the
         // lower one dips further, so the shape is about 9 thick in the middle and tapers to a
         // point at both ends.
         const double cx = kEyeR;
         cairo_new_path(p.cr);
         cairo_move_to(p.cr, cx - 42, kEyeY - 14);
         cairo_curve_to(p.cr, cx - 20, kEyeY - 44, cx + 26, kEyeY - 42, cx + 44, kEyeY - 10);
         cairo_curve_to(p.cr, cx + 22, kEyeY - 30, cx - 20, kEyeY - 32, cx - 42, kEyeY - 14);
         cairo_close_path(p.cr);
         paintFlat(p.cr, {0.45, 0.33, 0.5, 0.5});
     }},
    {"spa.drop",
     [](Pic& p) {
         const double c = p.w / 2.0;
         dropPath(p.cr, c, p.h * 0.62, c * 0.78);
         cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, p.h);
         cairo_pattern_add_color_stop_rgba(g, 0, 0.85, 0.95, 1, 0.75);
         cairo_pattern_add_color_stop_rgba(g, 1, 0.55, 0.8, 0.97, 0.9);
         cairo_set_source(p.cr, g);
         cairo_fill_preserve(p.cr);
         cairo_pattern_destroy(g);
         setColor(p.cr, {0.35, 0.6, 0.85, 0.9});
         cairo_set_line_width(p.cr, 1.5);
         cairo_stroke(p.cr);
         gloss(p.cr, c - 3, p.h * 0.6, 2.5, 4, 0.9);
     }},
    {"spa.towel",
     [](Pic& p) {
         sceneFrame(p);
         cairo_t* cr = p.cr;
         const Rgba towel = p.p.color("color", pal::blush);
         // A turban: a wide band across the forehead and a twist on top.
         cairo_new_path(cr);
         cairo_move_to(cr, 150, 870);
         cairo_curve_to(cr, 150, 1080, 470, 1080, 470, 870);
         cairo_curve_to(cr, 400, 900, 220, 900, 150, 870);
         cairo_close_path(cr);
         paint(cr, towel, 4);
         ellipsePath(cr, 330, 1010, 110, 50);
         paint(cr, lighter(towel, 0.15), 4);
         cairo_save(cr);
         // The outline is traced again because painting the band used it up. As a clip it keeps
         // the folds inside the towel, so it must match the shape above point for point.
         cairo_move_to(cr, 150, 870);
         cairo_curve_to(cr, 150, 1080, 470, 1080, 470, 870);
         cairo_curve_to(cr, 400, 900, 220, 900, 150, 870);
         cairo_clip(cr);
         setColor(cr, alpha(darker(towel, 0.8), 0.7));
         cairo_set_line_width(cr, 4);
         for (int i = 0; i < 5; ++i) {
             cairo_move_to(cr, 175 + i * 60, 900 + i * 6);
             cairo_curve_to(cr, 200 + i * 60, 960, 250 + i * 55, 990, 290 + i * 50, 1000);
         }
         // The five folds are stroked in one go, so where they cross, their translucent colour
         // does not darken twice.
         cairo_stroke(cr);
         cairo_restore(cr);
         gloss(cr, 280, 1025, 40, 12, 0.45);
         // Terry-cloth edge.
         setColor(cr, alpha(pal::white, 0.8));
         cairo_set_line_width(cr, 6);
         // Drawn after the restore, outside the fold clip. Its middle sits at about y 899 and it
         // is 6 wide, so it stays just above the towel's lower edge at about 892.
         cairo_move_to(cr, 158, 882);
         cairo_curve_to(cr, 230, 905, 390, 905, 462, 882);
         cairo_stroke(cr);
     }},
    {"spa.slice",
     [](Pic& p) {
         // The 4 taken off the radius leave room for the outline. The rings and seeds are
         // fractions of r: at width 108, r is 50, the inner discs have radii 43 and 30, and the
         // eight seeds sit 18 from the centre, 45 degrees apart.
         const double c = p.w / 2.0, r = c - 4;
         cairo_arc(p.cr, c, c, r, 0, 2 * M_PI);
         paint(p.cr, hex("#4E9A3C"), 3);
         cairo_arc(p.cr, c, c, r * 0.86, 0, 2 * M_PI);
         paintFlat(p.cr, hex("#D6F0B0"));
         cairo_arc(p.cr, c, c, r * 0.6, 0, 2 * M_PI);
         paintFlat(p.cr, hex("#C2E696"));
         for (int i = 0; i < 8; ++i) {
             const double a = i * M_PI / 4;
             ellipsePath(p.cr, c + r * 0.36 * std::cos(a), c + r * 0.36 * std::sin(a), r * 0.07, r * 0.11);
             paintFlat(p.cr, hex("#F4FBE4"));
         }
         gloss(p.cr, c - r * 0.35, c - r * 0.4, r * 0.25, r * 0.12, 0.5);
     }},
};

} // namespace
} // namespace ag
