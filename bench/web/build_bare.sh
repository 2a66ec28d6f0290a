#!/usr/bin/env bash
# Builds the bare layers page (bare_layers.c, bare.html) into OUT (default build-web/bare) with
# Debian's emscripten against the same SDL2 the browser edition links, from the same cached
# dependency folder and with the link options that shape a frame the same way: ASYNCIFY handing
# every frame to the browser, WebGL 1 or 2, the same memory. Prints OUT on its last line.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="$(realpath -m "${1:-$root/build-web/bare}")"
deps="$("$root/scripts/web-deps.sh" | tail -1)"
# shellcheck source=../../scripts/web-env.sh
source "$root/scripts/web-env.sh"
web_emscripten_env "$deps"
mkdir -p "$out"
prefix="$deps/prefix"
emcc -O3 -std=c11 -Wall -Wextra -I"$prefix/include/SDL2" -I"$prefix/include" "$here/bare_layers.c" \
  "$prefix/lib/libSDL2.a" -o "$out/bare_layers.js" \
  -sASYNCIFY=1 -sASYNCIFY_STACK_SIZE=262144 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 \
  -sTOTAL_STACK=1048576 -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=1 -sENVIRONMENT=web
cp "$here/bare.html" "$out/index.html"
echo "$out"
