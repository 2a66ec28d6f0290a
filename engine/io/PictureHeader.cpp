/*
 * Reads sizes and damage signs straight from the bytes of picture and font files, without decoding
 * them. The leading signature picks one parser per format, and each parser checks that the bytes
 * it needs are there before the unchecked integer readers touch them. The sizes found then go to a
 * separate limit check, since a parser reports whatever the header claims, zero or huge values
 * included.
 */
#include "engine/io/PictureHeader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace eng {
namespace {

// The caller must have checked that the bytes exist. The step through unsigned char matters where
// char is signed: 0xFF would otherwise widen to a negative number and spoil the upper bits. Bytes
// 01 02 give 258 here and 513 in le16.
uint32_t be16(std::string_view b, size_t at) {
    return (static_cast<uint32_t>(static_cast<unsigned char>(b[at])) << 8) |
           static_cast<unsigned char>(b[at + 1]);
}
uint32_t be32(std::string_view b, size_t at) {
    return (be16(b, at) << 16) | be16(b, at + 2);
}
uint32_t le16(std::string_view b, size_t at) {
    return (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8) |
           static_cast<unsigned char>(b[at]);
}
uint32_t le32(std::string_view b, size_t at) {
    return (le16(b, at + 2) << 16) | le16(b, at);
}

std::optional<PictureDimensions> png(std::string_view b) {
    // Signature, then the IHDR chunk: length, type, width, height.
    if (b.size() < 24 || b.substr(12, 4) != "IHDR") return std::nullopt;
    return PictureDimensions{static_cast<long>(be32(b, 16)), static_cast<long>(be32(b, 20))};
}

bool isStartOfFrame(unsigned marker) {
    // C4, C8 and CC lie inside the range but are not frame headers (C4 holds Huffman tables, for
    // one), so they carry no picture size.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<PictureDimensions> jpeg(std::string_view b) {
    // Starts after the two-byte start marker, which readPictureDimensions has already matched.
    size_t at = 2;
    while (at + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[at]) != 0xFF) return std::nullopt;
        const unsigned marker = static_cast<unsigned char>(b[at + 1]);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) { // no length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt; // no frame header before the data
        const size_t length = be16(b, at + 2);
        if (isStartOfFrame(marker)) {
            // A frame header holds marker (2), length (2), sample precision (1), height (2) and
            // width (2): nine bytes, with the height before the width.
            if (at + 9 > b.size()) return std::nullopt;
            return PictureDimensions{static_cast<long>(be16(b, at + 7)), static_cast<long>(be16(b, at + 5))};
        }
        if (length < 2) return std::nullopt;
        // The length counts its own two bytes but not the marker's, so a segment of length 16 puts
        // the next marker 18 bytes on. Less than 2 is impossible and is refused above.
        at += 2 + length;
    }
    return std::nullopt;
}

std::optional<PictureDimensions> gif(std::string_view b) {
    if (b.size() < 10) return std::nullopt;
    return PictureDimensions{static_cast<long>(le16(b, 6)), static_cast<long>(le16(b, 8))};
}

std::optional<PictureDimensions> bmp(std::string_view b) {
    if (b.size() < 26) return std::nullopt;
    // The size of the information header tells the layouts apart: the 12-byte one stores its sides
    // as 16-bit values, the others are read as 32-bit ones.
    const uint32_t header = le32(b, 14);
    if (header == 12)
        return PictureDimensions{static_cast<long>(le16(b, 18)), static_cast<long>(le16(b, 20))};
    // Height is negative for a top-down picture.
    const auto w = static_cast<int32_t>(le32(b, 18));
    const auto h = static_cast<int32_t>(le32(b, 22));
    return PictureDimensions{std::labs(static_cast<long>(w)), std::labs(static_cast<long>(h))};
}

