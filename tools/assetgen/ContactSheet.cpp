/*
 * Draws PNG overviews of generated pictures: one sheet per resource folder, and scenes composed
 * from a small line-based script. Manifest entries are gathered by folder and laid out in a grid,
 * each looked up in its own folder only, with a mark where a picture can't be loaded. Scene
 * commands instead find pictures by bare name through all folders, keep them decoded for reuse,
 * and throw when one is missing. Scenes use coordinates with y going up, so the canvas and each
 * group are flipped once and each sprite is flipped back as it is placed.
 */
#include "ContactSheet.h"

#include "Draw.h"
#include "Manifest.h"
#include "Writers.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace ag {
namespace {

// The game's search order; within a folder the roots are tried in the order given.
const std::vector<std::string> kSearchFolders{"Resources", "Bath",        "Common",    "Dressup",
                                              "HairStyle", "HomeScreen",  "Icon_Ad",   "LevelScreen",
                                              "Makeup",    "NailArtView", "Particles", "PhotoShoot",
                                              "Selection", "Sounds",      "SpaView"};

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Gives an empty Surface when a PNG can't be read. Only a lower-case ".jpg" ending selects the
// JPEG decoder; any other name is read as PNG.
Surface loadPicture(const std::string& path) {
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ".jpg") == 0) {
        return Surface(decodeJpeg(readFileBytes(path)), cairo_surface_destroy);
    }
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    // Cairo reports a failed load through the status of a non-null surface, so a null test would
    // miss it, and that surface still has to be destroyed.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return Surface(nullptr, cairo_surface_destroy);
    }
    return Surface(s, cairo_surface_destroy);
}

// Owns the pictures it has decoded; callers of get() borrow the pointer and must not destroy it.
class Library {
  public:
    explicit Library(std::vector<std::string> roots) : roots_(std::move(roots)) {}
    std::string find(const std::string& name) const {
        // Folders are the outer loop, so folder order outranks root order: a file in Bath of the
        // second root wins over one in Common of the first.
        for (const auto& folder : kSearchFolders)
            for (const auto& root : roots_) {
                const fs::path p = fs::path(root) / folder / name;
                if (fs::is_regular_file(p)) return p.string();
            }
        return {};
    }
    // Stays within one folder, so a sheet can't show a picture of the same name from elsewhere.
    std::string findIn(const std::string& folder, const std::string& name) const {
        for (const auto& root : roots_) {
            const fs::path p = fs::path(root) / folder / name;
            if (fs::is_regular_file(p)) return p.string();
        }
        return {};
    }
    cairo_surface_t* get(const std::string& name) {
        auto it = cache_.find(name);
        if (it != cache_.end()) return it->second.get();
        const std::string path = find(name);
        if (path.empty()) throw std::runtime_error("preview names a missing picture: " + name);
        Surface s = loadPicture(path);
        if (!s) throw std::runtime_error("cannot decode " + path);
        // Map nodes don't move on insertion, so pointers handed out earlier stay valid as the
        // cache grows.
        return cache_.emplace(name, std::move(s)).first->second.get();
    }

  private:
    std::vector<std::string> roots_;
    std::map<std::string, Surface> cache_;
};

// Backs the pictures with two pale tones so that transparent areas show. Tiles at the right and
// bottom are trimmed to the area: for a width of 200, sixteen full tiles cover 192 and the
// seventeenth is 8 wide.
void checker(cairo_t* cr, double x, double y, double w, double h) {
    const double c = 12;
    for (int j = 0; j * c < h; ++j)
        for (int i = 0; i * c < w; ++i) {
            setColor(cr, (i + j) % 2 ? Rgba{0.93, 0.91, 0.95} : Rgba{0.99, 0.98, 1.0});
            cairo_rectangle(cr, x + i * c, y + j * c, std::min(c, w - i * c), std::min(c, h - j * c));
            cairo_fill(cr);
        }
}

