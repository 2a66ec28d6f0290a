#!/usr/bin/env bash
# Installs what the game needs, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# warnings as errors, and runs every test headless (no display, no sound card needed). Arguments
# go to ctest: `./scripts/test.sh -LE slow` leaves out the long scripted visits.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
# The browser edition's tests (label web) need emscripten, its libraries and Chromium.
./scripts/web-deps.sh --with-browser >/dev/null
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSALON_SANITIZE=ON -DSALON_WERROR=ON -DSALON_WEB_TESTS=ON >/dev/null
cmake --build build-test
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-test --output-on-failure -j "$(nproc)" "$@"
