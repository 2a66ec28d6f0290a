/*
 * Turns colour names, parameter text and shape measurements into cairo drawing. The path helpers
 * add outlines to the current path without colouring them, and the paint functions then fill that
 * path, outline it if asked and leave it empty for the next shape. Recipes that draw in scene
 * coordinates set up sceneFrame first, where y runs up, and wrap y-down helpers such as text in an
 * Upright. Text shares one font face that is loaded on first use, so setFontDir has to be called
 * before anything measures or draws text.
 */
#include "Draw.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace ag {

Rgba hex(const std::string& text) {
    static const std::map<std::string, Rgba> names{
        {"blush", pal::blush}, {"rose", pal::rose},     {"lavender", pal::lavender}, {"mint", pal::mint},
        {"cream", pal::cream}, {"gold", pal::gold},     {"sky", pal::sky},           {"white", pal::white},
        {"ink", pal::ink},     {"silver", pal::silver}, {"pearl", pal::pearl},
    };
    // Palette names win over hex text, so "rose" never reaches the length test.
    if (auto it = names.find(text); it != names.end()) return it->second;
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        throw std::runtime_error("not a colour: " + text);
    // Reads two hex digits as a share of 255: in "#F7A8C480" the last pair is 0x80, giving an
    // alpha of 128/255, about 0.5. Without that pair the colour is opaque.
    auto byte = [&](int i) { return std::stoi(text.substr(static_cast<size_t>(i), 2), nullptr, 16) / 255.0; };
    return {byte(1), byte(3), byte(5), text.size() == 9 ? byte(7) : 1.0};
}

Rgba darker(Rgba c, double f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}
Rgba lighter(Rgba c, double t) {
    return mix(c, pal::white, t);
}
Rgba mix(Rgba a, Rgba b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Rgba alpha(Rgba c, double a) {
    return {c.r, c.g, c.b, a};
}

std::string Params::str(const std::string& k, const std::string& def) const {
    auto it = v_.find(k);
    return it == v_.end() ? def : it->second;
}
double Params::num(const std::string& k, double def) const {
    auto it = v_.find(k);
    // The default covers a missing key only. A value that does not start with a number makes
    // std::stod throw.
    return it == v_.end() ? def : std::stod(it->second);
}
Rgba Params::color(const std::string& k, Rgba def) const {
    auto it = v_.find(k);
    return it == v_.end() ? def : hex(it->second);
}
std::pair<double, double> Params::pair(const std::string& k, std::pair<double, double> def) const {
    auto it = v_.find(k);
    if (it == v_.end()) return def;
    const size_t comma = it->second.find(',');
    if (comma == std::string::npos) throw std::runtime_error(k + " needs two numbers: " + it->second);
    return {std::stod(it->second.substr(0, comma)), std::stod(it->second.substr(comma + 1))};
}

void setColor(cairo_t* cr, Rgba c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// Replaces whatever transform was set before. The picture's anchor is pinned to scene point (x,
// y), and one pixel covers `scale` points because the scene will enlarge the picture by that much.
// In a 200x100 picture at (300, 400) with scale 2 and a centred anchor, scene point (320, 400)
// lands on pixel (110, 50).
void sceneFrame(Pic& pic, double x, double y, double scale, double ax, double ay) {
    cairo_identity_matrix(pic.cr);
    cairo_translate(pic.cr, ax * pic.w, pic.h - ay * pic.h);
    cairo_scale(pic.cr, 1.0 / scale, -1.0 / scale);
    cairo_translate(pic.cr, -x, -y);
}

void sceneFrame(Pic& pic) {
    const auto [x, y] = pic.p.pair("at");
    const auto [ax, ay] = pic.p.pair("anchor", {0.5, 0.5});
    sceneFrame(pic, x, y, pic.p.num("scale", 1), ax, ay);
}

void pearl(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    // The bright spot sits up and to the left only while y points up. In a y-down context it would
    // move to the lower left.
    cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.35, y + r * 0.35, r * 0.1, x, y, r);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.86, 0.84, 0.9);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColor(cr, hex("#B9AFC4"));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius above half the shorter side would make the corners overlap, so a 40x20 box asked
    // for 15 gets 10.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    // The four arcs alone make the outline, since cairo joins the end of one arc to the start of
    // the next with a straight line.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A zero scale cannot be inverted and would put the context into an error state, so a flat
    // ellipse adds nothing to the path.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Restoring before the caller strokes keeps the path but drops the stretch, so the pen has the
    // same width all round.
    cairo_restore(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double rOut, double rIn, int points, double turnDeg) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Tips and inner corners alternate, half a point apart: 36 degrees for five points. The
        // -90 puts the first tip at the top when y points down.
        const double a = (turnDeg - 90) * M_PI / 180 + i * M_PI / points;
        const double r = i % 2 ? rIn : rOut;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void heartPath(cairo_t* cr, double cx, double cy, double s, bool yUp) {
    // Every vertical offset is multiplied by d, so the same curve stands upright in either y
    // direction.
    const double d = yUp ? -1 : 1;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + d * 0.45 * s);
    cairo_curve_to(cr, cx - 0.1 * s, cy + d * 0.35 * s, cx - 0.55 * s, cy + d * 0.1 * s, cx - 0.5 * s,
                   cy - d * 0.18 * s);
    cairo_curve_to(cr, cx - 0.45 * s, cy - d * 0.5 * s, cx - 0.05 * s, cy - d * 0.5 * s, cx,
                   cy - d * 0.22 * s);
    cairo_curve_to(cr, cx + 0.05 * s, cy - d * 0.5 * s, cx + 0.45 * s, cy - d * 0.5 * s, cx + 0.5 * s,
                   cy - d * 0.18 * s);
    cairo_curve_to(cr, cx + 0.55 * s, cy + d * 0.1 * s, cx + 0.1 * s, cy + d * 0.35 * s, cx,
                   cy + d * 0.45 * s);
    cairo_close_path(cr);
}

