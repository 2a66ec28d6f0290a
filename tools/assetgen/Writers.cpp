/*
 * Turns pictures and byte strings into file contents in memory and moves such contents to and from
 * disk. Results are plain strings, so steps can be chained, for example PNG, then gzip, then
 * base64. JPEG also works in the other direction, giving a new surface that the caller must
 * destroy; surfaces passed in stay with the caller. Nothing is shared between calls. PNG and gzip
 * failures throw, while writeFile returns false and readFileBytes gives an empty string when a
 * file cannot be opened.
 */
#include "Writers.h"

#include <jpeglib.h>
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace ag {
namespace {

// Cairo may call this several times for one picture, so each piece is appended to the string
// behind closure.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

std::string encodePng(cairo_surface_t* s) {
    std::string out;
    if (cairo_surface_write_to_png_stream(s, appendBytes, &out) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("PNG encoding failed");
    return out;
}

std::string encodeJpeg(cairo_surface_t* s, int quality) {
    // Pending drawing must reach the pixel buffer before it is read directly.
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);

    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* buf = nullptr;
    unsigned long size = 0;
    // The library allocates buf itself, so it is released with free() after the bytes have been
    // copied out. buf and size are final only after jpeg_finish_compress.
    jpeg_mem_dest(&c, &buf, &size);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first. Quality comes after, or
    // the defaults would overwrite it.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, quality, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
    // jpeg_write_scanlines advances next_scanline, which makes it the loop counter.
    while (c.next_scanline < c.image_height) {
        const auto* px =
            reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(c.next_scanline) * stride);
        for (int x = 0; x < w; ++x) {
            // Premultiplied ARGB laid on white.
            const uint32_t p = px[x];
            const unsigned a = p >> 24;
            // Colours are already multiplied by alpha, so adding 255 - a puts them on white and
            // cannot pass 255. Half-transparent red (a 128, red 128) gives red 255 and green 127.
            const unsigned white = 255 - a;
            row[static_cast<size_t>(x) * 3 + 0] = static_cast<unsigned char>(((p >> 16) & 0xFF) + white);
            row[static_cast<size_t>(x) * 3 + 1] = static_cast<unsigned char>(((p >> 8) & 0xFF) + white);
            row[static_cast<size_t>(x) * 3 + 2] = static_cast<unsigned char>((p & 0xFF) + white);
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::string out(reinterpret_cast<char*>(buf), size);
    free(buf);
    return out;
}

cairo_surface_t* decodeJpeg(const std::string& bytes) {
    jpeg_decompress_struct d{};
    jpeg_error_mgr err{};
    d.err = jpeg_std_error(&err);
    jpeg_create_decompress(&d);
    jpeg_mem_src(&d, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&d, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&d);
        return nullptr;
    }
    // Set after the header, which picks its own default, and before decompression starts, which
    // fixes the output size read below.
    d.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d);
    const int w = static_cast<int>(d.output_width), h = static_cast<int>(d.output_height);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
    while (d.output_scanline < d.output_height) {
        JSAMPROW r = row.data();
        // Taken before the read, because jpeg_read_scanlines moves output_scanline on.
        const int y = static_cast<int>(d.output_scanline);
        jpeg_read_scanlines(&d, &r, 1);
        auto* px = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(x) * 3;
            px[x] = 0xFF000000u | (uint32_t{row[i]} << 16) | (uint32_t{row[i + 1]} << 8) | row[i + 2];
        }
    }
    jpeg_finish_decompress(&d);
    jpeg_destroy_decompress(&d);
    // Tells cairo that the pixels were changed without its drawing calls.
    cairo_surface_mark_dirty(s);
    return s;
}

std::string gzipBytes(const std::string& in) {
    z_stream z{};
    // 16 + 15: gzip wrapper; zlib writes a zero modification time, so the bytes are stable.
    if (deflateInit2(&z, 9, Z_DEFLATED, 16 + 15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("zlib");
    // Room for the worst case, so one deflate call can finish the stream; anything but
    // Z_STREAM_END is treated as an error. The string is then cut to the length really used.
    std::string out(deflateBound(&z, static_cast<uLong>(in.size())) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    if (deflate(&z, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("gzip failed");
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// Each 3 bytes become 4 characters of 6 bits: "Man" gives "TWFu". The casts to unsigned char stop
// bytes from 128 up from spreading their sign bit over the others.
std::string base64(const std::string& in) {
    static const char* t = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    for (; i + 2 < in.size(); i += 3) {
        const unsigned v = (static_cast<unsigned char>(in[i]) << 16) |
                           (static_cast<unsigned char>(in[i + 1]) << 8) |
                           static_cast<unsigned char>(in[i + 2]);
        out += t[(v >> 18) & 63];
        out += t[(v >> 12) & 63];
        out += t[(v >> 6) & 63];
        out += t[v & 63];
    }
    // One byte left gives two characters and "==", so "M" becomes "TQ=="; two left give three and
    // "=", so "Ma" becomes "TWE=". Empty input gives an empty string.
    if (i + 1 == in.size()) {
        const unsigned v = static_cast<unsigned char>(in[i]) << 16;
        out += t[(v >> 18) & 63];
        out += t[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == in.size()) {
        const unsigned v =
            (static_cast<unsigned char>(in[i]) << 16) | (static_cast<unsigned char>(in[i + 1]) << 8);
        out += t[(v >> 18) & 63];
        out += t[(v >> 12) & 63];
        out += t[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

bool writeFile(const std::string& path, const std::string& bytes) {
    // Written beside the target and renamed, so an interrupted build never leaves half a file.
    const std::string tmp = path + ".part";
    {
        // The inner block closes the stream, and so flushes it, before the rename.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    return std::rename(tmp.c_str(), path.c_str()) == 0;
}

// A missing file and an empty one look the same to the caller, so check for an empty result where
// that matters.
std::string readFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

} // namespace ag
