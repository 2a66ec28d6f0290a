// The picture a particle file embeds: base64, then gzip or zlib, then a picture file. The input
// is taken both as the base64 text and, to reach the later steps, as the picture bytes, in every
// format the game decodes. Whatever the bytes claim, no decode may ask for more memory in one
// piece than the largest picture the game takes: such a request stops the run at once.
#include "engine/io/PictureHeader.h"
#include "engine/render/particles/EmbeddedPicture.h"

#include <SDL.h>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SALON_FUZZ_MALLOC_HOOKS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define SALON_FUZZ_MALLOC_HOOKS 1
#endif
#ifdef SALON_FUZZ_MALLOC_HOOKS
// The sanitizers' runtime has it; gcc ships no header for it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace {

void checkRequest(size_t size, const char* how) {
    if (size <= eng::kMaxDecodeAllocation) return;
    std::fprintf(stderr, "a decode asked for %zu bytes in one %s (the most is %llu)\n", size, how,
                 eng::kMaxDecodeAllocation);
    std::abort();
}

// SDL's own allocations (the surfaces decoders fill) in any build...
SDL_malloc_func sdlMalloc;
SDL_calloc_func sdlCalloc;
SDL_realloc_func sdlRealloc;
SDL_free_func sdlFree;

void* checkedMalloc(size_t size) {
    checkRequest(size, "SDL_malloc");
    return sdlMalloc(size);
}
void* checkedCalloc(size_t count, size_t size) {
    if (size != 0 && count > SIZE_MAX / size) checkRequest(SIZE_MAX, "SDL_calloc");
    checkRequest(count * size, "SDL_calloc");
    return sdlCalloc(count, size);
}
void* checkedRealloc(void* p, size_t size) {
    checkRequest(size, "SDL_realloc");
    return sdlRealloc(p, size);
}

#ifdef SALON_FUZZ_MALLOC_HOOKS
// ...and, under the address sanitizer, the decoders' own (libpng's rows, libtiff's strips).
void onMalloc(const volatile void*, size_t size) {
    checkRequest(size, "allocation");
}
void onFree(const volatile void*) {}
#endif

bool installChecks() {
    SDL_GetMemoryFunctions(&sdlMalloc, &sdlCalloc, &sdlRealloc, &sdlFree);
    SDL_SetMemoryFunctions(checkedMalloc, checkedCalloc, checkedRealloc, sdlFree);
#ifdef SALON_FUZZ_MALLOC_HOOKS
    __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree);
#endif
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool checking = installChecks();
    (void)checking;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (SDL_Surface* s = eng::decodeEmbeddedPicture(bytes, error)) SDL_FreeSurface(s);
    (void)eng::readPictureDimensions(bytes);
    (void)eng::isTruncatedJpeg(bytes);
    (void)eng::isTruncatedFont(bytes);
    for (eng::PictureFormats formats : {eng::kArtFormats, eng::kEmbeddedFormats})
        if (SDL_Surface* s = eng::loadPictureFromMemory(bytes, &error, nullptr, formats)) SDL_FreeSurface(s);
    return 0;
}
