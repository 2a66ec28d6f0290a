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

// Nullopt when the format is not one of the above or the header is cut short. A TIFF whose first
// directory gives its width or height twice, or in any form but one SHORT or LONG, says nothing:
// the decoder might read another value than this check.
std::optional<PictureDimensions> readPictureDimensions(std::string_view bytes);

// The formats the game decodes: its art is PNG and JPEG, the pictures its particle files carry
// are PNG (and TIFF in files from other tools). Every other format is refused unread, because
// each decoder allocates by its own reading of its header, and only these headers are checked.
enum class PictureFormat { Png, Jpeg, Tiff };
// Which of them the file's own first bytes say it is; nullopt for anything else.
std::optional<PictureFormat> pictureFormatOf(std::string_view bytes);
const char* pictureFormatName(PictureFormat format);

// The most a decode of an allowed picture may ask for in one piece: the pixels of the largest
// picture the game decodes, with room for row padding.
inline constexpr unsigned long long kMaxDecodeAllocation = 4ull * 8192 * 8192 + (1ull << 20);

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
