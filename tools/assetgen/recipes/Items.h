#pragma once
// Items the player puts on the bride (garments, makeup), drawn in canvas coordinates (y up), with
// the canvas box that frames each kind for thumbnails and tool icons.

#include "Draw.h"

#include <functional>
#include <map>
#include <string>

namespace ag {

struct ItemKind {
    std::function<void(cairo_t*, int)> draw;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0; // the box worth showing, canvas points
    bool onSkin = false;                   // shown on a patch of skin in thumbnails
};

std::map<std::string, ItemKind>& itemTable();

struct Items {
    Items(std::initializer_list<std::pair<const char*, ItemKind>> list) {
        for (const auto& [name, kind] : list)
            itemTable()[name] = kind;
    }
};

} // namespace ag