void dropPath(cairo_t* cr, double cx, double cy, double r, bool yUp) {
    const double d = yUp ? -1 : 1;
    cairo_new_sub_path(cr);
    // The tip lies 1.6 r from the centre and the round end 1 r, so the drop is 2.6 r tall and not
    // centred on cy.
    cairo_move_to(cr, cx, cy - d * 1.6 * r);
    cairo_curve_to(cr, cx + 0.3 * r, cy - d * 0.9 * r, cx + r, cy - d * 0.5 * r, cx + r, cy + d * 0.1 * r);
    cairo_curve_to(cr, cx + r, cy + d * 0.7 * r, cx + 0.55 * r, cy + d * r, cx, cy + d * r);
    cairo_curve_to(cr, cx - 0.55 * r, cy + d * r, cx - r, cy + d * 0.7 * r, cx - r, cy + d * 0.1 * r);
    cairo_curve_to(cr, cx - r, cy - d * 0.5 * r, cx - 0.3 * r, cy - d * 0.9 * r, cx, cy - d * 1.6 * r);
    cairo_close_path(cr);
}

void flowerPath(cairo_t* cr, double cx, double cy, double r, int petals, double turnDeg) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < petals; ++i) {
        const double a0 = turnDeg * M_PI / 180 + i * 2 * M_PI / petals;
        const double a1 = a0 + 2 * M_PI / petals;
        const double am = (a0 + a1) / 2;
        if (i == 0) cairo_move_to(cr, cx + 0.45 * r * std::cos(a0), cy + 0.45 * r * std::sin(a0));
        // The control points lie on the rays at a0 and a1, further out than the ends, which makes
        // each petal bulge. Its tip reaches 1.05 r times cos(pi / petals), so about 0.85 r for
        // five petals, and r is not the exact outer radius.
        cairo_curve_to(cr, cx + 1.25 * r * std::cos(am - 0.5 * (a1 - a0)),
                       cy + 1.25 * r * std::sin(am - 0.5 * (a1 - a0)),
                       cx + 1.25 * r * std::cos(am + 0.5 * (a1 - a0)),
                       cy + 1.25 * r * std::sin(am + 0.5 * (a1 - a0)), cx + 0.45 * r * std::cos(a1),
                       cy + 0.45 * r * std::sin(a1));
    }
    cairo_close_path(cr);
}

void gemPath(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - r, cy - 0.25 * r);
    cairo_line_to(cr, cx - 0.55 * r, cy - 0.75 * r);
    cairo_line_to(cr, cx + 0.55 * r, cy - 0.75 * r);
    cairo_line_to(cr, cx + r, cy - 0.25 * r);
    cairo_line_to(cr, cx, cy + r);
    cairo_close_path(cr);
}

