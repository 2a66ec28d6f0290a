#pragma once
// One texture per picture name. Emptying the cache never invalidates a texture a sprite still
// shows (sprites hold their own reference); the next request for a name loads it fresh, so a
// picture the game has just rewritten is read anew.

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <unordered_map>

struct SDL_Surface;

namespace eng {

class PictureDecoder;

class TextureCache {
  public:
    TextureCache();
    ~TextureCache();

    // Looks the name up through the search folders. A missing or unreadable picture is logged
    // once and answered with a visible stand-in of 64 x 64 points. Where something draws, a PNG
    // comes back at once with its header's size and is decoded in the background (see
    // PictureDecoder); one whose pixels then do not decode is logged when first drawn and shows
    // the stand-in at that size. With nothing drawing, every picture is decoded here.
    Ptr<Texture> addImage(const std::string& name);
    // Decoding in the background (on by default) with `workers` threads beside the main one;
    // with none, pictures decode on the main thread when first drawn.
    void setBackgroundDecoding(bool on, unsigned workers);
    // Decodes queued pictures on this thread for up to `budgetMs`, then sends what has decoded
    // to the GPU while time is left (so the frame that first draws them need not); true once
    // nothing is left to decode or send.
    bool helpDecoding(double budgetMs);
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
    // Magenta and white squares, 64 x 64: nobody mistakes it for real art (the caller frees it).
    static SDL_Surface* makeStandInSurface();

  private:
    // A texture whose pixels are decoded in the background, or null to decode here.
    Ptr<Texture> startDecoding(const std::string& name, const std::string& path, std::string& bytes);

    std::unordered_map<std::string, Ptr<Texture>> textures_;
    bool background_ = true;
    unsigned workers_;
    std::unique_ptr<PictureDecoder> decoder_;
};

} // namespace eng
