#pragma once
// One texture per picture name. Emptying the cache never invalidates a texture a sprite still
// shows (sprites hold their own reference); the next request for a name loads it fresh, so a
// picture the game has just rewritten is read anew.

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

#include <string>
#include <unordered_map>

struct SDL_Surface;

namespace eng {

class TextureCache {
  public:
    // Looks the name up through the search folders. A missing or unreadable picture is logged
    // once and answered with a visible stand-in of 64 x 64 points.
    Ptr<Texture> addImage(const std::string& name);
    // A texture made from a picture in memory (embedded particle textures), cached under `key`.
    Ptr<Texture> addSurface(const std::string& key, SDL_Surface* surface);
    [[nodiscard]] Texture* find(const std::string& name) const;
    void removeAllTextures() { textures_.clear(); }
    // Forgets one name (a picture the game has just rewritten); sprites keep what they show.
    void removeTextureForKey(const std::string& name) { textures_.erase(name); }
    // Drops the textures only the cache holds.
    void removeUnusedTextures();
    [[nodiscard]] size_t size() const { return textures_.size(); }

    // Makes a texture of a surface (the caller keeps the surface).
    static Ptr<Texture> textureFromSurface(const std::string& name, SDL_Surface* surface);

  private:
    std::unordered_map<std::string, Ptr<Texture>> textures_;
};

} // namespace eng
