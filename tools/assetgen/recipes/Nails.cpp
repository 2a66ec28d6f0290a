// The nail studio: the bride's hand with its accessories, and the big nail of the nail art with
// its five shapes, their masks and shines, and the five layers of decoration.
//
// Every nail picture is drawn in "nail space": design points with the origin at the big nail's
// centre (326.83, 792) and y up. The base, mask and shine of a shape share one size and one
// centre, and the mask is filled and outlined exactly like the base, so its opaque region is the
// base's. Decoration layers placed elsewhere (the gems, the bows) draw through the canvas position
// the scene gives them, so what they show falls inside the nail. The hand scene shows the same
// nail pictures at scale 0.12 on the hand's fingertips.

#include "Recipes.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ag {
namespace {

// Draws the nail studio's pictures: nails and their decoration layers, the large finger, the whole
// hand, its accessories and the tool buttons. nailPath supplies one outline per shape, which the
// base, mask, shine, nail bed and some button icons all reuse, so a change to it shows in each of
// them. Decoration layers ignore the shape and fill a box larger than every nail. The hand and the
// ring both read kFingers, which ties fingers, nail beds and ring to the same positions. Scene
// drawings have y up while button icons have y down, so icons flip the nail outline. Path points
// stay put once added, even if the transform is restored afterwards, and several helpers depend on
// that.
constexpr double kNailX = 326.83, kNailY = 792;
// Shared by the base and the mask through strokeNail. The stroke is centred on the outline, so
// both reach 2 units beyond the path.
constexpr double kNailLine = 4;
// Outlines, creases and shading are darkened or lightened from this one tone, which keeps the
// large finger and the hand matching.
const Rgba kSkin = hex("#F1C7A8");

// Uses up the current path, so a caller that wants a second, narrower stroke on top has to build
// the path again first.
void strokeLine(cairo_t* cr, Rgba c, double w) {
    setColor(cr, c);
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Puts the origin at the big nail's centre, for a picture the scene places at `at=`.
void nailFrame(Pic& p) {
    // The frame comes first because the shift that follows is in its scene units. Nothing is saved
    // here, so p.cr keeps the moved origin for the rest of the recipe.
    sceneFrame(p);
    cairo_translate(p.cr, kNailX, kNailY);
}

// The five shapes share the cuticle end and differ at the free edge: 1 round, 2 square,
// 3 almond, 4 stiletto, 5 coffin. Extent: x within +-122, y from -205 to 224.
void nailPath(cairo_t* cr, int shape) {
    // Adds to whatever path is pending rather than clearing it, so callers that want the nail
    // alone must start with an empty path.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -118, -150);
    cairo_curve_to(cr, -118, -188, -70, -205, 0, -205);
    cairo_curve_to(cr, 70, -205, 118, -188, 118, -150);
    // Each case carries on down the right side, goes round the free edge and stops on the left.
    // Closing the path then draws the rest of the left side: the round shape stops at (-121, 40)
    // and closes to (-118, -150).
    switch (shape) {
    case 1:
        cairo_line_to(cr, 121, 40);
        cairo_curve_to(cr, 121, 120, 72, 165, 0, 165);
        cairo_curve_to(cr, -72, 165, -121, 120, -121, 40);
        break;
    // The corners are rounded between (122, 140) and (90, 176), with a flat edge across the top at
    // y 176.
    case 2:
        cairo_line_to(cr, 122, 140);
        cairo_curve_to(cr, 122, 168, 112, 176, 90, 176);
        cairo_line_to(cr, -90, 176);
        cairo_curve_to(cr, -112, 176, -122, 168, -122, 140);
        break;
    // The sides arrive at the tip almost level, climbing 11 units over the last 42 of the control
    // line, so the point is soft.
    case 3:
        cairo_line_to(cr, 120, 10);
        cairo_curve_to(cr, 118, 110, 42, 205, 0, 216);
        cairo_curve_to(cr, -42, 205, -118, 110, -120, 10);
        break;
    // Here the control line climbs 54 units over 34, which makes a much sharper point than the
    // almond's.
    case 4:
        cairo_line_to(cr, 118, -10);
        cairo_curve_to(cr, 114, 80, 34, 170, 0, 224);
        cairo_curve_to(cr, -34, 170, -114, 80, -118, -10);
        break;
    // Straight sides taper from x 121 to x 72, then small curves lead into a flat end 104 units
    // wide.
    case 5:
        cairo_line_to(cr, 121, 40);
        cairo_line_to(cr, 72, 202);
        cairo_curve_to(cr, 68, 213, 62, 215, 52, 215);
        cairo_line_to(cr, -52, 215);
        cairo_curve_to(cr, -62, 215, -68, 213, -72, 202);
        cairo_line_to(cr, -121, 40);
        break;
    default:
        // A bad shape number stops the drawing, unlike a bad item number in the layers below,
        // which falls through to the last design.
        throw std::runtime_error("no nail shape " + std::to_string(shape));
    }
    cairo_close_path(cr);
}

// The pink bed under the nail: inside every shape, so no nail picture ever leaves it showing.
void nailBed(cairo_t* cr) {
    cairo_save(cr);
    // Shrinks the round nail about the cuticle point instead of the centre: y -205 stays where it
    // is, while the free edge moves from 165 to 91 and the half width from 121 to about 103.
    cairo_translate(cr, 0, -205);
    cairo_scale(cr, 0.85, 0.8);
    cairo_translate(cr, 0, 205);
    nailPath(cr, 1);
    // Only the transform is undone; the shrunken outline is still the current path and is what
    // gets filled next.
    cairo_restore(cr);
    paintFlat(cr, hex("#F3B9C6"));
}

// Covers every shape: the colour layers fill it and the nail hole shows their part.
void nailBoxPath(cairo_t* cr) {
    // Spans x -136 to 136 and y -214 to 228, so it clears the widest nail by 14 units at each side
    // and the stiletto tip by 4.
    roundedRect(cr, -136, -214, 272, 442, 60);
}

void strokeNail(cairo_t* cr, int shape, Rgba c) {
    nailPath(cr, shape);
    setColor(cr, c);
    cairo_set_line_width(cr, kNailLine);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void nailBase(Pic& p) {
    nailFrame(p);
    cairo_t* cr = p.cr;
    const int shape = p.p.integer("shape", 1);
    nailPath(cr, shape);
    // y is up, so the first colour belongs to the free edge at 220 and the second to the cuticle.
    paintGradient(cr, hex("#FDEBEF"), hex("#F6C4D0"), 220, -205, 0);
    // The pale half-moon at the cuticle and the paler free edge.
    cairo_save(cr);
    nailPath(cr, shape);
    cairo_clip(cr);
    // Centred on the cuticle edge, so the clip removes the outer half and the visible moon reaches
    // down to y -143.
    ellipsePath(cr, 0, -205, 84, 62);
    paintFlat(cr, alpha(pal::white, 0.55));
    // The free-edge area is drawn out to x 130 and y 240, past every shape, and left to the clip
    // to trim.
    cairo_move_to(cr, -130, 118);
    cairo_curve_to(cr, -60, 92, 60, 92, 130, 118);
    cairo_line_to(cr, 130, 240);
    cairo_line_to(cr, -130, 240);
    cairo_close_path(cr);
    paintFlat(cr, alpha(pal::white, 0.45));
    // The clip has to go before the outline is stroked. Otherwise the outer half of the line would
    // be cut off and the base would end 2 units inside the mask.
    cairo_restore(cr);
    strokeNail(cr, shape, hex("#D98FA5"));
}

// The mask: the base's own fill and outline in opaque white, nothing else.
void nailMask(Pic& p) {
    nailFrame(p);
    cairo_t* cr = p.cr;
    const int shape = p.p.integer("shape", 1);
    nailPath(cr, shape);
    paintFlat(cr, pal::white);
    // Without this stroke the mask would stop at the bare path, 2 units short of the base all
    // round.
    strokeNail(cr, shape, pal::white);
}

// Drawn over the colour layers: the outline again, softly, and a glossy streak.
void nailShine(Pic& p) {
    nailFrame(p);
    cairo_t* cr = p.cr;
    const int shape = p.p.integer("shape", 1);
    strokeNail(cr, shape, {0.45, 0.2, 0.3, 0.45});
    // A firmer rim just inside the edge, so the edge reads over any design (a French tip's seam
    // included) without the shine leaving the nail.
    cairo_save(cr);
    nailPath(cr, shape);
    cairo_clip(cr);
    // Clipping used up the path, so it is built again for the stroke.
    nailPath(cr, shape);
    setColor(cr, {0.45, 0.2, 0.3, 0.7});
    // Twice the outline's width, because the clip hides the outer half: of 8 units, the inner 4
    // remain visible.
    cairo_set_line_width(cr, 2 * kNailLine);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_save(cr);
    // The streaks have fixed positions for all shapes, so the narrow ones need the clip. Near y
    // 110 the stiletto is only about 76 wide on each side, while the long streak with its round
    // end reaches 82.
    nailPath(cr, shape);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -78, -140);
    cairo_curve_to(cr, -92, -60, -92, 40, -70, 110);
    strokeLine(cr, alpha(pal::white, 0.6), 24);
    cairo_move_to(cr, 78, 60);
    cairo_curve_to(cr, 84, 90, 80, 112, 70, 130);
    strokeLine(cr, alpha(pal::white, 0.45), 12);
    cairo_arc(cr, -40, -168, 9, 0, 2 * M_PI);
    paintFlat(cr, alpha(pal::white, 0.7));
    cairo_restore(cr);
}

// --- Nail layer 1: colours, each with its own finish ---

void nailColour(Pic& p) {
    nailFrame(p);
    cairo_t* cr = p.cr;
    const int item = p.p.integer("item", 1);
    cairo_save(cr);
    // Everything below is clipped to the box, so designs may overshoot it freely. Clipping clears
    // the path, which is why each case builds the box again before filling it.
    nailBoxPath(cr);
    cairo_clip(cr);
    switch (item) {
    case 1: // rose, plain and glossy
        nailBoxPath(cr);
        paintGradient(cr, hex("#F590B4"), hex("#E2507F"), 228, -214, 0);
        break;
    case 2: // lavender fading into sky
        nailBoxPath(cr);
        paintGradient(cr, hex("#A7D8F0"), hex("#B38BE6"), 200, -180, 0);
        break;
    case 3: // mint with a white French tip
        nailBoxPath(cr);
        paintGradient(cr, hex("#B5EED8"), hex("#7FD3B4"), 228, -214, 0);
        cairo_move_to(cr, -140, 96);
        // The tip's edge dips at the sides: it is at y 96 for x 140 either way and at y 126 in the
        // middle. Its ends lie outside the box, so the round ends of the seam stroke stay hidden.
        cairo_curve_to(cr, -60, 136, 60, 136, 140, 96);
        cairo_line_to(cr, 140, 240);
        cairo_line_to(cr, -140, 240);
        cairo_close_path(cr);
        paintFlat(cr, pal::white);
        // A soft seam, not an outline: the nail's own edge is the one the shine draws.
        cairo_move_to(cr, -140, 96);
        cairo_curve_to(cr, -60, 136, 60, 136, 140, 96);
        strokeLine(cr, alpha(hex("#9FE0C8"), 0.8), 3);
        break;
    case 4: // coral with a gold half-moon
        nailBoxPath(cr);
        paintGradient(cr, hex("#FFC0A8"), hex("#F5876A"), 228, -214, 0);
        // Centred on the box's lower edge, so only the upper half of the ellipse shows, as a moon
        // reaching y -136.
        ellipsePath(cr, 0, -214, 96, 78);
        paint(cr, pal::gold, 4);
        break;
    default: // blush and sky split on a white diagonal
        nailBoxPath(cr);
        paintFlat(cr, hex("#F7A8C4"));
        // The sky part is everything on the free-edge side of a line from (-140, 120) to (140,
        // -100). The white stroke then covers the join.
        cairo_move_to(cr, -140, 120);
        cairo_line_to(cr, 140, -100);
        cairo_line_to(cr, 140, 240);
        cairo_line_to(cr, -140, 240);
        cairo_close_path(cr);
        paintFlat(cr, hex("#8CCBEB"));
        cairo_move_to(cr, -140, 120);
        cairo_line_to(cr, 140, -100);
        strokeLine(cr, pal::white, 14);
        break;
    }
    gloss(cr, -30, 150, 70, 30, 0.18);
    cairo_restore(cr);
}

// --- Nail layer 2: glitter (shown at opacity 120, so it is dense and bright) ---

void nailGlitter(Pic& p) {
    nailFrame(p);
    cairo_t* cr = p.cr;
    const int item = p.p.integer("item", 1);
    const char* confetti[] = {"#F06292", "#7FD3B4", "#5BB4E0", "#B38BE6", "#F2C14E"};
    // The seed depends only on the item, so every design has a scatter of its own: item 1 uses
    // 201, item 5 uses 205.
    Rng rng(static_cast<unsigned>(200 + item));
    cairo_save(cr);
    nailBoxPath(cr);
    cairo_clip(cr);
    // Hearts are the largest pieces and get the lowest count; the small gold dots need the most to
    // look dense.
    const int count = item == 2 ? 170 : item == 3 ? 70 : 110;
    for (int i = 0; i < count; ++i) {
        // turn is drawn even for designs that don't use it, and each design then draws one size,
        // so every piece takes four numbers. An extra draw anywhere would move all the pieces
        // after it.
        const double x = rng.range(-136, 136), y = rng.range(-214, 228), turn = rng.range(0, 90);
        switch (item) {
        case 1: {
            const double r = rng.range(6, 15);
            starPath(cr, x, y, r, r * 0.3, 4, turn);
            // Any non-zero remainder gives white, so pieces 0, 3, 6 and so on are silver and the
            // other two in three are white.
            paint(cr, i % 3 ? pal::white : pal::silver, 1.2);
            break;
        }
        case 2:
            cairo_arc(cr, x, y, rng.range(3.5, 9), 0, 2 * M_PI);
            paint(cr, i % 4 ? pal::gold : hex("#FFE9A8"), 1.2);
            break;
        case 3:
            heartPath(cr, x, y, rng.range(16, 26), true);
            paint(cr, i % 2 ? hex("#F06292") : hex("#FF9EC4"), 1.5);
            break;
        case 4: {
            const double r = rng.range(6, 11);
            // With no current point, the first cairo_line_to acts as a move, so the hexagon needs
            // no separate starting corner.
            cairo_new_sub_path(cr);
            for (int k = 0; k < 6; ++k) {
                const double a = (turn + 60 * k) * M_PI / 180;
                cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
            }
            cairo_close_path(cr);
            paint(cr, hex(confetti[i % 5]), 1.2);
            break;
        }
        default: {
            const double r = rng.range(6, 12);
            // A diamond 1.4 times as tall as it is wide: r = 10 gives 20 by 28.
            cairo_move_to(cr, x, y + r * 1.4);
            cairo_line_to(cr, x + r, y);
            cairo_line_to(cr, x, y - r * 1.4);
            cairo_line_to(cr, x - r, y);
            cairo_close_path(cr);
            paint(cr, i % 3 ? hex("#7CC4EC") : pal::white, 1.2);
            break;
        }
        }
    }
    cairo_restore(cr);
}

// --- Nail layer 3: patterns (shown at opacity 100, so they are bold) ---

void nailPattern(Pic& p) {
    nailFrame(p);
    cairo_t* cr = p.cr;
    const int item = p.p.integer("item", 1);
    cairo_save(cr);
    nailBoxPath(cr);
    cairo_clip(cr);
    switch (item) {
    case 1: // polka dots
        for (int row = 0; row < 10; ++row)
            for (int col = 0; col < 6; ++col) {
                // Odd rows shift by 30, half the column step, so the dots interlock. The grid
                // starts at x -150 and y -220, outside the box, so no side is left bare.
                cairo_arc(cr, -150 + col * 60 + (row % 2) * 30, -220 + row * 50, 17, 0, 2 * M_PI);
                paint(cr, pal::white, 3);
            }
        break;
    case 2: // diagonal stripes
        // Each stripe moves 300 units to the right on its way up, so the loop starts far to the
        // left: the stripe that begins at x -400 still crosses the box's top near x -113.
        for (double x = -400; x < 300; x += 58) {
            cairo_move_to(cr, x, -240);
            cairo_line_to(cr, x + 300, 250);
            strokeLine(cr, hex("#B0124E"), 22);
        }
        break;
    case 3: // little hearts in rows
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 5; ++col) {
                // The shift of 32 on odd rows is half the column step of 64; change the two
                // together or the hearts stop alternating evenly.
                heartPath(cr, -130 + col * 64 + (row % 2) * 32, -200 + row * 60, 36, true);
                paint(cr, hex("#E0245E"), 2);
            }
        break;
    case 4: // chevrons
        for (double y = -240; y < 260; y += 54) {
            // Starts at mid height outside the box, then swings 22 above and 22 below y at every
            // 50 units: (-100, y + 22), (-50, y - 22) and so on to x 150.
            cairo_move_to(cr, -150, y);
            for (int k = 0; k < 6; ++k)
                cairo_line_to(cr, -150 + (k + 1) * 50, y + (k % 2 ? -22 : 22));
            strokeLine(cr, hex("#6A2C91"), 14);
        }
        break;
    default: // daisies
        for (int row = 0; row < 6; ++row)
            for (int col = 0; col < 4; ++col) {
                const double x = -120 + col * 80 + (row % 2) * 40, y = -190 + row * 80;
                // Petals go first so that the gold centre covers the point where they meet.
                flowerPath(cr, x, y, 26, 6, row * 15.0);
                paint(cr, pal::white, 2.5);
                cairo_arc(cr, x, y, 9, 0, 2 * M_PI);
                paint(cr, hex("#E0A21E"), 1.5);
            }
        break;
    }
    cairo_restore(cr);
}

// --- Nail layer 4: gems near the cuticle ---

void facetedGem(cairo_t* cr, double x, double y, double r, Rgba c) {
    // Needs an empty path, because cairo_arc would otherwise join the circle to the current point
    // with a line.
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    // The light centre of the gradient is shifted up and to the left, on the same side as the
    // sparkle, so the stone seems lit from there. This assumes y is up.
    cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.3, y + r * 0.3, r * 0.1, x, y, r);
    const Rgba hi = lighter(c, 0.7), lo = darker(c, 0.85);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, g);
    // Keeps the circle for the rim stroke below. The pattern can be released right after the fill
    // because the cairo context holds its own reference while it is the source.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColor(cr, darker(c, 0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The table facet and one sparkle.
    cairo_new_sub_path(cr);
    for (int k = 0; k < 8; ++k) {
        // The extra eighth of pi turns the octagon so that flat sides, not corners, face up, down,
        // left and right.
        const double a = k * M_PI / 4 + M_PI / 8;
        cairo_line_to(cr, x + r * 0.5 * std::cos(a), y + r * 0.5 * std::sin(a));
    }
    cairo_close_path(cr);
    setColor(cr, alpha(pal::white, 0.45));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    starPath(cr, x - r * 0.35, y + r * 0.35, r * 0.4, r * 0.1, 4);
    paintFlat(cr, alpha(pal::white, 0.95));
}

