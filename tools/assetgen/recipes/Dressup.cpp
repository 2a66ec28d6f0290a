// The dress-up bride: body, garments, hand, and the small face layer placed as the dress-up and
// photo shoot place it: a face-layer point p lands at (315, 898) + 0.33 x (p - (320, 568)).
// All garments are drawn in canvas coordinates (y up) through sceneFrame.

#include "Bride.h"
#include "Items.h"
#include "Recipes.h"

#include <cmath>
#include <stdexcept>

namespace ag {
namespace {

using bride::Look;

// Indexed by item number, 1 to 5. Slot 0 only keeps the index equal to the number, since garment
// draws no dress for item 0.
const Rgba kDress[6] = {pal::white,     hex("#FFFFFF"), hex("#FFF4E0"),
                        hex("#FDFBFF"), hex("#FAD4E4"), hex("#DCCBF5")};
// Runs in step with kDress and also serves the separate tops and skirts, so a change here
// recolours those too.
const Rgba kTrim[6] = {pal::blush, pal::blush, pal::gold, hex("#D9D4E8"), pal::rose, hex("#9E7FD8")};

// Sets colour, width, cap and join each time, so the result does not depend on what was drawn
// before. It uses up the path, and the round caps add half the width beyond each end.
void stroked(cairo_t* cr, Rgba c, double w) {
    setColor(cr, c);
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Strokes the same line twice: first darker and 5 wider, then in skin colour on top. For a width
// of 20 that leaves an outline of 2.5 on each side. The path must be empty on entry, since the
// whole current path is copied.
void limb(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts, double w, Rgba skin) {
    bool first = true;
    for (auto [x, y] : pts) {
        if (first)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
        first = false;
    }
    // The first stroke consumes the path, so a copy is kept for the second one. The copy belongs
    // to this function and has to be destroyed here.
    cairo_path_t* path = cairo_copy_path(cr);
    stroked(cr, darker(skin, 0.7), w + 5);
    cairo_append_path(cr, path);
    stroked(cr, skin, w);
    cairo_path_destroy(path);
}

// Paints from back to front: legs, arms, neck, torso, slip. Limbs and neck run on under the torso,
// which hides their upper ends. Changing the order would bring those ends into view.
void body(cairo_t* cr, const Look& l) {
    const Rgba skin = l.skin;
    // Legs and feet.
    for (double x : {308.0, 346.0}) {
        limb(cr, {{x, 640}, {x - 2, 420}, {x, 190}}, 20, skin);
        // Centred 4 to the right of the leg, and shoes() uses the resulting centres, 312 and 350.
        // Move legs and shoes together.
        ellipsePath(cr, x + 4, 180, 17, 10);
        paint(cr, skin, 3);
    }
    // Arms: the right one (on the left) bends to hold a bouquet at (178, 597).
    limb(cr, {{252, 838}, {214, 735}, {180, 606}}, 19, skin);
    limb(cr, {{380, 838}, {410, 732}, {404, 626}}, 19, skin);
    // Only this arm gets its hand here. The other arm ends at (180, 606), where finger() supplies
    // the hand as a separate piece, so that the bouquet can go between the two.
    ellipsePath(cr, 404, 612, 13, 16);
    paint(cr, skin, 3);
    // Neck and torso.
    cairo_rectangle(cr, 301, 835, 22, 52);
    paint(cr, skin, 3);
    cairo_move_to(cr, 300, 868);
    cairo_curve_to(cr, 280, 858, 250, 856, 244, 836);
    cairo_line_to(cr, 282, 700);
    cairo_curve_to(cr, 262, 670, 266, 640, 272, 630);
    cairo_line_to(cr, 358, 630);
    cairo_curve_to(cr, 364, 640, 368, 670, 348, 700);
    cairo_line_to(cr, 386, 836);
    cairo_curve_to(cr, 380, 856, 346, 858, 326, 868);
    cairo_close_path(cr);
    paint(cr, skin, 3);
    // A plain cream slip: the bride is never bare under the garments.
    // Wide enough at the hips to cover the torso's own outline there.
    cairo_move_to(cr, 262, 800);
    cairo_curve_to(cr, 290, 815, 340, 815, 368, 800);
    cairo_line_to(cr, 354, 712);
    cairo_curve_to(cr, 372, 680, 374, 650, 372, 620);
    cairo_line_to(cr, 392, 420);
    cairo_curve_to(cr, 340, 405, 290, 405, 240, 420);
    cairo_line_to(cr, 258, 620);
    cairo_curve_to(cr, 256, 650, 258, 680, 276, 712);
    cairo_close_path(cr);
    paint(cr, pal::cream, 3);
}

// Has to be painted after the bouquet, because the rolls lie over the handle. They span x 164 to
// 192 and the handle 168 to 188, so they stick out by 4 on both sides and seem to wrap it.
void finger(cairo_t* cr, const Look& l) {
    // A closed hand around the bouquet handle: four finger rolls and a thumb.
    for (int i = 0; i < 4; ++i) {
        // Rolls 12 high on a step of 9: each one overlaps the roll below it by 3, so no handle
        // shows between them.
        roundedRect(cr, 164, 576 + i * 9, 28, 12, 6);
        paint(cr, l.skin, 2.5);
    }
    ellipsePath(cr, 194, 604, 8, 11);
    paint(cr, l.skin, 2.5);
}

// Goes down the left side, along the hem to the right, and up again to the waist. It clears the
// current path first, so two skirts cannot be joined in one path. At least one scallop is needed
// for the step. hemY is the smaller value, as y points up.
void skirtPath(cairo_t* cr, double waistY, double hemY, double waistHalf, double hemHalf, double cx,
               int scallops) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - waistHalf, waistY);
    cairo_curve_to(cr, cx - waistHalf - 20, waistY - 80, cx - hemHalf, hemY + 120, cx - hemHalf, hemY);
    const double step = 2 * hemHalf / scallops;
    for (int i = 0; i < scallops; ++i) {
        const double x0 = cx - hemHalf + i * step;
        // The scallops meet at hemY and hang about 10.5 below it, three quarters of the 14. With
        // hemHalf 150 and 8 scallops each is 37.5 wide, and the last one ends exactly at cx +
        // hemHalf.
        cairo_curve_to(cr, x0 + step * 0.2, hemY - 14, x0 + step * 0.8, hemY - 14, x0 + step, hemY);
    }
    cairo_curve_to(cr, cx + hemHalf, hemY + 120, cx + waistHalf + 20, waistY - 80, cx + waistHalf, waistY);
    cairo_close_path(cr);
}

// Only the top edge depends on the style. Each branch must run from left to right, because the
// shared lines continue from its right end to the waist at y 696. Styles 1 and 4 share the
// sweetheart edge, and 4 adds sleeves on top.
void bodice(cairo_t* cr, Rgba c, Rgba trim, int style) {
    cairo_new_path(cr);
    if (style == 3) { // off the shoulder
        cairo_move_to(cr, 236, 822);
        cairo_curve_to(cr, 280, 836, 350, 836, 394, 822);
    } else if (style == 2) { // halter
        cairo_move_to(cr, 270, 820);
        cairo_line_to(cr, 304, 872);
        cairo_line_to(cr, 320, 872);
        cairo_line_to(cr, 360, 820);
    } else { // sweetheart
        cairo_move_to(cr, 262, 814);
        cairo_curve_to(cr, 280, 830, 300, 826, 313, 808);
        cairo_curve_to(cr, 326, 826, 346, 830, 366, 814);
    }
    cairo_line_to(cr, 350, 696);
    cairo_curve_to(cr, 330, 688, 300, 688, 280, 696);
    cairo_close_path(cr);
    paint(cr, c, 3);
    if (style == 4) { // puff sleeves
        for (double x : {250.0, 378.0}) {
            ellipsePath(cr, x, 815, 24, 20);
            paint(cr, lighter(c, 0.3), 3);
        }
    }
    setColor(cr, alpha(trim, 0.9));
    cairo_set_line_width(cr, 8);
    // The trim runs along the waist at about y 700, where the skirts begin, and so covers the
    // join. That works only if the skirt is painted before the bodice.
    cairo_move_to(cr, 280, 700);
    cairo_curve_to(cr, 300, 692, 330, 692, 350, 700);
    cairo_stroke(cr);
}

// Item is 1 to 5 and indexes the tables directly. The skirt comes first, then the bodice over its
// waist, then the decoration over both.
void dress(cairo_t* cr, int item) {
    const Rgba c = kDress[item], t = kTrim[item];
    const double hemHalf[6] = {0, 150, 165, 120, 165, 150};
    if (item == 3) { // fitted, flaring at the knee
        cairo_new_path(cr);
        cairo_move_to(cr, 282, 700);
        cairo_curve_to(cr, 270, 600, 300, 480, 290, 430);
        cairo_curve_to(cr, 250, 380, 200, 350, 190, 332);
        cairo_line_to(cr, 440, 332);
        cairo_curve_to(cr, 430, 350, 380, 380, 340, 430);
        cairo_curve_to(cr, 330, 480, 360, 600, 348, 700);
        cairo_close_path(cr);
        paint(cr, c, 3);
    } else {
        // A half width of 34 around 315 gives a waist from 281 to 349, which fits the bodice's
        // lower edge from 280 to 350.
        skirtPath(cr, 700, 336, 34, hemHalf[item], 315, item == 2 ? 6 : 8);
        paintGradient(cr, c, darker(c, 0.93), 700, 336, 3);
    }
    // Translates the item into a bodice style: item 5 gets puff sleeves (4), item 4 bare shoulders
    // (3), and the others the sweetheart edge (1).
    bodice(cr, c, t, item == 5 ? 4 : (item == 4 ? 3 : 1));
    // Decoration that tells the five apart.
    Rng rng(static_cast<unsigned>(item * 17));
    if (item == 1) {
        for (int i = 0; i < 8; ++i) {
            flowerPath(cr, 190 + i * 36, 360 + (i % 2) * 10, 10, 5);
            paint(cr, pal::blush, 1.5);
        }
    } else if (item == 2) {
        for (int i = 0; i < 5; ++i) {
            cairo_move_to(cr, 160 + i * 75, 345);
            // The folds fan out: at the waist they are 12 apart, from x 290 to 338, and at the hem
            // 75 apart, from 160 to 460.
            cairo_curve_to(cr, 190 + i * 75, 420, 220 + i * 70, 500, 290 + i * 12, 690);
            stroked(cr, alpha(pal::gold, 0.8), 4);
        }
    } else if (item == 3) {
        for (int i = 0; i < 14; ++i) {
            // A slanting row across the waist: each pearl is 6.2 further right and 2.5 lower, and
            // every second one is raised by 6.
            cairo_arc(cr, 276 + i * 6.2, 700 - i * 2.5 + (i % 2) * 6, 4.5, 0, 2 * M_PI);
            paint(cr, pal::pearl, 1.5);
        }
    } else if (item == 4) {
        for (int i = 0; i < 3; ++i) {
            // Three veils with hems at 406, 476 and 546, each narrower than the one below. They
            // all start at the waist, so the white builds up towards it: above the top hem three
            // layers of 0.35 cover about 73 percent.
            skirtPath(cr, 700, 336 + 70 + i * 70, 34, 140 - i * 25, 315, 7);
            paintFlat(cr, alpha(pal::white, 0.35));
        }
    } else if (item == 5) {
        for (int i = 0; i < 40; ++i) {
            // The seed comes from the item number alone (85 here), so the stars do not depend on
            // anything else that was drawn.
            starPath(cr, rng.range(200, 430), rng.range(350, 680), 6, 2.4, 4);
            paintFlat(cr, alpha(pal::white, 0.95));
        }
    }
    gloss(cr, 290, 780, 10, 20, 0.35);
}

// The three tables are read with the same item, 1 to 5. Item 4 borrows the trim of slot 2, and the
// style numbers are those of bodice().
void upper(cairo_t* cr, int item) {
    const Rgba cs[6] = {pal::white,     hex("#FFFFFF"), hex("#FAD4E4"),
                        hex("#FFF4E0"), hex("#D6F2E6"), hex("#DCCBF5")};
    const int styles[6] = {1, 1, 2, 3, 4, 1};
    bodice(cr, cs[item], kTrim[item == 4 ? 2 : item], styles[item]);
    if (item == 5) {
        cairo_move_to(cr, 296, 770);
        cairo_line_to(cr, 313, 790);
        cairo_line_to(cr, 330, 770);
        cairo_line_to(cr, 313, 750);
        cairo_close_path(cr);
        paint(cr, pal::gold, 2);
    } else if (item == 1) {
        for (int i = 0; i < 5; ++i) {
            cairo_arc(cr, 290 + i * 11, 760 - (i % 2) * 8, 4, 0, 2 * M_PI);
            paint(cr, pal::pearl, 1.5);
        }
    }
}

void lower(cairo_t* cr, int item) {
    const Rgba cs[6] = {pal::white,     hex("#FFFFFF"), hex("#FDFBFF"),
                        hex("#FAD4E4"), hex("#D6F2E6"), hex("#FFF4E0")};
    // Since y points up, a larger hem value is a shorter skirt: item 3 ends at 400 and item 5
    // reaches down to 325.
    const double hem[6] = {0, 330, 330, 400, 340, 325};
    const double half[6] = {0, 150, 130, 130, 160, 145};
    skirtPath(cr, 700, hem[item], 36, half[item], 318, item == 3 ? 5 : 8);
    paintGradient(cr, cs[item], darker(cs[item], 0.93), 700, hem[item], 3);
    if (item == 1 || item == 4) {
        for (int i = 0; i < 2; ++i) {
            // Two see-through tiers over the skirt. For item 1 their hems lie at 410 and 500, with
            // half widths of 130 and 105.
            skirtPath(cr, 700, hem[item] + 80 + i * 90, 36, half[item] - 20 - i * 25, 318, 7);
            paint(cr, alpha(pal::white, 0.45), 1.5);
        }
    } else if (item == 3) {
        for (int i = 0; i < 6; ++i) {
            heartPath(cr, 240 + i * 30, 470 + (i % 2) * 30, 18, true);
            paintFlat(cr, alpha(pal::rose, 0.7));
        }
    } else if (item == 5) {
        cairo_move_to(cr, 200, 420);
        cairo_curve_to(cr, 280, 450, 360, 450, 436, 420);
        stroked(cr, pal::gold, 6);
    }
    // The waistband comes last and hides the skirt's top edge at y 700. It spans 282 to 354,
    // exactly the waist of 318 plus and minus 36, so its width depends on the skirtPath calls
    // above.
    cairo_rectangle(cr, 282, 690, 72, 16);
    paint(cr, kTrim[item], 2);
}

void backTrain(cairo_t* cr) {
    // The long back of outfit 2's skirt, seen from the front: it falls behind the legs to the
    // floor and spreads there, so the legs stand in front of cloth that reaches the ground rather
    // than of a hem hanging at the shins. Opaque satin: the meadow must not show through it.
    const Rgba satin = hex("#FDFBFF"), lining = hex("#E6DDF3");
    // The shadow goes first, so that the cloth covers all of it but the rim.
    ellipsePath(cr, 321, 148, 220, 15);
    paintFlat(cr, alpha(hex("#4A6B3A"), 0.16)); // its shadow on the floor
    cairo_new_path(cr);
    cairo_move_to(cr, 282, 700);
    cairo_curve_to(cr, 170, 620, 120, 420, 108, 250);
    cairo_curve_to(cr, 104, 200, 100, 170, 96, 150);
    cairo_curve_to(cr, 220, 132, 420, 132, 546, 150);
    cairo_curve_to(cr, 542, 170, 538, 200, 534, 250);
    cairo_curve_to(cr, 522, 420, 472, 620, 356, 700);
    cairo_close_path(cr);
    paintGradient(cr, satin, darker(satin, 0.94), 700, 140, 3);
    // Where it shows between the legs and below the front hem, the inside of the back is in
    // shade: that is what tells it lies behind her.
    cairo_new_path(cr);
    cairo_move_to(cr, 200, 340);
    cairo_curve_to(cr, 270, 360, 370, 360, 440, 340);
    cairo_curve_to(cr, 470, 260, 500, 190, 520, 150);
    cairo_curve_to(cr, 400, 138, 240, 138, 122, 150);
    cairo_curve_to(cr, 142, 190, 172, 260, 200, 340);
    cairo_close_path(cr);
    // Both ends have the same colour and differ only in alpha, so the shade starts invisibly at
    // its top edge and deepens towards the floor.
    paintGradient(cr, alpha(lining, 0.0), alpha(lining, 0.9), 345, 190, 0);
    // Soft folds down to the floor and a lace edge along the hem.
    for (double x : {150.0, 230.0, 412.0, 492.0}) {
        // Pulls each fold to 35 percent of its distance from the centre line at 321, so that the
        // folds gather at the waist: 150 at the floor becomes about 261 at the top.
        cairo_move_to(cr, 321 + (x - 321) * 0.35, 640);
        cairo_curve_to(cr, x - (x < 321 ? 10 : -10), 420, x, 260, x + (x < 321 ? -8 : 8), 150);
        stroked(cr, alpha(darker(satin, 0.82), 0.55), 2);
    }
    for (int i = 0; i < 15; ++i) {
        const double t = (i + 0.5) / 15, x = 106 + t * 430;
        // The sine imitates the sag of the hem curve: y is close to 150 at the sides and 136 in
        // the middle, where the hem itself lies at about 136.5. Reshaping the hem means adjusting
        // this too.
        const double y = 150 - 16 * std::sin(t * M_PI) + 2;
        cairo_arc(cr, x, y, 9, 0, 2 * M_PI);
        paint(cr, alpha(pal::white, 0.95), 1.5);
    }
    for (int i = 0; i < 12; ++i) {
        starPath(cr, 140 + i * 32, 290 + (i % 3) * 40, 6, 2.5, 4);
        paintFlat(cr, alpha(pal::gold, 0.8));
    }
}

// Works from back to front: handle, leaves, ring of flowers, centre flower, ribbon tails. Each row
// of colours holds a pair that alternates around the ring, and the first of the pair also colours
// the centre.
void bouquet(cairo_t* cr, int item) {
    const Rgba fl[6][2] = {{},
                           {pal::white, pal::blush},
                           {pal::rose, pal::blush},
                           {pal::lavender, pal::white},
                           {hex("#FFD36E"), pal::white},
                           {pal::sky, pal::white}};
    // Ribbon-wrapped handle in the hand, flowers cascading below it.
    roundedRect(cr, 168, 570, 20, 44, 6);
    paint(cr, item == 5 ? pal::sky : pal::blush, 2);
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        // Six leaves at steps of 60 degrees on an ellipse wider than the flower ring (46 by 38
        // against 30 by 28), so their tips show between the flowers.
        ellipsePath(cr, 176 + 46 * std::cos(a), 520 + 38 * std::sin(a), 22, 12);
        paint(cr, hex("#7CC99A"), 2);
    }
    const int n = item == 3 ? 5 : 7;
    for (int i = 0; i < n; ++i) {
        const double a = i * 2 * M_PI / n;
        const double x = 176 + 30 * std::cos(a), y = 528 + 28 * std::sin(a);
        if (item == 2)
            heartPath(cr, x, y, 34, true);
        else if (item == 4)
            starPath(cr, x, y, 20, 9, 5);
        else
            flowerPath(cr, x, y, 17, item == 3 ? 6 : 5, i * 20.0);
        paint(cr, fl[item][i % 2], 2);
    }
    flowerPath(cr, 176, 528, 19, 5);
    paint(cr, fl[item][0], 2);
    cairo_arc(cr, 176, 528, 6, 0, 2 * M_PI);
    paintFlat(cr, pal::gold);
    // Both tails start at the lower end of the handle, y 570, and share one stroke. Painted last,
    // they hang in front of the flowers.
    cairo_move_to(cr, 170, 570);
    cairo_curve_to(cr, 150, 520, 160, 480, 140, 440);
    cairo_move_to(cr, 184, 570);
    cairo_curve_to(cr, 200, 520, 196, 480, 214, 446);
    stroked(cr, item == 5 ? pal::sky : pal::blush, 5);
}

