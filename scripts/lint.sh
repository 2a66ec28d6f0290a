#!/usr/bin/env bash
# Checks the C++ sources: every tracked file against .clang-format, then clang-tidy (.clang-tidy)
# over the engine's and the game's sources; fails on any difference or finding.
# `./scripts/lint.sh --fix-format` rewrites the files in place instead of checking anything.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
root=$PWD
jobs=$(nproc)
mapfile -d '' sources < <(git ls-files -z -- '*.cpp' '*.h' '*.hpp' '*.cc')

if [ "${1:-}" = --fix-format ]; then
  printf '%s\0' "${sources[@]}" | xargs -0 -P "$jobs" -n 16 clang-format -i
  exit 0
fi
[ $# -eq 0 ] || { echo "usage: $0 [--fix-format]" >&2; exit 2; }

differ=$(printf '%s\0' "${sources[@]}" |
  xargs -0 -P "$jobs" -n 1 sh -c 'clang-format --dry-run --Werror "$1" >/dev/null 2>&1 || echo "$1"' sh |
  sort)
if [ -n "$differ" ]; then
  echo "lint: these files differ from .clang-format (./scripts/lint.sh --fix-format rewrites them):" >&2
  echo "$differ" >&2
  exit 1
fi

# A plain configuration of its own: clang-tidy needs only the compile commands and the per-layer
# include roots, both written at configure time, so nothing is built.
build=build-lint
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=OFF -DSALON_BENCH=OFF >/dev/null
layers='engine|state|platform|common|menus|spa|bath|hair|makeover|nails|photo|session|autoplay|app|host'
mapfile -t units < <(grep -o '"file": "[^"]*"' "$build/compile_commands.json" | cut -d'"' -f4 |
  grep -E "^$root/($layers)/" | sort -u)
[ ${#units[@]} -gt 0 ] || { echo "lint: no sources found in $build/compile_commands.json" >&2; exit 1; }

# One report per source, printed together at the end so parallel runs do not interleave.
reports=$build/tidy
rm -rf "$reports" && mkdir -p "$reports"
export build reports
status=0
printf '%s\n' "${units[@]}" |
  xargs -d '\n' -P "$jobs" -n 1 sh -c \
    'clang-tidy -p "$build" --quiet "$1" >"$reports/$(echo "${1#$PWD/}" | tr / _).txt" 2>&1' sh ||
  status=1
grep -hv '^[0-9]* warnings\? generated\.$' "$reports"/*.txt || true
if [ $status -ne 0 ]; then
  echo "lint: clang-tidy found problems (above) in $(grep -lE ": (warning|error):" "$reports"/*.txt | wc -l) of ${#units[@]} sources" >&2
  exit 1
fi
echo "lint: formatting and clang-tidy clean over ${#units[@]} sources"