void nailGems(Pic& p) {
    nailFrame(p);
    cairo_t* cr = p.cr;
    switch (p.p.integer("item", 1)) {
    case 1: { // a pink heart stone among clear crystals
        // Hearts drawn with y up pass true as the last argument, while the y-down icons leave it
        // out. Keep to that when adding one.
        heartPath(cr, 0, -100, 96, true);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, -60, 0, -140);
        cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.72, 0.84);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.88, 0.25, 0.5);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        setColor(cr, hex("#9C1F4E"));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_move_to(cr, 0, -140);
        cairo_line_to(cr, -22, -92);
        cairo_line_to(cr, 0, -72);
        cairo_line_to(cr, 22, -92);
        cairo_close_path(cr);
        strokeLine(cr, alpha(pal::white, 0.6), 2);
        starPath(cr, -20, -76, 12, 3, 4);
        paintFlat(cr, pal::white);
        for (auto [x, y] : {std::pair{-72.0, -160.0}, std::pair{72.0, -160.0}, std::pair{-66.0, -48.0},
                            std::pair{66.0, -48.0}})
            facetedGem(cr, x, y, 11, hex("#F4F4FF"));
        break;
    }
    case 2: // an arc of sky-blue rhinestones along the cuticle
        for (int i = -2; i <= 2; ++i) {
            // The stones follow the cuticle's curve: the middle one is at y -166, its neighbours
            // at -160.5 and the outer ones at -144. Dividing by 4.0 keeps the half unit. Sizes
            // fall from 22 to 17 and then 16.
            const double x = i * 42, y = -166 + 22 * (i * i) / 4.0;
            facetedGem(cr, x, y, i == 0 ? 22 : 18 - std::abs(i), hex("#7CC4EC"));
        }
        break;
    case 3: // three purple drops down the middle
        for (int i = 0; i < 3; ++i) {
            // Drops shrink towards the cuticle: centres at -60, -112 and -164 with sizes 22, 18.5
            // and 15.
            const double y = -60 - i * 52, r = 22 - i * 3.5;
            dropPath(cr, 0, y, r, true);
            cairo_pattern_t* g = cairo_pattern_create_linear(0, y + r, 0, y - 1.6 * r);
            cairo_pattern_add_color_stop_rgb(g, 0, 0.86, 0.75, 1);
            cairo_pattern_add_color_stop_rgb(g, 1, 0.5, 0.3, 0.8);
            cairo_set_source(cr, g);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(g);
            setColor(cr, hex("#4B2673"));
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            gloss(cr, -r * 0.3, y + r * 0.2, r * 0.25, r * 0.35, 0.7);
        }
        break;
    case 4: // a gold star stone between two crystals
        starPath(cr, 0, -100, 46, 20, 5);
        // The gradient limits are the star's centre plus and minus its size of 46, so the whole
        // colour range falls on the stone.
        paintGradient(cr, hex("#FFE58A"), hex("#E0A21E"), -54, -146, 3);
        starPath(cr, 0, -100, 22, 9, 5);
        paintFlat(cr, alpha(pal::white, 0.45));
        facetedGem(cr, -68, -128, 13, hex("#F4F4FF"));
        facetedGem(cr, 68, -128, 13, hex("#F4F4FF"));
        break;
    default: // a little pyramid of pearls with gold beads
        // Rows of three, two and one, starting at the cuticle. The middle pearl of the first row
        // sits 4 units further down, to follow the curved edge.
        for (auto [x, y, r] :
             {std::tuple{-44.0, -162.0, 16.0}, std::tuple{0.0, -166.0, 17.0}, std::tuple{44.0, -162.0, 16.0},
              std::tuple{-22.0, -128.0, 15.0}, std::tuple{22.0, -128.0, 15.0}, std::tuple{0.0, -94.0, 14.0}})
            pearl(cr, x, y, r);
        for (double x : {-72.0, 72.0}) {
            cairo_arc(cr, x, -150, 7, 0, 2 * M_PI);
            paint(cr, pal::gold, 1.5);
        }
        break;
    }
}