void drawSheet(const std::string& folder, const std::vector<Entry>& entries, const Library& lib,
               const std::string& outDir) {
    // These point into the caller's entries, which must stay unchanged while the sheet is drawn.
    std::vector<const Entry*> pics;
    for (const Entry& e : entries)
        if (e.kind == Kind::Png || e.kind == Kind::Jpeg) pics.push_back(&e);
    if (pics.empty()) return;
    const int cols = 6, cell = 210, label = 34, head = 60;
    // Rounds up so a part-filled last row gets its space: 13 pictures give (13 + 5) / 6 = 3 rows.
    const int rows = static_cast<int>((pics.size() + cols - 1) / cols);
    const int W = cols * cell, H = head + rows * (cell + label);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H);
    cairo_t* cr = cairo_create(s);
    setColor(cr, {1.0, 0.96, 0.97});
    cairo_paint(cr);
    text(cr, folder + "  (" + std::to_string(pics.size()) + " pictures)", W / 2.0, 30, 28, pal::rose);
    for (size_t i = 0; i < pics.size(); ++i) {
        const Entry& e = *pics[i];
        const double x = static_cast<double>(i % cols) * cell,
                     y = head + static_cast<double>(i / cols) * (cell + label);
        checker(cr, x + 5, y + 5, cell - 10, cell - 10);
        const std::string path = lib.findIn(folder, e.name);
        // A file that is absent and a PNG that can't be read both end as MISSING, so one bad
        // picture doesn't stop the sheet.
        Surface img = path.empty() ? Surface(nullptr, cairo_surface_destroy) : loadPicture(path);
        if (img) {
            const double iw = cairo_image_surface_get_width(img.get()),
                         ih = cairo_image_surface_get_height(img.get());
            // Fits the picture into 194 x 194 without distortion and enlarges it at most twice:
            // 388 x 194 gets 0.5, while 50 x 50 gets 2.
            const double k = std::min({(cell - 16) / iw, (cell - 16) / ih, 2.0});
            cairo_save(cr);
            // The offset comes before the scale, so it is in sheet pixels and has to use the
            // scaled size.
            cairo_translate(cr, x + cell / 2.0 - iw * k / 2, y + cell / 2.0 - ih * k / 2);
            cairo_scale(cr, k, k);
            cairo_set_source_surface(cr, img.get(), 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
        } else {
            text(cr, "MISSING", x + cell / 2.0, y + cell / 2.0, 24, {0.8, 0, 0});
        }
        // Long names shrink to fit the cell: one 404 wide at size 15 is drawn at 15 * 202 / 404 =
        // 7.5. The lower bound of 1 avoids dividing by zero for an empty name.
        const double size = std::min(15.0, 15.0 * (cell - 8) / std::max(1.0, textWidth(cr, e.name, 15)));
        text(cr, e.name, x + cell / 2.0, y + cell + 8, size, pal::ink);
        // This is the size the manifest asks for, not the size of the file found.
        text(cr, std::to_string(e.width) + "x" + std::to_string(e.height), x + cell / 2.0, y + cell + 25, 11,
             {0.5, 0.4, 0.5});
    }
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, (fs::path(outDir) / (folder + ".png")).string().c_str());
    cairo_surface_destroy(s);
}

// Preview commands, one per line:
//   preview <name>                       starts a 640 x 1136 canvas
//   sprite <picture> <x> <y> [scale=s] [sx=..] [sy=..] [rot=deg] [anchor=ax,ay] [opacity=0..255]
//          [flipx] [tint=#RRGGBB]        places a picture as a scene does (rot clockwise)
//   layer <ox> <oy> <scale>              following sprites sit in a window-size layer at (ox, oy)
//                                        scaled about its centre; `end` closes it
//   group / endgroup                     draw into a separate cover, composited at endgroup
//   punch <picture> <x> <y>              inside a group: clear the cover where the picture is opaque
struct Preview {
    // The canvas and its context belong to this struct but have no destructor here; finishPreview
    // releases them.
    cairo_surface_t* canvas = nullptr;
    cairo_t* cr = nullptr;
    // Open groups, innermost last. Each context holds the only reference to its cover surface.
    std::vector<cairo_t*> groups;
    std::vector<cairo_matrix_t> layers;
    std::string name;
};

