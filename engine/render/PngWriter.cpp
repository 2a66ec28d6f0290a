/*
 * Encodes a surface to PNG in memory and hands the finished bytes to the atomic file writer. The
 * memory functions are the callbacks of an SDL stream whose private pointer leads to a
 * MemoryWriter on the stack of savePngAtomically. unpremultiplyRgba32 is a separate step on the
 * pixels and is not called by the save.
 */
#include "engine/render/PngWriter.h"

#include "engine/io/FileUtils.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstring>

namespace eng {
namespace {

// An SDL stream that appends to a string, so SDL_image can encode into memory.
struct MemoryWriter {
    std::string bytes;
    size_t position = 0;
};

MemoryWriter& writerOf(SDL_RWops* rw) {
    return *static_cast<MemoryWriter*>(rw->hidden.unknown.data1);
}

Sint64 memorySize(SDL_RWops* rw) {
    return static_cast<Sint64>(writerOf(rw).bytes.size());
}

Sint64 memorySeek(SDL_RWops* rw, Sint64 offset, int whence) {
    MemoryWriter& w = writerOf(rw);
    Sint64 base = 0;
    if (whence == RW_SEEK_CUR)
        base = static_cast<Sint64>(w.position);
    else if (whence == RW_SEEK_END)
        base = static_cast<Sint64>(w.bytes.size());
    const Sint64 to = base + offset;
    // SDL_SetError returns -1, which is also how a seek reports failure; the position stays as it
    // was.
    if (to < 0) return SDL_SetError("seek before the start of a memory stream");
    w.position = static_cast<size_t>(to);
    return to;
}

size_t memoryRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}

size_t memoryWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    MemoryWriter& w = writerOf(rw);
    const size_t n = size * count;
    // Grows only past the end, so a write after a seek back overwrites: 10 bytes, position 8 and 4
    // new bytes make 12.
    if (w.bytes.size() < w.position + n) w.bytes.resize(w.position + n);
    std::memcpy(w.bytes.data() + w.position, data, n);
    w.position += n;
    return count;
}

// Frees the stream alone; the encoded bytes belong to the caller's MemoryWriter and are read after
// the close.
int memoryClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

} // namespace

bool savePngAtomically(SDL_Surface* surface, const std::string& path) {
    if (!surface) return false;
    MemoryWriter writer;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return false;
    rw->size = memorySize;
    rw->seek = memorySeek;
    rw->read = memoryRead;
    rw->write = memoryWrite;
    rw->close = memoryClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &writer;
    // The 1 makes SDL_image close the stream, so it is not freed here.
    if (IMG_SavePNG_RW(surface, rw, 1) != 0) return false;
    return FileUtils::writeFileAtomically(path, writer.bytes);
}

void unpremultiplyRgba32(SDL_Surface* surface) {
    if (!surface) return;
    for (int y = 0; y < surface->h; ++y) {
        auto* px = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x, px += 4) {
            const unsigned a = px[3];
            // Full alpha leaves colours unchanged. Otherwise a / 2 rounds to nearest: colour 64 at
            // alpha 128 gives (16320 + 64) / 128 = 128. Alpha 0 is handled apart to avoid dividing
            // by zero, and a colour above its alpha is capped at 255.
            if (a == 255) continue;
            for (int c = 0; c < 3; ++c)
                px[c] = a == 0 ? 0 : static_cast<uint8_t>(std::min(255u, (px[c] * 255u + a / 2) / a));
        }
    }
}

} // namespace eng
