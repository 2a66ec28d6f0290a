#pragma once
// Pictures that particle files carry inside themselves: base64 text of a gzip (or zlib) stream
// of PNG or TIFF bytes. Each step answers nothing when its input is damaged.

#include "engine/io/PictureHeader.h"

#include <optional>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace eng {

// Standard base64; whitespace (the files wrap long lines) is skipped, anything else is an error.
std::optional<std::string> decodeBase64(std::string_view text);
// A whole gzip or zlib stream, told apart by its header.
std::optional<std::string> inflateGzipOrZlib(std::string_view compressed);
// Sets of the formats of PictureHeader.h.
using PictureFormats = unsigned;
constexpr PictureFormats formatSet(PictureFormat f) {
    return 1u << static_cast<unsigned>(f);
}
// Picture files among the art: PNG and JPEG.
inline constexpr PictureFormats kArtFormats = formatSet(PictureFormat::Png) | formatSet(PictureFormat::Jpeg);
// Pictures inside particle files: PNG and TIFF.
inline constexpr PictureFormats kEmbeddedFormats =
    formatSet(PictureFormat::Png) | formatSet(PictureFormat::Tiff);

// A picture file held in memory, in one of `formats`, told by its own first bytes; the caller
// frees the surface. Any other format, a header whose size cannot be read, and a header claiming
// more than the game decodes (kMaxPictureSide, or the renderer's largest texture) are refused
// before decoding, with the reason in `error`; `warning` is set for a picture that decoded only
// in part (a cut-off JPEG).
SDL_Surface* loadPictureFromMemory(std::string_view bytes, std::string* error = nullptr,
                                   std::string* warning = nullptr, PictureFormats formats = kArtFormats);

// The decoding alone, with the decoder its first bytes name, for bytes whose header has been
// checked as above (any thread).
SDL_Surface* decodePictureBytes(std::string_view bytes, std::string* error = nullptr);

// The three steps in a row; on failure `error` says which one broke.
SDL_Surface* decodeEmbeddedPicture(std::string_view base64, std::string& error);

} // namespace eng