// Draws one picture with its anchor at (x, y), or erases its shape when punch is set. The caller
// has checked that tok holds at least four words.
void placeSprite(cairo_t* cr, cairo_surface_t* img, const std::vector<std::string>& tok, bool punch) {
    double x = std::stod(tok[2]), y = std::stod(tok[3]), sx = 1, sy = 1, rot = 0, ax = 0.5, ay = 0.5,
           op = 255;
    bool flip = false, tinted = false;
    Rgba tint;
    for (size_t i = 4; i < tok.size(); ++i) {
        const std::string& t = tok[i];
        const size_t eq = t.find('=');
        // For a bare flag such as flipx, eq is npos, so the key is the whole word and the value is
        // empty.
        const std::string k = t.substr(0, eq), v = eq == std::string::npos ? "" : t.substr(eq + 1);
        // Options apply in order, so "scale=3 sx=2" ends with sx 2 and sy 3, while "sx=2 scale=3"
        // ends with 3 for both.
        if (k == "scale")
            sx = sy = std::stod(v);
        else if (k == "sx")
            sx = std::stod(v);
        else if (k == "sy")
            sy = std::stod(v);
        else if (k == "rot")
            rot = std::stod(v);
        else if (k == "opacity")
            op = std::stod(v);
        else if (k == "flipx")
            flip = true;
        else if (k == "tint")
            tinted = true, tint = hex(v);
        else if (k == "anchor") {
            ax = std::stod(v.substr(0, v.find(',')));
            ay = std::stod(v.substr(v.find(',') + 1));
        } else
            throw std::runtime_error("unknown sprite option " + t);
    }
    const double w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // With y going up, a positive cairo angle turns counter-clockwise on screen, hence the minus
    // sign for a clockwise rot.
    cairo_rotate(cr, -rot * M_PI / 180);
    cairo_scale(cr, sx * (flip ? -1 : 1), sy);
    // Moves to the picture's top left corner, then turns y down again as cairo expects of images.
    // For 100 x 200 and anchor 0.5,0.5 the corner is (-50, 100) and the bottom edge lies at -100.
    cairo_translate(cr, -ax * w, (1 - ay) * h);
    cairo_scale(cr, 1, -1);
    if (punch) {
        // Keeps the destination in proportion to one minus the picture's alpha; opacity and tint
        // play no part.
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        cairo_set_source_surface(cr, img, 0, 0);
        cairo_paint(cr);
    } else if (tinted) {
        // The tint is mixed in a temporary group, otherwise the multiply would also colour what is
        // already on the canvas.
        cairo_push_group(cr);
        cairo_set_source_surface(cr, img, 0, 0);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
        setColor(cr, tint);
        cairo_paint(cr);
        // The colour was painted over the whole group, so it is cut back to the picture's own
        // alpha.
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
        cairo_set_source_surface(cr, img, 0, 0);
        cairo_paint(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, op / 255.0);
    } else {
        cairo_set_source_surface(cr, img, 0, 0);
        cairo_paint_with_alpha(cr, op / 255.0);
    }
    cairo_restore(cr);
}

// Does nothing when no preview is open, which lets the first preview command and an empty script
// call it freely.
void finishPreview(Preview& p, const std::string& outDir) {
    if (!p.canvas) return;
    cairo_destroy(p.cr);
    cairo_surface_write_to_png(p.canvas,
                               (fs::path(outDir) / ("preview-" + p.name + ".png")).string().c_str());
    cairo_surface_destroy(p.canvas);
    // Also clears the saved layers, so the next preview starts without them.
    p = Preview{};
}