std::optional<PictureDimensions> tiff(std::string_view b) {
    // The first letter gives the byte order of every number that follows. Reading it before the
    // size check is fine because the caller has matched four bytes.
    const bool little = b[0] == 'I';
    auto u16 = [&](size_t at) { return little ? le16(b, at) : be16(b, at); };
    auto u32 = [&](size_t at) { return little ? le32(b, at) : be32(b, at); };
    if (b.size() < 8) return std::nullopt;
    const size_t ifd = u32(4);
    // The first comparison must come first: the sizes are unsigned, so the subtraction would wrap
    // round if the directory began past the end.
    if (ifd > b.size() || b.size() - ifd < 2) return std::nullopt;
    const size_t entries = u16(ifd);
    // Two bytes of count, then 12 for each entry: with 30 bytes left, 28 / 12 leaves room for 2
    // entries, so a count of 3 is refused.
    if ((b.size() - ifd - 2) / 12 < entries) return std::nullopt;
    long width = -1, height = -1;
    for (size_t i = 0; i < entries; ++i) {
        const size_t e = ifd + 2 + i * 12;
        const uint32_t tag = u16(e), type = u16(e + 2);
        if (tag != 256 && tag != 257) continue;
        long& side = tag == 256 ? width : height;
        // Given twice, or as a type whose value lives elsewhere or converts: no size to trust.
        if (side >= 0 || (type != 3 && type != 4) || u32(e + 4) != 1) return std::nullopt;
        // SHORT values sit in the first two bytes of the value field, LONG values fill it.
        side = type == 3 ? static_cast<long>(u16(e + 8)) : static_cast<long>(u32(e + 8));
    }
    // A side still at -1 was never given.
    if (width < 0 || height < 0) return std::nullopt;
    return PictureDimensions{width, height};
}

} // namespace

std::optional<PictureFormat> pictureFormatOf(std::string_view b) {
    if (b.starts_with(std::string_view("\x89PNG\r\n\x1a\n", 8))) return PictureFormat::Png;
    if (b.starts_with("\xFF\xD8\xFF")) return PictureFormat::Jpeg;
    // The explicit length keeps the zero byte in the signature; a view made from the bare literal
    // would stop before it.
    if (b.starts_with(std::string_view("II*\0", 4)) || b.starts_with(std::string_view("MM\0*", 4)))
        return PictureFormat::Tiff;
    return std::nullopt;
}

const char* pictureFormatName(PictureFormat format) {
    switch (format) {
    case PictureFormat::Png:
        return "PNG";
    case PictureFormat::Jpeg:
        return "JPEG";
    case PictureFormat::Tiff:
        return "TIFF";
    }
    return "?";
}

std::optional<PictureDimensions> readPictureDimensions(std::string_view b) {
    if (b.size() >= 8 && b.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) return png(b);
    if (b.size() >= 3 && b.substr(0, 2) == "\xFF\xD8") return jpeg(b);
    if (b.size() >= 6 && (b.substr(0, 6) == "GIF87a" || b.substr(0, 6) == "GIF89a")) return gif(b);
    if (b.size() >= 2 && b.substr(0, 2) == "BM") return bmp(b);
    if (b.size() >= 4 &&
        (b.substr(0, 4) == std::string_view("II*\0", 4) || b.substr(0, 4) == std::string_view("MM\0*", 4)))
        return tiff(b);
    return std::nullopt;
}

std::string_view pictureTooLarge(const PictureDimensions& d, long rendererLimit) {
    if (d.width <= 0 || d.height <= 0) return "its header gives it no size";
    // Applies whatever the renderer takes: 8192 passes and 8193 does not. With a renderer limit of
    // 4096, a side of 5000 gets past this test and is refused by the next.
    if (d.width > kMaxPictureSide || d.height > kMaxPictureSide)
        return "it is larger than 8192 pixels on a side";
    if (rendererLimit > 0 && (d.width > rendererLimit || d.height > rendererLimit))
        return "it is larger than the largest texture the renderer takes";
    return {};
}

bool isTruncatedJpeg(std::string_view b) {
    if (b.size() < 2 || b.substr(0, 2) != "\xFF\xD8") return false;
    // A file with no scan at all counts as cut off, and so does one whose last end marker lies
    // before the first scan.
    const size_t scan = b.find("\xFF\xDA");
    if (scan == std::string_view::npos) return true;
    // The end marker, after the scan data (some writers add bytes after it).
    const size_t end = b.rfind("\xFF\xD9");
    return end == std::string_view::npos || end < scan;
}

bool isTruncatedFont(std::string_view b) {
    if (b.size() < 12) return true;
    // A collection holds several fonts; its directory is not checked here.
    if (b.substr(0, 4) == "ttcf") return false;
    const size_t tables = be16(b, 4);
    // A 12-byte header, then 16 bytes for each table record: 44 bytes hold 2 records, so a count
    // of 3 means the directory itself is cut off.
    if ((b.size() - 12) / 16 < tables) return true;
    for (size_t i = 0; i < tables; ++i) {
        const size_t record = 12 + i * 16;
        // The sum needs 64 bits: offset 0xFFFFFFF0 plus length 0x20 would wrap to 0x10 in 32 bits
        // and pass as inside the file.
        const uint64_t offset = be32(b, record + 8), length = be32(b, record + 12);
        if (offset + length > b.size()) return true;
    }
    return false;
}

} // namespace eng
