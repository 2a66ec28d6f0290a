/*
 * Turns picture bytes into SDL surfaces, starting either from a picture file in memory or from
 * base64 text of a compressed one. decodeEmbeddedPicture runs the text through base64 and zlib and
 * hands the result to loadPictureFromMemory, which checks size and header before
 * decodePictureBytes lets SDL_image at the pixels. A step that fails returns nullopt or null, and
 * the chain stops there.
 */
#include "engine/render/particles/EmbeddedPicture.h"

#include "engine/core/Director.h"
#include "engine/io/PictureHeader.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <array>
#include <limits>

// Lets zlib take read-only input.
#define ZLIB_CONST
#include <zlib.h>

namespace eng {
namespace {

// A particle picture is a few kilobytes; refuse streams that would swell past this.
constexpr size_t kMaxInflatedBytes = size_t{64} << 20;

// Maps a character to its six-bit value: 'A' gives 0, 'a' 26, '0' 52 and '/' 63. The rest stay -1,
// which decodeBase64 takes as a stray character.
constexpr std::array<int8_t, 256> makeBase64Table() {
    std::array<int8_t, 256> t{};
    t.fill(-1);
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i)
        t[static_cast<unsigned char>(alphabet[i])] = static_cast<int8_t>(i);
    return t;
}

bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

} // namespace

std::optional<std::string> decodeBase64(std::string_view text) {
    static constexpr std::array<int8_t, 256> table = makeBase64Table();
    std::string out;
    out.reserve(text.size() / 4 * 3);
    uint32_t bits = 0;
    int bitCount = 0;
    size_t symbols = 0, padding = 0;
    for (char c : text) {
        if (isSpace(c)) continue;
        if (c == '=') {
            ++padding;
            ++symbols;
            continue;
        }
        const int8_t v = table[static_cast<unsigned char>(c)];
        if (v < 0 || padding > 0) return std::nullopt; // stray character, or data after the padding
        // Six bits go in per symbol and a byte comes out once eight have gathered. For "TWFu" the
        // values 19 and 22 make 1238 in twelve bits; shifting off the spare four gives 77, 'M',
        // and those four begin the next byte.
        bits = (bits << 6) | static_cast<uint32_t>(v);
        bitCount += 6;
        ++symbols;
        if (bitCount >= 8) {
            bitCount -= 8;
            out.push_back(static_cast<char>((bits >> bitCount) & 0xFF));
        }
    }
    // Padding counts as symbols: "TQ==" has four and yields one byte, its last four bits dropped.
    // Empty text passes as an empty string, which decodeEmbeddedPicture refuses.
    if (symbols % 4 != 0 || padding > 2) return std::nullopt;
    return out;
}

std::optional<std::string> inflateGzipOrZlib(std::string_view compressed) {
    z_stream zs{};
    // 32 + MAX_WBITS: zlib recognises a gzip or a zlib header by itself.
    if (inflateInit2(&zs, 32 + MAX_WBITS) != Z_OK) return std::nullopt;
    zs.next_in = reinterpret_cast<const Bytef*>(compressed.data());
    zs.avail_in = static_cast<uInt>(compressed.size());
    std::string out;
    std::array<char, 16384> chunk{};
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(chunk.data());
        zs.avail_out = static_cast<uInt>(chunk.size());
        rc = inflate(&zs, Z_NO_FLUSH);
        out.append(chunk.data(), chunk.size() - zs.avail_out);
        // Checked after each chunk, so the output overshoots the limit by 16 KiB at most.
        // Overwriting rc ends the loop and makes the result a failure.
        if (out.size() > kMaxInflatedBytes) rc = Z_MEM_ERROR;
    }
    inflateEnd(&zs);
    // A stream cut short stops with Z_BUF_ERROR, damaged data with Z_DATA_ERROR.
    if (rc != Z_STREAM_END) return std::nullopt;
    return out;
}

SDL_Surface* loadPictureFromMemory(std::string_view bytes, std::string* error, std::string* warning) {
    auto fail = [error](std::string why) -> SDL_Surface* {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (bytes.empty()) return fail("empty file");
    // SDL_RWFromConstMem takes an int length, and decodePictureBytes casts to it without a check
    // of its own.
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return fail("too large a file");
    if (const std::optional<PictureDimensions> d = readPictureDimensions(bytes)) {
        const Renderer* r = Director::get().getRenderer();
        const std::string_view why = pictureTooLarge(*d, r ? r->maxTextureSide() : 0);
        if (!why.empty())
            return fail("refused before decoding: its header claims " + std::to_string(d->width) + " x " +
                        std::to_string(d->height) + " pixels, and " + std::string(why));
    }
    SDL_Surface* s = decodePictureBytes(bytes, error);
    if (!s) return nullptr;
    if (warning && isTruncatedJpeg(bytes)) *warning = "the JPEG data is cut short; showing what decoded";
    return s;
}

SDL_Surface* decodePictureBytes(std::string_view bytes, std::string* error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close rw, on failure too. The bytes are not copied, so they must stay
    // alive until this returns.
    SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!s && error) *error = std::string("not a readable picture (") + IMG_GetError() + ")";
    return s;
}

SDL_Surface* decodeEmbeddedPicture(std::string_view base64, std::string& error) {
    const std::optional<std::string> compressed = decodeBase64(base64);
    if (!compressed || compressed->empty()) {
        error = "textureImageData is not valid base64";
        return nullptr;
    }
    const std::optional<std::string> picture = inflateGzipOrZlib(*compressed);
    if (!picture) {
        error = "textureImageData is not a complete gzip or zlib stream";
        return nullptr;
    }
    std::string why;
    SDL_Surface* s = loadPictureFromMemory(*picture, &why);
    // Wraps the inner reason, so the message names both the embedded field and what was wrong with
    // its picture.
    if (!s) error = "textureImageData holds no readable picture (" + why + ")";
    return s;
}

} // namespace eng
