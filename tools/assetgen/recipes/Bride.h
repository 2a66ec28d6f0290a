#pragma once
// The bride, drawn once in the canvas coordinates of the spa and makeup scenes (points, y up):
// face area 185..435 x 540..950, eyes centred at (234, 738) and (386, 738), brows at y 790,
// lips at (309, 617). Every face part picture draws from these same shapes, so the parts line up
// wherever the scenes put them.

#include "Draw.h"

namespace ag::bride {

struct Look {
    int number = 1;
    Rgba skin, hair, iris, lips;
};

Look look(int number);

constexpr double kEyeL = 234, kEyeR = 386, kEyeY = 738, kEyeRw = 50, kEyeRh = 31;
constexpr double kBrowY = 790, kLipsX = 309, kLipsY = 617;

void facePath(cairo_t* cr);
void eyePath(cairo_t* cr, double cx, double grow = 0);
void drawBackHair(cairo_t* cr, const Look& l);
void drawFrontHair(cairo_t* cr, const Look& l);
void drawNeck(cairo_t* cr, const Look& l, double bottom);
void drawBust(cairo_t* cr, const Look& l);
void drawFace(cairo_t* cr, const Look& l); // skin, ears, nose, cheeks, brows, lips, eye holes, lashes
void drawEyeWhites(cairo_t* cr);
void drawIrises(cairo_t* cr, Rgba iris, double pupil = 1);
void drawLashLine(cairo_t* cr);
void drawClosedEyes(cairo_t* cr, const Look& l);
void drawBrows(cairo_t* cr, Rgba color, double thickness = 9, double arch = 10);
void drawLips(cairo_t* cr, Rgba color, double gloss = 0.45);
// Where hair may be in any base look: the hairdos of the makeup scene cover all of it.
void hairEnvelopePath(cairo_t* cr);

} // namespace ag::bride
