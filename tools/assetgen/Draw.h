#pragma once
// Drawing helpers shared by the recipes: the palette, outlined flat shapes with one highlight,
// text in Liberation Sans, and the scene frame that lets a recipe draw in the game's canvas
// coordinates so a picture lines up with the others at the position the scene gives it.

#include <cairo.h>

#include <map>
#include <string>
#include <utility>

namespace ag {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

Rgba hex(const std::string& text); // "#F7A8C4", "#F7A8C480" (with alpha) or a palette name
Rgba darker(Rgba c, double f = 0.68);
Rgba lighter(Rgba c, double t = 0.45); // mixed towards white
Rgba mix(Rgba a, Rgba b, double t);
Rgba alpha(Rgba c, double a);

namespace pal {
inline const Rgba blush{0.969, 0.659, 0.769}, rose{0.906, 0.353, 0.549}, lavender{0.788, 0.655, 0.922},
    mint{0.659, 0.902, 0.812}, cream{1.0, 0.957, 0.878}, gold{0.949, 0.757, 0.306}, sky{0.655, 0.847, 0.941},
    white{1, 1, 1}, ink{0.25, 0.16, 0.22}, silver{0.82, 0.84, 0.88}, pearl{0.98, 0.95, 0.93};
}

// What the manifest line says about one picture.
class Params {
  public:
    explicit Params(const std::map<std::string, std::string>& values) : v_(values) {}
    [[nodiscard]] bool has(const std::string& k) const { return v_.count(k) != 0; }
    [[nodiscard]] std::string str(const std::string& k, const std::string& def = {}) const;
    [[nodiscard]] double num(const std::string& k, double def = 0) const;
    [[nodiscard]] int integer(const std::string& k, int def = 0) const {
        return static_cast<int>(num(k, def));
    }
    [[nodiscard]] Rgba color(const std::string& k, Rgba def = pal::white) const;
    [[nodiscard]] std::pair<double, double> pair(const std::string& k,
                                                 std::pair<double, double> def = {0, 0}) const;

  private:
    const std::map<std::string, std::string>& v_;
};

struct Pic {
    cairo_t* cr = nullptr;
    int w = 0;
    int h = 0;
    const Params& p;
};

void setColor(cairo_t* cr, Rgba c);

// Maps the game's canvas coordinates (points, origin bottom-left, y up) into this picture, given
// where the scene puts it: centre position at=x,y, scale=s, anchor=ax,ay (default 0.5,0.5).
void sceneFrame(Pic& pic);
void sceneFrame(Pic& pic, double x, double y, double scale = 1, double ax = 0.5, double ay = 0.5);

// Paths (they do not fill).
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void starPath(cairo_t* cr, double cx, double cy, double rOut, double rIn, int points, double turnDeg = 0);
void heartPath(cairo_t* cr, double cx, double cy, double size, bool yUp = false);
void dropPath(cairo_t* cr, double cx, double cy, double r, bool yUp = false); // point at the top
void flowerPath(cairo_t* cr, double cx, double cy, double r, int petals, double turnDeg = 0);
void gemPath(cairo_t* cr, double cx, double cy, double r); // faceted diamond, point down in y-down
void pearl(cairo_t* cr, double cx, double cy, double r);   // shaded, lit from the top left (y up)

// Fills the current path in `fill` and strokes it with a darker outline of `line` points (the
// house style: flat colour, soft darker outline). The path is consumed.
void paint(cairo_t* cr, Rgba fill, double line = 3);
void paintFlat(cairo_t* cr, Rgba fill);
void paintGradient(cairo_t* cr, Rgba top, Rgba bottom, double y0, double y1, double line = 3);
// A soft white highlight ellipse, the one highlight per shape.
void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double strength = 0.5);

// Text in Liberation Sans Bold centred at (cx, cy) in y-down coordinates, with an outline.
void setFontDir(const std::string& dir);
void text(cairo_t* cr, const std::string& s, double cx, double cy, double size, Rgba fill,
          Rgba outline = {0, 0, 0, 0}, double outlineWidth = 0);
double textWidth(cairo_t* cr, const std::string& s, double size);
// Text at `size`, made smaller where it would be wider than `maxW`.
void fitText(cairo_t* cr, const std::string& s, double cx, double cy, double maxW, double size, Rgba fill,
             Rgba outline, double outlineWidth);

// Flips y about (cx, cy) so y-down helpers can be used inside a y-up scene frame.
class Upright {
  public:
    Upright(cairo_t* cr, double cx, double cy);
    ~Upright();
    Upright(const Upright&) = delete;
    Upright& operator=(const Upright&) = delete;

  private:
    cairo_t* cr_;
};

// Deterministic pseudo-random numbers for scattered decoration.
class Rng {
  public:
    explicit Rng(unsigned seed) : s_(seed * 2654435761u + 12345u) {}
    double next(); // [0, 1)
    double range(double a, double b) { return a + (b - a) * next(); }

  private:
    unsigned s_;
};

} // namespace ag
