// This program runs a JVM under AddressSanitizer and LeakSanitizer. The JVM catches its own
// faults on purpose (SIGSEGV for null checks and safepoint polls, SIGFPE for division by zero in
// compiled code), which the sanitizers must leave to it, and it keeps memory until the process
// ends, which is not a leak of ours. Set here, so these hold for this program only, by ctest or
// by hand; the game's own leaks in it are still reported. Without the sanitizers nothing reads
// these.

extern "C" const char* __asan_default_options() {
    return "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:allow_user_segv_handler=1";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\n"
           "leak:libjava.so\n"
           "leak:libjli.so\n"
           "leak:libzip.so\n"
           "leak:libnio.so\n"
           "leak:libnet.so\n";
}