void shoes(cairo_t* cr, int item) {
    const Rgba cs[6] = {pal::white, pal::white, pal::blush, pal::gold, pal::lavender, pal::sky};
    // These are the foot centres from body(): the leg positions 308 and 346 plus 4.
    for (double x : {312.0, 350.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x - 16, 168);
        cairo_curve_to(cr, x - 18, 200, x + 22, 202, x + 26, 176);
        cairo_line_to(cr, x + 24, 160);
        cairo_line_to(cr, x - 14, 160);
        cairo_close_path(cr);
        paint(cr, cs[item], 3);
        // The heel reaches from 150 up to 166 and the sole lies at 160, so the two overlap and no
        // gap opens between them.
        roundedRect(cr, x - 16, 150, 6, 16, 2);
        paint(cr, darker(cs[item], 0.85), 2);
        if (item == 1 || item == 4) {
            flowerPath(cr, x + 8, 186, 8, 5);
            paint(cr, item == 1 ? pal::blush : pal::white, 1.5);
        } else if (item == 2) {
            heartPath(cr, x + 8, 184, 14, true);
            paintFlat(cr, pal::rose);
        } else if (item == 3) {
            starPath(cr, x + 8, 184, 8, 3.5, 5);
            paintFlat(cr, pal::white);
        } else {
            cairo_arc(cr, x + 8, 184, 5, 0, 2 * M_PI);
            paint(cr, pal::pearl, 1.5);
        }
    }
}

