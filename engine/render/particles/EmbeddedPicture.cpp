/*
 * Turns picture files held in memory, or base64 text of compressed ones, into SDL surfaces.
 * decodeEmbeddedPicture chains decodeBase64, inflateGzipOrZlib and loadPictureFromMemory and stops
 * at the first that fails. loadPictureFromMemory checks length, format and header dimensions
 * before decodePictureBytes spends memory on pixels, then compares the result with the header.
 * Failure comes back as null or an empty optional, and the functions that produce surfaces can
 * also give a reason in words.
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

constexpr std::array<int8_t, 256> makeBase64Table() {
    std::array<int8_t, 256> t{};
    // -1 marks characters outside the alphabet; 0 cannot, since it is the value of 'A'.
    t.fill(-1);
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i)
        t[static_cast<unsigned char>(alphabet[i])] = static_cast<int8_t>(i);
    return t;
}

std::string formatList(PictureFormats formats) {
    std::string out;
    for (PictureFormat f : {PictureFormat::Png, PictureFormat::Jpeg, PictureFormat::Tiff})
        if (formats & formatSet(f)) out += std::string(out.empty() ? "" : " or ") + pictureFormatName(f);
    return out;
}

bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

} // namespace

// Collects six bits per character and emits a byte whenever eight are ready. "TWFu" has the values
// 19, 22, 5, 46: after W twelve bits are held, giving 77 ('M') with four left over; F then gives
// 97 ('a') and u gives 110 ('n').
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
        // Bits already emitted stay in the upper part and eventually shift out, which is well
        // defined for an unsigned type; only the low `bitCount` bits still matter.
        bits = (bits << 6) | static_cast<uint32_t>(v);
        bitCount += 6;
        ++symbols;
        if (bitCount >= 8) {
            bitCount -= 8;
            out.push_back(static_cast<char>((bits >> bitCount) & 0xFF));
        }
    }
    // Padding counts as symbols, so "TQ==" passes and yields one byte, while a bare "TQ" is
    // refused. Empty text passes and gives an empty string.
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
    // inflate() returns Z_OK as long as it makes progress, so the loop ends at the stream's end,
    // on an error, or when input runs out.
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(chunk.data());
        zs.avail_out = static_cast<uInt>(chunk.size());
        rc = inflate(&zs, Z_NO_FLUSH);
        out.append(chunk.data(), chunk.size() - zs.avail_out);
        // Tested after each append, so `out` exceeds the limit by at most one 16384-byte chunk.
        // Overwriting `rc` ends the loop, still passes through inflateEnd(), and fails the check
        // below even if the stream had just finished.
        if (out.size() > kMaxInflatedBytes) rc = Z_MEM_ERROR;
    }
    inflateEnd(&zs);
    // A stream cut short stops with Z_BUF_ERROR, damaged data with Z_DATA_ERROR.
    if (rc != Z_STREAM_END) return std::nullopt;
    return out;
}

SDL_Surface* loadPictureFromMemory(std::string_view bytes, std::string* error, std::string* warning,
                                   PictureFormats formats) {
    // Lets each check below refuse in one return, whether or not the caller asked for the reason.
    auto fail = [error](std::string why) -> SDL_Surface* {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (bytes.empty()) return fail("empty file");
    // decodePictureBytes hands the length to SDL as an int, so a larger one must be stopped before
    // it gets there.
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return fail("too large a file");
    const std::optional<PictureFormat> format = pictureFormatOf(bytes);
    if (!format || (formats & formatSet(*format)) == 0)
        return fail(format ? std::string("not read: it is a ") + pictureFormatName(*format) +
                                 " file, and only " + formatList(formats) + " is read here"
                           : "not read: it is not a " + formatList(formats) + " file");
    const std::optional<PictureDimensions> d = readPictureDimensions(bytes);
    if (!d)
        return fail(std::string("refused before decoding: its ") + pictureFormatName(*format) +
                    " header gives no size that can be checked");
    const Renderer* r = Director::get().getRenderer();
    // With no renderer, 0 is passed in place of its texture limit.
    const std::string_view why = pictureTooLarge(*d, r ? r->maxTextureSide() : 0);
    if (!why.empty())
        return fail("refused before decoding: its header claims " + std::to_string(d->width) + " x " +
                    std::to_string(d->height) + " pixels, and " + std::string(why));
    // decodePictureBytes writes `error` itself, so its failure is passed on without fail(), which
    // would overwrite the reason.
    SDL_Surface* s = decodePictureBytes(bytes, error);
    if (!s) return nullptr;
    // The size checks above trusted the header, so a surface of any other size is freed and
    // refused.
    if (s->w != d->width || s->h != d->height) {
        SDL_FreeSurface(s);
        return fail("its header says " + std::to_string(d->width) + " x " + std::to_string(d->height) +
                    " pixels, but it decoded to another size");
    }
    // A cut-off JPEG still counts as success: the surface is returned and only `warning` tells the
    // caller.
    if (warning && isTruncatedJpeg(bytes)) *warning = "the JPEG data is cut short; showing what decoded";
    return s;
}

SDL_Surface* decodePictureBytes(std::string_view bytes, std::string* error) {
    const std::optional<PictureFormat> format = pictureFormatOf(bytes);
    // The stream reads the caller's bytes in place, so they must stay alive until decoding ends.
    // An unknown format leaves `rw` null and falls through to the error below.
    SDL_RWops* rw = format ? SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())) : nullptr;
    SDL_Surface* s = nullptr;
    if (rw) {
        // Never SDL_image's own guess: only the decoder whose header was checked may run.
        switch (*format) {
        case PictureFormat::Png:
            s = IMG_LoadPNG_RW(rw);
            break;
        case PictureFormat::Jpeg:
            s = IMG_LoadJPG_RW(rw);
            break;
        case PictureFormat::Tiff:
            s = IMG_LoadTIF_RW(rw);
            break;
        }
        // The IMG_Load functions used here leave the stream open, whether they succeed or fail, so
        // it is closed once for all of them.
        SDL_RWclose(rw);
    }
    if (!s && error)
        *error = format ? std::string("not a readable picture (") + IMG_GetError() + ")"
                        : std::string("not a picture format the game reads");
    return s;
}

SDL_Surface* decodeEmbeddedPicture(std::string_view base64, std::string& error) {
    const std::optional<std::string> compressed = decodeBase64(base64);
    // decodeBase64 accepts blank text, so an empty result is caught here and reported as bad
    // base64.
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
    // No warning is requested: it is set only for JPEG, which kEmbeddedFormats leaves out.
    SDL_Surface* s = loadPictureFromMemory(*picture, &why, nullptr, kEmbeddedFormats);
    if (!s) error = "textureImageData holds no readable picture (" + why + ")";
    return s;
}

} // namespace eng
