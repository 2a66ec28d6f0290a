#pragma once
// The drawing recipes a manifest line can name. Each recipe file registers its recipes with
// a static `Recipes` object; a recipe draws one picture into a cleared transparent surface.

#include "Draw.h"

#include <functional>
#include <map>
#include <string>

namespace ag {

using Recipe = std::function<void(Pic&)>;

std::map<std::string, Recipe>& recipeTable();

struct Recipes {
    Recipes(std::initializer_list<std::pair<const char*, Recipe>> list) {
        for (const auto& [name, fn] : list)
            recipeTable()[name] = fn;
    }
};

} // namespace ag
