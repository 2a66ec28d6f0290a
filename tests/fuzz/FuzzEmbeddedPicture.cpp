// The picture a particle file embeds: base64, then gzip or zlib, then a picture file. The input
// is taken both as the base64 text and, to reach the later steps, as the picture bytes.
#include "engine/io/PictureHeader.h"
#include "engine/render/particles/EmbeddedPicture.h"

#include <SDL.h>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (SDL_Surface* s = eng::decodeEmbeddedPicture(bytes, error)) SDL_FreeSurface(s);
    (void)eng::readPictureDimensions(bytes);
    (void)eng::isTruncatedJpeg(bytes);
    (void)eng::isTruncatedFont(bytes);
    if (SDL_Surface* s = eng::loadPictureFromMemory(bytes, &error)) SDL_FreeSurface(s);
    return 0;
}