// --- Nail layer 5: bows on the upper half of the nail ---

void bowShape(cairo_t* cr, double x, double y, double s, Rgba c, bool tails) {
    // Tails come first so that the loops and knot cover their upper ends. s multiplies the
    // coordinates but not the pen widths, so a small bow keeps outlines as thick as a large one's.
    if (tails) {
        for (int side : {-1, 1}) {
            cairo_move_to(cr, x + side * 4 * s, y - 6 * s);
            cairo_curve_to(cr, x + side * 18 * s, y - 40 * s, x + side * 30 * s, y - 60 * s,
                           x + side * 40 * s, y - 78 * s);
            // This corner is higher than the two beside it, which cuts the notch into the ribbon's
            // end.
            cairo_line_to(cr, x + side * 24 * s, y - 74 * s);
            cairo_line_to(cr, x + side * 18 * s, y - 88 * s);
            cairo_curve_to(cr, x + side * 8 * s, y - 60 * s, x + side * 2 * s, y - 36 * s, x - side * 4 * s,
                           y - 8 * s);
            cairo_close_path(cr);
            paint(cr, darker(c, 0.9), 2.5);
        }
    }
    for (int side : {-1, 1}) {
        // Each loop leaves the centre, curves over the top to x 64 and returns underneath. The
        // side factor mirrors it, and the knot drawn afterwards hides the crossing.
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + side * 18 * s, y + 40 * s, x + side * 66 * s, y + 38 * s, x + side * 64 * s,
                       y);
        cairo_curve_to(cr, x + side * 66 * s, y - 36 * s, x + side * 20 * s, y - 36 * s, x, y);
        cairo_close_path(cr);
        paint(cr, c, 3);
        cairo_move_to(cr, x + side * 14 * s, y + 6 * s);
        cairo_curve_to(cr, x + side * 30 * s, y + 18 * s, x + side * 44 * s, y + 14 * s, x + side * 50 * s,
                       y + 4 * s);
        strokeLine(cr, alpha(darker(c, 0.7), 0.6), 2.5);
    }
    ellipsePath(cr, x, y, 14 * s, 17 * s);
    paint(cr, darker(c, 0.93), 3);
    gloss(cr, x - 36 * s, y + 16 * s, 12 * s, 6 * s, 0.5);
    gloss(cr, x + 32 * s, y + 16 * s, 12 * s, 6 * s, 0.5);
}

