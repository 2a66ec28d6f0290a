#!/usr/bin/env bash
# The long monkey: EVENTS random events (default 1,000,000) over every screen, under
# AddressSanitizer and UndefinedBehaviorSanitizer, in the test build (build-test, as
# scripts/test.sh makes it). A failing run prints its seed; `--seed S` replays it.
#   ./scripts/monkey.sh [EVENTS] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
events="${1:-1000000}"
seed="${2:-$RANDOM$RANDOM}"
./scripts/install-deps.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSALON_SANITIZE=ON -DSALON_WERROR=ON >/dev/null
cmake --build build-test --target salon
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
./build-test/salon --headless --data "$data" --monkey "$events" --seed "$seed"
