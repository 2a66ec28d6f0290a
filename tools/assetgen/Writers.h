#pragma once
// Byte-exact encoders: the same pixels always give the same file (no timestamps, fixed settings).

#include <cairo.h>

#include <string>

namespace ag {

std::string encodePng(cairo_surface_t* s);
// JPEG keeps no alpha: the picture is laid on `background` first.
std::string encodeJpeg(cairo_surface_t* s, int quality = 90);
cairo_surface_t* decodeJpeg(const std::string& bytes); // null on failure
std::string gzipBytes(const std::string& in);
std::string base64(const std::string& in);
bool writeFile(const std::string& path, const std::string& bytes);
std::string readFileBytes(const std::string& path);

} // namespace ag