void nailBow(Pic& p) {
    nailFrame(p);
    cairo_t* cr = p.cr;
    // One position serves all five shapes. The widest loops, at scale 1.15, reach about 74 units
    // each side, and the narrowest nail, the stiletto, still has about 107 there.
    const double x = 0, y = 40;
    switch (p.p.integer("item", 1)) {
    case 1:
        bowShape(cr, x, y, 1.1, pal::blush, false);
        break;
    case 2:
        bowShape(cr, x, y, 1.05, pal::lavender, true);
        for (auto [dx, dy] : {std::pair{-44.0, 12.0}, std::pair{-30.0, -14.0}, std::pair{46.0, 10.0},
                              std::pair{30.0, -12.0}, std::pair{-52.0, -6.0}, std::pair{54.0, -8.0}}) {
            cairo_arc(cr, x + dx, y + dy, 4.5, 0, 2 * M_PI);
            paintFlat(cr, pal::white);
        }
        break;
    case 3:
        bowShape(cr, x, y, 1.05, pal::mint, false);
        pearl(cr, x, y, 15);
        break;
    case 4:
        bowShape(cr, x, y, 1.0, pal::gold, true);
        for (int side : {-1, 1}) {
            cairo_move_to(cr, x + side * 22, y + 18);
            cairo_line_to(cr, x + side * 52, y - 12);
            strokeLine(cr, alpha(pal::white, 0.6), 4);
        }
        break;
    default: // a double bow, rose over blush, with a heart knot
        bowShape(cr, x, y, 1.15, hex("#E2456E"), true);
        // The smaller bow sits on the knot of the larger one, and the heart then covers both
        // knots.
        bowShape(cr, x, y + 2, 0.7, hex("#FFB3CF"), false);
        heartPath(cr, x, y, 26, true);
        paint(cr, hex("#E2456E"), 2);
        break;
    }
}