void paint(cairo_t* cr, Rgba fill, double line) {
    setColor(cr, fill);
    if (line <= 0) {
        cairo_fill(cr);
        return;
    }
    cairo_fill_preserve(cr);
    // The outline is a little more solid than the fill, so a fill at alpha 0.5 gets an edge at 0.7
    // and translucent shapes keep a visible rim.
    setColor(cr, alpha(darker(fill, 0.62), std::min(1.0, fill.a + 0.2)));
    cairo_set_line_width(cr, line);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void paintFlat(cairo_t* cr, Rgba fill) {
    setColor(cr, fill);
    cairo_fill(cr);
}

void paintGradient(cairo_t* cr, Rgba top, Rgba bottom, double y0, double y1, double line) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the gradient, so this releases only ours and the
    // stroke can still follow.
    cairo_pattern_destroy(g);
    if (line > 0) {
        setColor(cr, darker(mix(top, bottom, 0.5), 0.62));
        cairo_set_line_width(cr, line);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        // The fill above preserved the path. Without an outline to consume it, it has to be
        // cleared here or it would join the next shape.
        cairo_new_path(cr);
    }
}

void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double strength) {
    ellipsePath(cr, cx, cy, rx, ry);
    setColor(cr, alpha(pal::white, strength));
    cairo_fill(cr);
}

namespace {

std::string g_fontDir = "/usr/share/fonts/truetype/liberation";

// Loads the face once and keeps it, with its FreeType library, for the whole run. If the file
// cannot be opened the exception leaves the static unset, so the next call tries again with the
// current folder.
cairo_font_face_t* boldFace() {
    static cairo_font_face_t* face = [] {
        static FT_Library lib;
        FT_Init_FreeType(&lib);
        FT_Face ft;
        const std::string path = g_fontDir + "/LiberationSans-Bold.ttf";
        if (FT_New_Face(lib, path.c_str(), 0, &ft) != 0) throw std::runtime_error("cannot open font " + path);
        return cairo_ft_font_face_create_for_ft_face(ft, 0);
    }();
    return face;
}

} // namespace

void setFontDir(const std::string& dir) {
    g_fontDir = dir;
}

// Leaves the bold face and this size selected on the context, unlike text(), which restores both.
double textWidth(cairo_t* cr, const std::string& s, double size) {
    cairo_set_font_face(cr, boldFace());
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    return e.x_advance;
}

void text(cairo_t* cr, const std::string& s, double cx, double cy, double size, Rgba fill, Rgba outline,
          double outlineWidth) {
    cairo_save(cr);
    cairo_set_font_face(cr, boldFace());
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    // Centres on the advance width and drops the baseline by 0.36 of the size, so capitals sit
    // around cy: at size 50 the baseline is 18 below it.
    cairo_move_to(cr, cx - e.x_advance / 2, cy + size * 0.36);
    cairo_text_path(cr, s.c_str());
    if (outlineWidth > 0) {
        setColor(cr, outline);
        cairo_set_line_width(cr, outlineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // The outline goes first and the fill then covers its inner half, so a width of 6 shows
        // about 3 outside the letters.
        cairo_stroke_preserve(cr);
    }
    setColor(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Maps y to 2 * cy - y, so with cy at 100 a point at 90 moves to 110. The save here is undone by
// the destructor, so any save and restore made while the object lives must be balanced.
Upright::Upright(cairo_t* cr, double cx, double cy) : cr_(cr) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, -1);
    cairo_translate(cr, -cx, -cy);
}
Upright::~Upright() {
    cairo_restore(cr_);
}

double Rng::next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    // Keeps the low 24 bits and divides by 2^24, so the result can be 0 but never reaches 1. The
    // same seed repeats the same series.
    return (s_ & 0xFFFFFF) / 16777216.0;
}

void fitText(cairo_t* cr, const std::string& s, double cx, double cy, double maxW, double size, Rgba fill,
             Rgba outline, double outlineWidth) {
    const double w = textWidth(cr, s, size);
    // Width grows in step with size, so one measurement is enough: 300 wide at size 30 with a
    // limit of 200 gives size 20. The outline width is not reduced.
    if (w > maxW) size *= maxW / w;
    text(cr, s, cx, cy, size, fill, outline, outlineWidth);
}

} // namespace ag
