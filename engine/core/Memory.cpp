#include "engine/core/Memory.h"

// Any C library header defines __GLIBC__ where glibc is the C library; tested before one is
// included, it is never set and everything below compiles to nothing.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {

void releaseFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

namespace {

void useOneHeapForAllThreads() {
#if defined(__GLIBC__)
    // Not a fixed mmap threshold as well: every picture's pixels would then come fresh from the
    // system and fault in page by page, ~20 ms more in a scene switch's frame (measured with
    // bench_screens), for no gain in what the heap keeps over round trips.
    // One heap for every thread: the picture decoders' own heaps would each keep what a scene's
    // pictures left in them, and grow from visit to visit. Threads allocate little per frame, so
    // sharing costs nothing measurable.
    mallopt(M_ARENA_MAX, 1);
#endif
}

// Before main, so before any thread has a heap of its own: a thread's heap is chosen when it
// first allocates, and the drivers start theirs before the director exists.
[[maybe_unused]] const bool heapSetUpAtStart = (useOneHeapForAllThreads(), true);
} // namespace

} // namespace eng