void corsage(cairo_t* cr, int item) {
    const Rgba cs[6] = {pal::white, pal::rose, pal::white, pal::lavender, pal::gold, pal::sky};
    for (double a : {2.2, 3.4}) {
        // Both angles, in radians, point to the left, so the leaves show on one side only. The
        // flower painted afterwards covers their inner ends.
        ellipsePath(cr, 350 + 22 * std::cos(a), 770 + 22 * std::sin(a), 14, 8);
        paint(cr, hex("#7CC99A"), 2);
    }
    flowerPath(cr, 350, 772, 16, 5, item * 12.0);
    paint(cr, cs[item], 2);
    cairo_arc(cr, 350, 772, 5, 0, 2 * M_PI);
    paintFlat(cr, pal::gold);
}

// The veil is painted for every item, and what sits on the hair comes after it: flowers for items
// 3 and 5, a pearl band for 4, each with an early return. Items 1 and 2 go on to the metal tiara.
void headpiece(cairo_t* cr, int item) {
    // Tiara at the hairline (about y 1018) and a short veil down both sides of the head.
    const Rgba veil[6] = {pal::white, pal::white, pal::blush, pal::white, pal::lavender, pal::cream};
    cairo_new_path(cr);
    cairo_move_to(cr, 262, 1010);
    cairo_curve_to(cr, 240, 980, 236, 920, 244, 884);
    cairo_line_to(cr, 264, 890);
    cairo_curve_to(cr, 262, 940, 270, 990, 282, 1012);
    cairo_close_path(cr);
    cairo_move_to(cr, 362, 1010);
    cairo_curve_to(cr, 384, 980, 388, 920, 380, 884);
    cairo_line_to(cr, 360, 890);
    cairo_curve_to(cr, 362, 940, 354, 990, 342, 1012);
    cairo_close_path(cr);
    paint(cr, alpha(veil[item], 0.75), 2);
    if (item == 3 || item == 5) {
        for (int i = 0; i < 5; ++i) {
            flowerPath(cr, 270 + i * 21, 1016 + (i % 2) * 4, 9, 5, i * 25.0);
            paint(cr, item == 3 ? pal::rose : pal::lavender, 1.5);
        }
        return;
    }
    if (item == 4) {
        cairo_move_to(cr, 266, 1012);
        cairo_curve_to(cr, 290, 1030, 334, 1030, 358, 1012);
        stroked(cr, pal::pearl, 7);
        return;
    }
    const Rgba metal = item == 2 ? pal::silver : pal::gold;
    cairo_new_path(cr);
    cairo_move_to(cr, 272, 1010);
    for (int i = 0; i <= 4; ++i) {
        // The middle peak is the tallest at 26, its neighbours rise 12 and the outer two 18.
        // Between the peaks the line drops back to y 1014, which makes the points.
        const double x = 272 + i * 20, h = i == 2 ? 26 : (i % 2 ? 12 : 18);
        cairo_line_to(cr, x, 1012 + h);
        if (i < 4) cairo_line_to(cr, x + 10, 1014);
    }
    cairo_line_to(cr, 352, 1010);
    cairo_close_path(cr);
    paint(cr, metal, 2);
    cairo_arc(cr, 312, 1026, 5, 0, 2 * M_PI);
    paintFlat(cr, item == 2 ? pal::rose : (item == 5 ? pal::sky : pal::blush));
}