void drawPreviews(const std::string& file, Library& lib, const std::string& outDir) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file);
    Preview p;
    std::string line;
    int count = 0;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream ss(line);
        std::vector<std::string> tok;
        // A word starting with # ends the line as a comment, while tint=#RRGGBB survives because
        // its # is inside the word.
        for (std::string t; ss >> t && t[0] != '#';)
            tok.push_back(t);
        if (tok.empty()) continue;
        const std::string where = file + ":" + std::to_string(number);
        // Drawing goes to the innermost open group, or to the canvas when there is none.
        cairo_t* cr = p.groups.empty() ? p.cr : p.groups.back();
        if (tok[0] == "preview") {
            finishPreview(p, outDir);
            p.name = tok.at(1);
            p.canvas = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 1136);
            p.cr = cairo_create(p.canvas);
            setColor(p.cr, {0.2, 0.2, 0.25});
            cairo_paint(p.cr);
            // Puts the origin at the bottom left: y = 0 lands on pixel row 1136 and y = 1136 on
            // row 0.
            cairo_translate(p.cr, 0, 1136);
            cairo_scale(p.cr, 1, -1);
            ++count;
        } else if (!p.cr) {
            throw std::runtime_error(where + ": command before any preview");
        } else if (tok[0] == "sprite" || tok[0] == "punch") {
            if (tok.size() < 4) throw std::runtime_error(where + ": sprite <picture> <x> <y> ...");
            placeSprite(cr, lib.get(tok[1]), tok, tok[0] == "punch");
        } else if (tok[0] == "layer") {
            cairo_matrix_t m;
            cairo_get_matrix(cr, &m);
            p.layers.push_back(m);
            const double s = std::stod(tok.at(3));
            // Scales about the window centre (320, 568): "layer 0 0 0.5" leaves the centre in
            // place and moves (0, 0) to (160, 284).
            cairo_translate(cr, std::stod(tok.at(1)) + 320, std::stod(tok.at(2)) + 568);
            cairo_scale(cr, s, s);
            cairo_translate(cr, -320, -568);
        } else if (tok[0] == "end") {
            if (p.layers.empty()) throw std::runtime_error(where + ": end without layer");
            // The matrix is set on the current context, so a layer must be ended in the same group
            // it was opened in.
            cairo_set_matrix(cr, &p.layers.back());
            p.layers.pop_back();
        } else if (tok[0] == "group") {
            // Needs an alpha channel, unlike the canvas: the cover starts transparent and punch
            // makes holes in it.
            cairo_surface_t* g = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 640, 1136);
            cairo_t* gc = cairo_create(g);
            // The context keeps its own reference, so the surface lives until endgroup destroys
            // the context.
            cairo_surface_destroy(g);
            // A group starts from the plain scene coordinates and doesn't inherit the transform of
            // a layer around it.
            cairo_translate(gc, 0, 1136);
            cairo_scale(gc, 1, -1);
            p.groups.push_back(gc);
        } else if (tok[0] == "endgroup") {
            if (p.groups.empty()) throw std::runtime_error(where + ": endgroup without group");
            cairo_t* gc = p.groups.back();
            p.groups.pop_back();
            // A nested group is composited into the group around it, not straight onto the canvas.
            cairo_t* target = p.groups.empty() ? p.cr : p.groups.back();
            cairo_save(target);
            // The cover is already in pixel rows from the top; painting it through the flipped
            // matrix would turn it upside down.
            cairo_identity_matrix(target);
            cairo_set_source_surface(target, cairo_get_target(gc), 0, 0);
            cairo_paint(target);
            cairo_restore(target);
            cairo_destroy(gc);
        } else {
            throw std::runtime_error(where + ": unknown preview command " + tok[0]);
        }
    }
    // The last preview has no following preview command to close and write it.
    finishPreview(p, outDir);
    std::cout << count << " previews\n";
}

} // namespace

// Returns 0 on completion; unreadable scripts and bad preview commands are reported by exceptions.
int drawContactSheets(const std::vector<std::string>& manifests, const std::vector<std::string>& roots,
                      const std::string& outDir, const std::string& previewsFile) {
    fs::create_directories(outDir);
    Library lib(roots);
    // One sheet per folder, also for a folder whose manifest is split into parts.
    std::vector<std::string> ordered = manifests;
    // A manifest is a part when its file name without extension differs from the folder it writes
    // into.
    auto isPart = [](const std::string& m) { return fs::path(m).stem().string() != manifestFolder(m); };
    // Puts unsplit manifests before parts, so their pictures lead the sheet; the stable sort keeps
    // the given order within both kinds.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](const std::string& a, const std::string& b) { return !isPart(a) && isPart(b); });
    std::map<std::string, std::vector<Entry>> folders;
    for (const std::string& m : ordered) {
        std::vector<Entry> entries = readManifest(m);
        std::vector<Entry>& all = folders[manifestFolder(m)];
        all.insert(all.end(), std::make_move_iterator(entries.begin()),
                   std::make_move_iterator(entries.end()));
    }
    for (const auto& [folder, entries] : folders)
        if (!entries.empty()) drawSheet(folder, entries, lib, outDir);
    if (!previewsFile.empty()) drawPreviews(previewsFile, lib, outDir);
    std::cout << "contact sheets in " << outDir << "\n";
    return 0;
}

} // namespace ag