// --- The big finger of the nail art ---

void finger(Pic& p) {
    sceneFrame(p);
    cairo_t* cr = p.cr;
    const double x = kNailX, r = 200, tipY = kNailY;
    cairo_new_path(cr);
    // The sides start at y -40, below zero, so the closing line across the base is drawn lower
    // than the finger's visible part.
    cairo_move_to(cr, x - 208, -40);
    cairo_line_to(cr, x - r, tipY);
    // With y up, the negative direction from pi to 0 passes over the top, putting the fingertip at
    // y 992. cairo_arc would go underneath and cut into the finger.
    cairo_arc_negative(cr, x, tipY, r, M_PI, 0);
    cairo_line_to(cr, x + 208, -40);
    cairo_close_path(cr);
    // The gradient runs across the finger, darker at both sides and lightest just left of the
    // middle, so the flat fill looks round.
    cairo_pattern_t* g = cairo_pattern_create_linear(x - r, 0, x + r, 0);
    const Rgba lo = darker(kSkin, 0.9), hi = lighter(kSkin, 0.15);
    cairo_pattern_add_color_stop_rgb(g, 0, lo.r, lo.g, lo.b);
    cairo_pattern_add_color_stop_rgb(g, 0.45, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColor(cr, darker(kSkin, 0.68));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The nail bed and its cuticle fold (the nail pictures lie in the hole over it).
    cairo_save(cr);
    // nailBed and the fold are given in nail units, so the origin moves to the nail's centre for
    // them only.
    cairo_translate(cr, kNailX, kNailY);
    nailBed(cr);
    // The fold follows the cuticle 18 to 19 units outside the nail outline, clear of the nail
    // pictures' own 2-unit overhang.
    cairo_move_to(cr, -136, -150);
    cairo_curve_to(cr, -136, -200, -80, -224, 0, -224);
    cairo_curve_to(cr, 80, -224, 136, -200, 136, -150);
    strokeLine(cr, alpha(darker(kSkin, 0.7), 0.7), 4);
    cairo_restore(cr);
    // Knuckle creases.
    for (double y : {330.0, 110.0}) {
        for (int k = 0; k < 2; ++k) {
            // The second crease is 16 units higher and 10 shorter at each end. Both are collected
            // in one path and stroked once.
            cairo_move_to(cr, x - 70 + k * 10, y + k * 16);
            cairo_curve_to(cr, x - 30, y - 12 + k * 16, x + 30, y - 12 + k * 16, x + 70 - k * 10, y + k * 16);
        }
        strokeLine(cr, alpha(darker(kSkin, 0.72), 0.6), 3.5);
    }
    gloss(cr, x - 110, 600, 26, 120, 0.18);
}

// --- The hand, back up, fingers spread; its fingertips hold the five small nails ---

struct Finger {
    // x and y are the nail's centre in scene units, and a positive turn leans the finger to the
    // right. radius is half the finger's width; length runs from the centre of the rounded tip
    // down to the base.
    double x, y, turnDeg, radius, length;
};
// Nail centres and turns as the hand scene places the nails, left (little finger) to right (thumb).
const Finger kFingers[] = {{83.7, 708.91, -24.28, 24, 200},
                           {220.89, 823.17, -3.95, 27, 270},
                           {318.27, 876.13, 0, 28, 310},
                           {468.33, 843, 12.05, 27, 285},
                           {546.67, 597.68, 30.95, 32, 250}};
// Has to match the scale at which the scene shows the nails on the hand, or the beds no longer lie
// under them.
constexpr double kNailScale = 0.12;

// Moves into a finger's frame: origin at the nail centre, y along the finger towards its tip.
void fingerFrame(cairo_t* cr, const Finger& f) {
    // Moving before turning makes the finger rotate about its nail. The caller saves and restores
    // the state.
    cairo_translate(cr, f.x, f.y);
    cairo_rotate(cr, -f.turnDeg * M_PI / 180);
}

void fingerPath(cairo_t* cr, const Finger& f) {
    cairo_save(cr);
    fingerFrame(cr, f);
    // Places the top of every fingertip at 26, whatever its radius. At hand scale the round nail
    // ends at about 20 and the stiletto at about 27.
    const double tip = 26 - f.radius; // the fingertip just above the nail's free edge
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -f.radius, tip - f.length);
    cairo_line_to(cr, -f.radius, tip);
    cairo_arc_negative(cr, 0, tip, f.radius, M_PI, 0);
    // The base is 6 per cent wider on the right side, so the finger isn't a plain tube.
    cairo_line_to(cr, f.radius * 1.06, tip - f.length);
    cairo_close_path(cr);
    // The points added above keep their turned positions after the restore, so the fingers can
    // collect in one path.
    cairo_restore(cr);
}

void backOfHandPath(cairo_t* cr) {
    cairo_new_sub_path(cr);
    // The outline goes up the left side, over the top and down the right, as fingerPath does.
    // Under cairo's default winding rule overlaps then add up; a part traced the other way would
    // leave a hole where it crosses another. The finger bases end inside this shape.
    cairo_move_to(cr, 196, -50);
    cairo_line_to(cr, 200, 120);
    cairo_curve_to(cr, 196, 230, 160, 330, 148, 430);
    cairo_curve_to(cr, 142, 480, 140, 520, 150, 548);
    cairo_curve_to(cr, 190, 590, 250, 600, 320, 606);
    cairo_curve_to(cr, 390, 606, 440, 596, 452, 560);
    cairo_curve_to(cr, 458, 520, 452, 470, 440, 440);
    cairo_curve_to(cr, 430, 380, 440, 330, 436, 260);
    cairo_curve_to(cr, 432, 200, 428, 150, 430, 120);
    cairo_line_to(cr, 434, -50);
    cairo_close_path(cr);
}