// The small makeup face: whites, default irises and the head, mapped onto the body.
void smallFace(cairo_t* cr, const Look& l) {
    cairo_save(cr);
    // Cairo applies the last of these calls to a point first: shift by (-320, -568), then scale,
    // then move. The left eye centre (234, 738) lands at about (286.6, 954.1).
    cairo_translate(cr, 315, 898);
    cairo_scale(cr, 0.33, 0.33);
    cairo_translate(cr, -320, -568);
    bride::drawEyeWhites(cr);
    bride::drawIrises(cr, hex("#8A5A36"));
    // The face clears its eye openings: in a group of its own they show the eyes drawn below
    // instead of cutting through them.
    cairo_push_group(cr);
    // Back hair and neck have to be in the group before the face, so that its clearing step cuts
    // through them too. Otherwise the hair would fill the eye openings.
    bride::drawBackHair(cr, l);
    bride::drawNeck(cr, l, 470);
    bride::drawFace(cr, l);
    bride::drawFrontHair(cr, l);
    // Turns the group into the source, and the paint after it lays the finished head over the
    // eyes. Every push needs this matching pop.
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);
}

void garment(Pic& p) {
    sceneFrame(p);
    const int item = p.p.integer("item");
    const std::string kind = p.p.str("garment");
    // Item 0 means nothing is worn and leaves the picture empty. The train is exempt because
    // backTrain has no variants and ignores the number. This return comes before the names are
    // checked, so with item 0 an unknown name does not throw.
    if (item == 0 && kind != "train") return;
    if (kind == "dress")
        dress(p.cr, item);
    else if (kind == "upper")
        upper(p.cr, item);
    else if (kind == "lower")
        lower(p.cr, item);
    else if (kind == "train")
        backTrain(p.cr);
    else if (kind == "bouquet")
        bouquet(p.cr, item);
    else if (kind == "shoes")
        shoes(p.cr, item);
    else if (kind == "corsage")
        corsage(p.cr, item);
    else if (kind == "headpiece")
        headpiece(p.cr, item);
    else
        throw std::runtime_error("no garment called " + kind);
}

