#pragma once
// What a picture file says about itself before anyone decodes it: its size in pixels, read from
// the header of the formats the game's art comes in (PNG, JPEG, GIF, BMP, TIFF), and whether a
// JPEG was cut off. Decoders trust these headers and allocate by them, so a tiny file claiming
// to be enormous is refused here, before a byte of pixels is made.

#include <optional>
#include <string_view>

namespace eng {

struct PictureDimensions {
    long width = 0;
    long height = 0;
};

// Nullopt when the format is not one of the above or the header is cut short.
std::optional<PictureDimensions> readPictureDimensions(std::string_view bytes);

// The largest side of a picture the game decodes, whatever the renderer takes.
inline constexpr long kMaxPictureSide = 8192;

// Empty when a picture of `d` may be decoded; otherwise why not. `rendererLimit` is the largest
// texture side of the renderer at hand (0: none, or unknown).
std::string_view pictureTooLarge(const PictureDimensions& d, long rendererLimit);

// True for a JPEG whose data stops before its end marker (it decodes, with the rest grey).
bool isTruncatedJpeg(std::string_view bytes);

// True for a TrueType/OpenType font whose table directory points past the end of the file.
bool isTruncatedFont(std::string_view bytes);

} // namespace eng
