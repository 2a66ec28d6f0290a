// Thumbnails and tool icons: an item drawn into a card, framed by its kind's box.

#include "Items.h"
#include "Recipes.h"

#include <algorithm>
#include <stdexcept>

namespace ag {

// Fits a registered item into a picture, optionally on a coloured card. The thumb recipe finds the
// ItemKind in the shared table by name, scales its box to the padded picture and calls its draw
// function. The table is a function-local static, built on first call, so it can be filled during
// static initialisation.
std::map<std::string, ItemKind>& itemTable() {
    static std::map<std::string, ItemKind> table;
    return table;
}

namespace {

void card(Pic& p, Rgba c) {
    roundedRect(p.cr, 4, 4, p.w - 8, p.h - 8, p.w * 0.2);
    paint(p.cr, pal::white, 0);
    roundedRect(p.cr, 8, 8, p.w - 16, p.h - 16, p.w * 0.17);
    paintGradient(p.cr, lighter(c, 0.7), lighter(c, 0.35), 0, p.h, 3);
}

void thumb(Pic& p) {
    const std::string kind = p.p.str("kind");
    auto it = itemTable().find(kind);
    if (it == itemTable().end()) throw std::runtime_error("no item kind called " + kind);
    const ItemKind& k = it->second;
    if (p.p.str("card", "yes") == "yes") card(p, p.p.color("color", pal::lavender));
    const double pad = p.p.num("pad", 0.14) * p.w;
    const double bw = k.x1 - k.x0, bh = k.y1 - k.y0;
    // The tighter axis decides. In a 100 px square with pad 0.14, 72 px remain; a 2 by 1 box gives
    // min(36, 72) = 36 px per unit.
    const double s = std::min((p.w - 2 * pad) / bw, (p.h - 2 * pad) / bh);
    cairo_t* cr = p.cr;
    cairo_save(cr);
    // Same rectangle as the card's inner panel, so the item cannot spill over the white border;
    // change both together.
    roundedRect(cr, 8, 8, p.w - 16, p.h - 16, p.w * 0.17);
    cairo_clip(cr);
    sceneFrame(p, (k.x0 + k.x1) / 2, (k.y0 + k.y1) / 2, 1 / s);
    if (k.onSkin) {
        ellipsePath(cr, (k.x0 + k.x1) / 2, (k.y0 + k.y1) / 2, bw * 0.62, bh * 0.62);
        paintFlat(cr, hex("#FCE3D2"));
    }
    k.draw(cr, p.p.integer("item", 1));
    cairo_restore(cr);
}

const Recipes kThumbs{{"thumb", thumb}};

} // namespace
} // namespace ag