void figure(Pic& p) {
    // The whole bride for the selection and home screens: feet at the bottom centre.
    const double k = std::min(p.w / 380.0, p.h / 960.0);
    // k is the scale at which a 380 by 960 point area fits both ways. A 300 by 480 picture gives
    // min(0.79, 0.5) = 0.5, so the frame gets 2 points per pixel.
    sceneFrame(p, 315, 130, 1 / k, 0.5, 0); // the frame takes points per pixel
    const Look l = bride::look(p.p.integer("bride", 1));
    // One number picks the dress and its matching bouquet, shoes and headpiece. It goes straight
    // into their tables, so it has to be 1 to 5.
    const int d = p.p.integer("dress", 1);
    body(p.cr, l);
    // From here on the order matters: the bouquet lies over the dress, the headpiece over the
    // hair, and the fingers close over the handle at the very end.
    dress(p.cr, d);
    smallFace(p.cr, l);
    bouquet(p.cr, d);
    shoes(p.cr, d);
    if (p.p.integer("veil", 1)) headpiece(p.cr, d);
    finger(p.cr, l);
}

// Pairs each garment name with its drawing function and four numbers. Read as left, bottom, right
// and top, these roughly frame what the function draws, so check them when a shape grows. The
// train is not listed and is reached through the garment recipe.
const Items kGarments{
    {"dress", {dress, 150, 320, 480, 880}},          {"upper", {upper, 220, 680, 410, 880}},
    {"lower", {lower, 150, 310, 490, 720}},          {"bouquet", {bouquet, 110, 430, 240, 620}},
    {"shoes", {shoes, 275, 140, 395, 215}},          {"corsage", {corsage, 320, 740, 380, 800}},
    {"headpiece", {headpiece, 230, 870, 395, 1045}},
};

// Body and fingers are separate pictures so that a bouquet can be placed between them. Give both
// the same bride number, or the hand will not match the arm. Without a number both use bride 1.
const Recipes kDressup{
    {"dressup.body",
     [](Pic& p) {
         sceneFrame(p);
         body(p.cr, bride::look(p.p.integer("bride", 1)));
     }},
    {"dressup.finger",
     [](Pic& p) {
         sceneFrame(p);
         finger(p.cr, bride::look(p.p.integer("bride", 1)));
     }},
    {"garment", garment},
    {"bride.figure", figure},
};

} // namespace
} // namespace ag