void hand(Pic& p) {
    sceneFrame(p);
    cairo_t* cr = p.cr;
    // One outline around hand and fingers: stroke every part wide, then fill every part.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Finger& f : kFingers)
            fingerPath(cr, f);
        backOfHandPath(cr);
        // The fill in the second pass covers the inner 3 units of the 6-unit stroke and the lines
        // where parts cross, leaving a single 3-unit outline. Finishing one part at a time would
        // leave lines across the knuckles.
        if (pass == 0) {
            setColor(cr, darker(kSkin, 0.68));
            cairo_set_line_width(cr, 6);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
        } else {
            paintFlat(cr, kSkin);
        }
    }
    const Rgba crease = alpha(darker(kSkin, 0.72), 0.6);
    for (const Finger& f : kFingers) {
        cairo_save(cr);
        fingerFrame(cr, f);
        // Joint creases half way down, and the nail bed under the nail picture.
        const double y = 26 - f.radius - f.length * 0.45;
        cairo_move_to(cr, -f.radius * 0.5, y);
        cairo_curve_to(cr, -f.radius * 0.2, y - 5, f.radius * 0.2, y - 5, f.radius * 0.5, y);
        cairo_move_to(cr, -f.radius * 0.35, y - 8);
        cairo_curve_to(cr, -f.radius * 0.1, y - 12, f.radius * 0.1, y - 12, f.radius * 0.35, y - 8);
        strokeLine(cr, crease, 2.5);
        // Scaling waits until the creases are stroked, because their widths are in scene units and
        // nailBed's numbers are in nail units.
        cairo_scale(cr, kNailScale, kNailScale);
        nailBed(cr);
        cairo_restore(cr);
        gloss(cr, f.x - 8, f.y - 60, 5, 22, 0.2);
    }
    // Knuckle dimples along the back of the hand.
    for (auto [x, y] : {std::pair{182.0, 520.0}, std::pair{244.0, 560.0}, std::pair{320.0, 572.0},
                        std::pair{404.0, 562.0}}) {
        cairo_move_to(cr, x - 12, y);
        cairo_curve_to(cr, x - 4, y - 6, x + 4, y - 6, x + 12, y);
        strokeLine(cr, crease, 2.5);
    }
}

// --- Hand accessories, drawn where the scene places them ---

void ring(Pic& p) {
    sceneFrame(p);
    cairo_t* cr = p.cr;
    const int item = p.p.integer("item", 1);
    // The ring goes on the middle finger, the one with no turn, so it can be drawn without
    // fingerFrame. At y 638 it sits just above the back of the hand, whose top is near 606.
    const Finger& f = kFingers[2];
    const double x = f.x, y = 638;
    // Items 2 and 5 are silver, item 3 rose-coloured, and the others gold.
    const Rgba metal = item == 2 || item == 5 ? pal::silver : item == 3 ? hex("#F0B8A0") : pal::gold;
    auto band = [&] {
        cairo_new_path(cr);
        // Within the finger's width, so it sits on the finger rather than across to the next.
        cairo_move_to(cr, x - f.radius + 3, y + 4);
        cairo_curve_to(cr, x - 12, y - 6, x + 12, y - 6, x + f.radius - 3, y + 4);
    };
    // Each stroke uses up the path, so band() runs before every pass. 12 units of metal over 17 of
    // the darker shade leave a 2.5-unit edge.
    band();
    strokeLine(cr, darker(metal, 0.6), 17);
    band();
    strokeLine(cr, metal, 12);
    band();
    cairo_save(cr);
    cairo_translate(cr, 0, 3);
    strokeLine(cr, alpha(pal::white, 0.55), 3);
    cairo_restore(cr);
    const double gy = y + 2;
    switch (item) {
    case 1:
        heartPath(cr, x, gy, 40, true);
        paintGradient(cr, hex("#FFB3CF"), hex("#E2456E"), gy + 18, gy - 18, 2.5);
        gloss(cr, x - 8, gy + 6, 5, 3, 0.8);
        break;
    case 2:
        facetedGem(cr, x, gy, 19, hex("#D6F0FF"));
        break;
    case 3:
        roundedRect(cr, x - 16, gy - 13, 32, 26, 5);
        // y is up, so the lighter colour at gy + 13 is the stone's top edge.
        paintGradient(cr, hex("#C8F5E4"), hex("#5FC9A2"), gy + 13, gy - 13, 2.5);
        roundedRect(cr, x - 8, gy - 6, 16, 12, 3);
        strokeLine(cr, alpha(pal::white, 0.6), 2);
        break;
    case 4:
        flowerPath(cr, x, gy, 20, 5, 18);
        paint(cr, pal::lavender, 2.5);
        pearl(cr, x, gy, 7);
        break;
    default:
        starPath(cr, x, gy, 22, 10, 5);
        paintGradient(cr, hex("#FFE58A"), hex("#E0A21E"), gy + 22, gy - 22, 2.5);
        break;
    }
}

void bracelet(Pic& p) {
    sceneFrame(p);
    cairo_t* cr = p.cr;
    const int item = p.p.integer("item", 1);
    const double x0 = 194, x1 = 438, yc = 172;
    // Maps t from 0 to 1 onto a curve across the wrist. Both ends are at y 178 and the middle
    // hangs to 162, which suggests a band going round. x runs from 194 to 438, just past the
    // hand's edges, so the ends seem to wrap behind.
    auto at = [&](double t) { return std::pair{x0 + (x1 - x0) * t, yc + 6 - 16 * std::sin(M_PI * t)}; };
    auto arc = [&] {
        cairo_new_path(cr);
        // Approximates the curve with 40 short segments. The path was just cleared, so the first
        // cairo_line_to only sets the start.
        for (int i = 0; i <= 40; ++i) {
            const auto [x, y] = at(i / 40.0);
            cairo_line_to(cr, x, y);
        }
    };
    switch (item) {
    case 1: // a pearl strand
        for (int i = 0; i <= 11; ++i) {
            const auto [x, y] = at(i / 11.0);
            pearl(cr, x, y, 12);
        }
        break;
    case 2: { // a gold bangle with heart charms
        arc();
        strokeLine(cr, darker(pal::gold, 0.6), 20);
        arc();
        strokeLine(cr, pal::gold, 14);
        arc();
        strokeLine(cr, alpha(pal::white, 0.5), 3);
        for (double t : {0.3, 0.5, 0.7}) {
            const auto [x, y] = at(t);
            // A short link joins each charm to the bangle. For t = 0.5 the band is at y 162, the
            // link runs from 156 to 146 and the heart is centred at 134.
            cairo_move_to(cr, x, y - 6);
            cairo_line_to(cr, x, y - 16);
            strokeLine(cr, darker(pal::gold, 0.7), 3);
            heartPath(cr, x, y - 28, 26, true);
            paint(cr, pal::rose, 2);
        }
        break;
    }
    case 3: // pink beads between small white ones
        // The thread goes first so the beads cover it. An even number of steps makes both ends
        // large pink beads.
        arc();
        strokeLine(cr, hex("#D98FA5"), 3);
        for (int i = 0; i <= 16; ++i) {
            const auto [x, y] = at(i / 16.0);
            cairo_arc(cr, x, y, i % 2 ? 7 : 12, 0, 2 * M_PI);
            paint(cr, i % 2 ? pal::white : hex("#F48FB1"), 2);
            if (i % 2 == 0) gloss(cr, x - 3, y + 4, 4, 2.5, 0.6);
        }
        break;
    case 4: { // a silver chain with a star charm
        for (int i = 0; i < 16; ++i) {
            // Links sit at the middle of 16 equal steps, about 15 units apart, and alternate
            // between lying and standing so that neighbours just meet.
            const auto [x, y] = at((i + 0.5) / 16.0);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, i % 2 ? 0 : M_PI / 2);
            ellipsePath(cr, 0, 0, 10, 6);
            cairo_restore(cr);
            strokeLine(cr, darker(pal::silver, 0.7), 4);
        }
        const auto [x, y] = at(0.5);
        starPath(cr, x, y - 30, 20, 9, 5);
        // The star's centre is y - 30 and its size 20, which is where the limits y - 10 and y - 50
        // come from.
        paintGradient(cr, hex("#FFE58A"), hex("#E0A21E"), y - 10, y - 50, 2.5);
        break;
    }
    default: // a row of sky-blue stones in silver
        arc();
        strokeLine(cr, darker(pal::silver, 0.65), 18);
        arc();
        strokeLine(cr, pal::silver, 12);
        // Thirteen stones about 20 units apart and 17 across, so a little silver shows between
        // neighbours.
        for (int i = 0; i <= 12; ++i) {
            const auto [x, y] = at(i / 12.0);
            facetedGem(cr, x, y, 8.5, hex("#7CC4EC"));
        }
        break;
    }
}

