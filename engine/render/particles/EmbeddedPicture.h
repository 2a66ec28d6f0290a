#pragma once
// Pictures that particle files carry inside themselves: base64 text of a gzip (or zlib) stream
// of PNG or TIFF bytes. Each step answers nothing when its input is damaged.

#include <optional>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace eng {

// Standard base64; whitespace (the files wrap long lines) is skipped, anything else is an error.
std::optional<std::string> decodeBase64(std::string_view text);
// A whole gzip or zlib stream, told apart by its header.
std::optional<std::string> inflateGzipOrZlib(std::string_view compressed);
// A picture file held in memory (any format SDL_image reads); the caller frees the surface. A
// picture whose header claims more than the game decodes (kMaxPictureSide, or the renderer's
// largest texture) is refused before decoding, with the reason in `error`; `warning` is set for a
// picture that decoded only in part (a cut-off JPEG).
SDL_Surface* loadPictureFromMemory(std::string_view bytes, std::string* error = nullptr,
                                   std::string* warning = nullptr);

// The decoding alone, for bytes whose header has been checked as above (any thread).
SDL_Surface* decodePictureBytes(std::string_view bytes, std::string* error = nullptr);

// The three steps in a row; on failure `error` says which one broke.
SDL_Surface* decodeEmbeddedPicture(std::string_view base64, std::string& error);

} // namespace eng
