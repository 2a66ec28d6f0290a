#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer on) in
# build-fuzz and fuzzes each for SECONDS (default 60), starting from its seed corpus.
#   ./scripts/fuzz.sh [SECONDS] [TARGET...]   targets: property_list embedded_picture settings script
# New inputs go to build-fuzz/corpus/TARGET, crashers to build-fuzz/crashes/TARGET; a minimised
# crasher (libFuzzer's -minimize_crash=1) belongs in tests/fuzz/regressions/TARGET, where the
# normal test run replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(property_list embedded_picture settings script)
./scripts/install-deps.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSALON_FUZZ=ON \
  -DSALON_SANITIZE=ON -DSALON_BENCH=OFF >/dev/null
cmake --build build-fuzz --target fuzzers
export SDL_VIDEODRIVER=offscreen ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/crashes/$t"
  echo "== $t: ${seconds}s"
  "build-fuzz/tests/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 -max_len=65536 \
    -artifact_prefix="build-fuzz/crashes/$t/" "build-fuzz/corpus/$t" "tests/fuzz/corpus/$t" \
    2>&1 | grep -E "^stat::number_of_executed_units|^==|ERROR|SUMMARY|Done" || true
done
