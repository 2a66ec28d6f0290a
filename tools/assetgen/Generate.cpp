/*
 * Finds the recipe an entry names, runs it on a new image surface and encodes the pixels, while
 * sounds, particles and fonts take their own routes to bytes. The recipe table must be filled
 * before a picture is drawn.
 */
#include "Generate.h"

#include "Recipes.h"
#include "Writers.h"

#include <stdexcept>

namespace ag {

// The table is created on first call, so code that runs during static initialisation can add to it
// in any file order.
std::map<std::string, Recipe>& recipeTable() {
    static std::map<std::string, Recipe> table;
    return table;
}

cairo_surface_t* drawPicture(const Entry& e) {
    auto it = recipeTable().find(e.recipe);
    if (it == recipeTable().end())
        throw std::runtime_error(e.folder + ".txt:" + std::to_string(e.line) + ": no recipe called " +
                                 e.recipe);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, e.width, e.height);
    cairo_t* cr = cairo_create(s);
    Params params(e.params);
    Pic pic{cr, e.width, e.height, params};
    try {
        it->second(pic);
    } catch (const std::exception& ex) {
        cairo_destroy(cr);
        cairo_surface_destroy(s);
        // Recipe errors know nothing of the manifest, so the folder, line and picture name are
        // added here.
        throw std::runtime_error(e.folder + ".txt:" + std::to_string(e.line) + ": " + e.name + ": " +
                                 ex.what());
    }
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(e.name + ": cairo: " + cairo_status_to_string(cairo_status(cr)));
    cairo_destroy(cr);
    // Finishes pending drawing so that the pixels can be read directly.
    cairo_surface_flush(s);
    return s;
}

std::string makeFile(const Entry& e, const Tools& tools) {
    switch (e.kind) {
    case Kind::Png:
    case Kind::Jpeg: {
        cairo_surface_t* s = drawPicture(e);
        std::string bytes = e.kind == Kind::Png ? encodePng(s) : encodeJpeg(s, 90);
        cairo_surface_destroy(s);
        return bytes;
    }
    case Kind::Sound:
        return makeSound(e, tools);
    case Kind::Particle:
        return makeParticle(e);
    case Kind::Font: {
        // A font entry without a source parameter throws here.
        const std::string src = tools.fontDir + "/" + e.params.at("source");
        std::string bytes = readFileBytes(src);
        if (bytes.empty()) throw std::runtime_error("cannot read font " + src);
        return bytes;
    }
    }
    return {};
}

} // namespace ag