// A die-cut sticker: the motif with a thick white border and a soft shadow.
void sticker(Pic& p) {
    sceneFrame(p);
    cairo_t* cr = p.cr;
    const int item = p.p.integer("item", 1);
    const double x = 320, y = 425;
    // Rebuilds the outline for each of three uses: shadow, white border and coloured artwork. It
    // clears the path first and adds its points under the transform in force at the call.
    auto motif = [&] {
        cairo_new_path(cr);
        switch (item) {
        case 1:
            heartPath(cr, x, y, 92, true);
            break;
        case 2: // butterfly wings
            for (int side : {-1, 1}) {
                ellipsePath(cr, x + side * 26, y + 14, 28, 34);
                ellipsePath(cr, x + side * 22, y - 24, 20, 22);
            }
            break;
        case 3:
            starPath(cr, x, y, 50, 22, 5);
            break;
        case 4:
            flowerPath(cr, x, y, 40, 6);
            break;
        default: // a little crown
            cairo_move_to(cr, x - 44, y - 26);
            cairo_line_to(cr, x - 50, y + 28);
            cairo_line_to(cr, x - 24, y + 6);
            cairo_line_to(cr, x, y + 36);
            cairo_line_to(cr, x + 24, y + 6);
            cairo_line_to(cr, x + 50, y + 28);
            cairo_line_to(cr, x + 44, y - 26);
            cairo_close_path(cr);
            break;
        }
    };
    const Rgba colours[] = {hex("#F06292"), pal::lavender, pal::gold, pal::mint, hex("#7CC4EC")};
    // An item outside 1 to 5 still gets the crown, so the index is clamped to stay inside the
    // array: 9 takes the fifth colour and 0 the first.
    const Rgba c = colours[std::clamp(item, 1, 5) - 1];
    cairo_save(cr);
    // The shift comes before motif(), so the shadow's points move 2 right and 3 down. It is a
    // little wider than the border.
    cairo_translate(cr, 2, -3);
    motif();
    setColor(cr, {0.3, 0.2, 0.3, 0.18});
    cairo_set_line_width(cr, 16);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Stroke and fill overlap, which doubles the translucent grey inside the outline. The white
    // border drawn next hides that zone, so only an even outer rim shows.
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    motif();
    setColor(cr, pal::white);
    // Half of the 14 units falls outside the motif, so the visible border is 7 wide, less the
    // motif's own thin outline.
    cairo_set_line_width(cr, 14);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    motif();
    paint(cr, c, 2.5);
    switch (item) {
    case 2:
        roundedRect(cr, x - 5, y - 36, 10, 70, 5);
        paint(cr, hex("#6A2C91"), 1.5);
        for (int side : {-1, 1}) {
            cairo_arc(cr, x + side * 26, y + 14, 9, 0, 2 * M_PI);
            paintFlat(cr, alpha(pal::white, 0.7));
        }
        break;
    case 4:
        cairo_arc(cr, x, y, 14, 0, 2 * M_PI);
        paint(cr, pal::gold, 2);
        break;
    case 5:
        for (double dx : {-50.0, 0.0, 50.0}) {
            // The beads sit 4 units above the crown's points, which are at 36 in the middle and 28
            // at the sides.
            cairo_arc(cr, x + dx, y + (dx == 0 ? 40 : 32), 7, 0, 2 * M_PI);
            paint(cr, pal::blush, 1.5);
        }
        break;
    default:
        break;
    }
    gloss(cr, x - 16, y + 14, 14, 7, 0.5);
}

// --- Buttons: the shared glossy button with a pictogram of the tool ---

