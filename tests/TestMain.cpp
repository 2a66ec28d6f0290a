// Every test binary starts here: no display and no sound card are needed, whether the tests run
// under CTest or by hand.
#include "engine/platform/LeakCheckSupport.h"

#include <cstdlib>
#include <gtest/gtest.h>

// The leak checker walks every thread's dynamic TLS at exit, and with this glibc it meets a block
// of a bogus address there and crashes ("Tracer caught signal 11" at a DTLS address), in one test
// program or another as the code's layout shifts. Not following __tls_get_addr keeps those
// blocks out of its walk; every other root is still scanned. Weak: a program with options of its
// own (the JNI tests) keeps them.
extern "C" __attribute__((weak)) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SALON_TEST_DATA", SALON_TEST_DATA_DIR, 0);
    // Mesa's software renderer draws on the calling thread: test frames are small and CTest
    // already runs one test per core. With renderer threads the leak checker's stop-the-world
    // crashes now and then at exit ("Tracer caught signal 11"), so this holds even when the
    // shell asks for threads (as the bench does).
    setenv("LP_NUM_THREADS", "0", 1);
    // Mesa's shader cache writes from a thread of its own, which crashes the same stop-the-world
    // now and then; the tests compile their few shaders afresh instead.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    eng::pinGlDriverForLeakChecks();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
