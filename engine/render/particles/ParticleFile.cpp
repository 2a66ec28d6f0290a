/*
 * Turns a particle file's name into a parsed definition with its texture, or into nothing. The
 * path is resolved first, then the text is read, parsed as a property list and converted, and last
 * the picture is fetched. The inner steps only fill in an error string, and loadParticleFile does
 * the logging. Embedded picture data takes precedence over a picture file name.
 */
#include "engine/render/particles/ParticleFile.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/render/particles/EmbeddedPicture.h"
#include "engine/render/particles/PropertyList.h"

#include <SDL.h>

namespace eng {
namespace {

// The cache is asked first, under the particle file's own path, so a picture still held there is
// not decoded again.
Ptr<Texture> embeddedTexture(const std::string& path, const std::string& base64, std::string& error) {
    TextureCache& cache = Director::get().getTextureCache();
    if (Texture* cached = cache.find(path)) return cached;
    SDL_Surface* surface = decodeEmbeddedPicture(base64, error);
    if (!surface) return nullptr;
    Ptr<Texture> t = cache.addSurface(path, surface);
    // The surface belongs to this function, so it is freed whether or not the cache made a texture
    // from it.
    SDL_FreeSurface(surface);
    return t;
}

std::optional<ParticleFile> load(const std::string& path, std::string& error) {
    const std::optional<std::string> xml = FileUtils::readFile(path);
    if (!xml) {
        error = "unreadable particle file";
        return std::nullopt;
    }
    if (xml->empty()) {
        error = "empty particle file";
        return std::nullopt;
    }
    const std::optional<PropertyList> list = PropertyList::parse(*xml, error);
    if (!list) return std::nullopt;

    ParticleFile f;
    f.path = path;
    f.definition = ParticleDefinition::fromPropertyList(*list);
    if (!f.definition.textureImageData.empty()) {
        f.texture = embeddedTexture(path, f.definition.textureImageData, error);
        if (!f.texture) return std::nullopt;
    } else if (!f.definition.textureFileName.empty()) {
        // A missing picture file is the texture cache's to report; it shows its stand-in.
        // The name comes from the file, not from the game: it is looked up only inside the
        // resource folders, never as a path of its own.
        std::string name = f.definition.textureFileName;
        // "//a/b.png" becomes "a/b.png". For a name of slashes only, the search gives npos and the
        // erase empties the string.
        name.erase(0, name.find_first_not_of('/'));
        f.texture = Director::get().getTextureCache().addImage(name);
    } else {
        error = "names no texture and embeds none";
        return std::nullopt;
    }
    return f;
}

} // namespace

std::optional<ParticleFile> loadParticleFile(const std::string& name) {
    const std::string path = Director::get().getFileUtils().fullPathFor(name);
    if (path.empty()) {
        logFileProblemOnce(name, "no such particle file in the resource folders; the emitter stays empty");
        return std::nullopt;
    }
    std::string error;
    std::optional<ParticleFile> f = load(path, error);
    if (!f) logFileProblemOnce(path, error + "; the emitter stays empty");
    return f;
}

} // namespace eng