void pictogram(cairo_t* cr, const std::string& kind, double cx, double cy, double s, Rgba accent) {
    // One hundredth of the icon's size; multiplying every measure by it lets the icon scale with
    // its button. Unlike the scene drawings, y points down here.
    const double u = s / 100;
    // This local ink is white and separate from pal::ink, which paints the cap of the polish
    // bottle.
    const Rgba ink = pal::white;
    if (kind == "polish") {
        roundedRect(cr, cx - 10 * u, cy - 48 * u, 20 * u, 30 * u, 5 * u);
        paint(cr, pal::ink, 2);
        roundedRect(cr, cx - 30 * u, cy - 20 * u, 60 * u, 66 * u, 16 * u);
        paint(cr, ink, 2);
        roundedRect(cr, cx - 22 * u, cy - 4 * u, 44 * u, 42 * u, 11 * u);
        paintFlat(cr, accent);
        gloss(cr, cx - 10 * u, cy + 8 * u, 5 * u, 12 * u, 0.6);
    } else if (kind == "glitter") {
        starPath(cr, cx - 8 * u, cy + 6 * u, 34 * u, 9 * u, 4);
        paintFlat(cr, ink);
        starPath(cr, cx + 28 * u, cy - 26 * u, 16 * u, 4 * u, 4);
        paintFlat(cr, ink);
        starPath(cr, cx + 26 * u, cy + 30 * u, 10 * u, 3 * u, 4);
        paintFlat(cr, ink);
        cairo_arc(cr, cx - 34 * u, cy - 30 * u, 5 * u, 0, 2 * M_PI);
        paintFlat(cr, ink);
    } else if (kind == "finger") {
        // A fingertip pointing up with a painted nail.
        cairo_move_to(cr, cx - 24 * u, cy + 50 * u);
        cairo_line_to(cr, cx - 24 * u, cy - 18 * u);
        // With y down, the ordinary arc direction from pi to 2 pi passes over the top, so this tip
        // needs cairo_arc where the scene fingers use cairo_arc_negative.
        cairo_arc(cr, cx, cy - 18 * u, 24 * u, M_PI, 2 * M_PI);
        cairo_line_to(cr, cx + 24 * u, cy + 50 * u);
        cairo_close_path(cr);
        paintFlat(cr, ink);
        cairo_save(cr);
        cairo_translate(cr, cx, cy - 14 * u);
        // The negative y scale turns the y-up nail outline over so that its free edge points to
        // the top of the button. At 0.13 the nail is about 31 units wide on a 48-unit finger.
        cairo_scale(cr, 0.13 * u, -0.13 * u);
        nailPath(cr, 1);
        cairo_restore(cr);
        paintFlat(cr, accent);
        gloss(cr, cx - 6 * u, cy - 24 * u, 3 * u, 8 * u, 0.7);
    } else if (kind == "pattern") {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 0.2 * u, -0.2 * u);
        nailPath(cr, 1);
        paintFlat(cr, ink);
        if (kind == "pattern") {
            cairo_save(cr);
            nailPath(cr, 1);
            cairo_clip(cr);
            // Six slanted stripes gather in one path and are stroked together. The pen is in nail
            // units, so 30 becomes 6 icon units at the scale of 0.2.
            for (double x = -300; x < 200; x += 90) {
                cairo_move_to(cr, x, -240);
                cairo_line_to(cr, x + 200, 240);
            }
            strokeLine(cr, accent, 30);
            cairo_restore(cr);
        }
        cairo_restore(cr);
    } else if (kind == "diamond") {
        gemPath(cr, cx, cy + 4 * u, 42 * u);
        paintFlat(cr, ink);
        cairo_move_to(cr, cx - 42 * u, cy - 6.5 * u);
        cairo_line_to(cr, cx + 42 * u, cy - 6.5 * u);
        cairo_move_to(cr, cx - 18 * u, cy - 6.5 * u);
        cairo_line_to(cr, cx, cy + 46 * u);
        cairo_line_to(cr, cx + 18 * u, cy - 6.5 * u);
        strokeLine(cr, accent, 3.5 * u);
    } else if (kind == "bow") {
        // Both loops go into one path and are filled together; the knot then covers the point
        // where they meet.
        for (int side : {-1, 1}) {
            cairo_move_to(cr, cx, cy);
            cairo_curve_to(cr, cx + side * 14 * u, cy - 34 * u, cx + side * 50 * u, cy - 32 * u,
                           cx + side * 48 * u, cy);
            cairo_curve_to(cr, cx + side * 50 * u, cy + 32 * u, cx + side * 14 * u, cy + 34 * u, cx, cy);
            cairo_close_path(cr);
        }
        paintFlat(cr, ink);
        ellipsePath(cr, cx, cy, 11 * u, 14 * u);
        paint(cr, accent, 2);
    } else if (kind == "shape") {
        // Round, stiletto and square, with the middle one raised. Nails about 29 units wide at
        // steps of 32 leave a narrow gap between them.
        const int shapes[] = {1, 4, 2};
        for (int i = 0; i < 3; ++i) {
            cairo_save(cr);
            cairo_translate(cr, cx + (i - 1) * 32 * u, cy + (i == 1 ? -4 : 4) * u);
            cairo_scale(cr, 0.12 * u, -0.12 * u);
            nailPath(cr, shapes[i]);
            paintFlat(cr, ink);
            cairo_restore(cr);
        }
    } else if (kind == "ring") {
        cairo_arc(cr, cx, cy + 12 * u, 30 * u, 0, 2 * M_PI);
        strokeLine(cr, ink, 11 * u);
        gemPath(cr, cx, cy - 28 * u, 18 * u);
        paint(cr, accent, 2);
    } else if (kind == "bracelet") {
        for (int i = 0; i < 12; ++i) {
            // Beads stand 30 degrees apart on an ellipse; even ones are large and white, odd ones
            // small and in the accent colour.
            const double a = i * M_PI / 6;
            cairo_arc(cr, cx + 34 * u * std::cos(a), cy + 30 * u * std::sin(a), (i % 2 ? 7 : 10) * u, 0,
                      2 * M_PI);
            paintFlat(cr, i % 2 ? accent : ink);
        }
    } else if (kind == "sticker") {
        heartPath(cr, cx, cy, 84 * u);
        paintFlat(cr, ink);
        cairo_move_to(cr, cx + 6 * u, cy - 30 * u);
        cairo_line_to(cr, cx + 34 * u, cy - 30 * u);
        cairo_line_to(cr, cx + 34 * u, cy - 4 * u);
        cairo_close_path(cr);
        paint(cr, accent, 2);
    } else {
        // An unknown tool name fails here, after the button's background has already been painted.
        throw std::runtime_error("no pictogram called " + kind);
    }
}

void toolButton(Pic& p) {
    // Runs the shared button recipe on the same picture first, so the pictogram lands on top of
    // it. The lookup happens when a button is drawn, not at start-up, so it doesn't depend on
    // which recipe table is set up first.
    recipeTable().at("button")(p);
    // The shorter side decides the size, so the icon fits buttons of any proportion: 200 x 160
    // gives 89.6.
    const double s = std::min(p.w, p.h) * 0.56;
    pictogram(p.cr, p.p.str("tool"), p.w / 2.0, p.h / 2.0, s, p.p.color("accent", pal::rose));
}

// Only complete pictures are listed. Helpers such as nailPath and nailBed expect their caller to
// have set the frame, so they can't serve as recipes.
const Recipes kNails{
    {"nail.base", nailBase},     {"nail.mask", nailMask},       {"nail.shine", nailShine},
    {"nail.colour", nailColour}, {"nail.glitter", nailGlitter}, {"nail.pattern", nailPattern},
    {"nail.gems", nailGems},     {"nail.bow", nailBow},         {"nail.finger", finger},
    {"nail.hand", hand},         {"nail.ring", ring},           {"nail.bracelet", bracelet},
    {"nail.sticker", sticker},   {"nail.button", toolButton},
};

} // namespace
} // namespace ag
