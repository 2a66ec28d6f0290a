/*
 * Keeps one shared texture per picture name in a map and fills it on demand. addImage answers from
 * the map first; otherwise it reads the file and either hands a PNG's bytes to the background
 * decoder through startDecoding, or decodes on the spot and uploads through textureFromSurface,
 * with a checkerboard standing in for a failure. helpDecoding walks the same map later to upload
 * what has finished decoding. The decoder is built when the first suitable PNG arrives, from the
 * worker count set by then.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PictureHeader.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShownTexels.h"
#include "engine/render/particles/EmbeddedPicture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <chrono>
#include <climits>
#include <thread>

namespace eng {

#ifdef __EMSCRIPTEN__
// A page without cross-origin isolation has no threads: decodes run in the frames' spare time.
TextureCache::TextureCache() : workers_(0) {}
#else
TextureCache::TextureCache() : workers_(PictureDecoder::workersFor(std::thread::hardware_concurrency())) {}
#endif

// Defined here because the header only forward-declares PictureDecoder, and unique_ptr needs the
// complete type to delete it.
TextureCache::~TextureCache() = default;

void TextureCache::setBackgroundDecoding(bool on, unsigned workers) {
    background_ = on;
    workers_ = workers;
    decoder_.reset();
}

bool TextureCache::helpDecoding(double budgetMs) {
    using Clock = std::chrono::steady_clock;
    // The deadline is taken before the decoder runs, so decoding and uploading share one budget:
    // if decoding uses 3 of 4 ms, 1 ms is left for uploads.
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double, std::milli>(budgetMs));
    const bool decoded = !decoder_ || decoder_->help(budgetMs);
    bool sent = true;
    for (auto& [name, texture] : textures_) {
        if (!texture->isPending()) continue;
        // An undecoded picture is skipped because getHandle() would wait for it. Past the deadline
        // the loop uploads nothing more and only reports that work remains.
        if (!texture->isDecoded() || Clock::now() >= end) {
            sent = false;
            continue;
        }
        // Its pixels go up now.
        static_cast<void>(texture->getHandle());
    }
    return decoded && sent;
}

SDL_Surface* TextureCache::makeStandInSurface() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Squares are 16 pixels wide: (20, 5) gives 1 + 0, odd, so white; (20, 20) gives 1 +
            // 1, even, so magenta.
            const bool magenta = ((x / 16) + (y / 16)) % 2 == 0;
            auto* px = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            px[0] = 255;
            px[1] = magenta ? 0 : 255;
            px[2] = 255;
            px[3] = 255;
        }
    return s;
}

Ptr<Texture> TextureCache::textureFromSurface(const std::string& name, SDL_Surface* surface) {
    void* handle = nullptr;
    if (Renderer* r = Director::get().getRenderer()) handle = r->createTextureHandle(surface);
    Ptr<Texture> t = make<Texture>(name, surface->w, surface->h, handle);
    // With no renderer there is no handle and the scan is skipped; the texture then carries only
    // its size.
    if (handle) scanShownTexels(surface, *t);
    return t;
}

Ptr<Texture> TextureCache::addImage(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    const std::string path = Director::get().getFileUtils().fullPathFor(name);
    SDL_Surface* surface = nullptr;
    if (path.empty()) {
        logFileProblemOnce(name, "no such picture in the resource folders; showing a stand-in");
    } else {
        std::string error, warning;
        if (std::optional<std::string> bytes = FileUtils::readRegularFile(path, error)) {
            // A null answer leaves `bytes` untouched, so the next line can still decode them here.
            if (Ptr<Texture> later = startDecoding(name, path, *bytes)) return later;
            surface = loadPictureFromMemory(*bytes, &error, &warning);
        } else
            error = "cannot be read (" + error + ")";
        if (!surface) logFileProblemOnce(path, error + "; showing a stand-in");
        if (!warning.empty()) logFileProblemOnce(path, warning);
    }
    bool standIn = false;
    if (!surface) {
        surface = makeStandInSurface();
        standIn = true;
    }
    if (!surface) return make<Texture>(name, 64, 64, nullptr);
    Ptr<Texture> t = textureFromSurface(name, surface);
    t->setStandIn(standIn);
    SDL_FreeSurface(surface);
    textures_.emplace(name, t);
    return t;
}

Ptr<Texture> TextureCache::startDecoding(const std::string& name, const std::string& path,
                                         std::string& bytes) {
    const Renderer* r = Director::get().getRenderer();
    if (!background_ || !r || bytes.size() > static_cast<size_t>(INT_MAX)) return nullptr;
    // PNG only: its header's size is always the decoded size. Anything the header check refuses
    // is refused on the main thread as before.
    static constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
    if (!std::string_view(bytes).starts_with(kPngSignature)) return nullptr;
    const std::optional<PictureDimensions> d = readPictureDimensions(bytes);
    // An oversized picture goes back to addImage, where loadPictureFromMemory refuses it with a
    // reason that gets logged.
    if (!d || !pictureTooLarge(*d, r->maxTextureSide()).empty()) return nullptr;
    if (!decoder_) {
        // Loads the PNG decoder here, once, not racing from the workers.
        IMG_Init(IMG_INIT_PNG);
        decoder_ = std::make_unique<PictureDecoder>(workers_);
    }
    Ptr<Texture> t = make<Texture>(name, static_cast<int>(d->width), static_cast<int>(d->height), nullptr);
    // The move empties the caller's string, so no null return may follow this line.
    t->setPendingPicture(decoder_->decode(path, std::move(bytes)));
    textures_.emplace(name, t);
    return t;
}

Ptr<Texture> TextureCache::addSurface(const std::string& key, SDL_Surface* surface) {
    // An existing key wins and the new surface is ignored, even if its pixels differ.
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    Ptr<Texture> t = textureFromSurface(key, surface);
    textures_.emplace(key, t);
    return t;
}

Texture* TextureCache::find(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeUnusedTextures() {
    // A count of 1 is the map's own reference, so nobody else holds the texture.
    std::erase_if(textures_, [](const auto& kv) { return kv.second->referenceCount() == 1; });
}

} // namespace eng
