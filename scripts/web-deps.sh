#!/usr/bin/env bash
# Builds the libraries the browser edition links (zlib, FreeType, SDL2, SDL2_image, SDL2_ttf,
# SDL2_mixer, tinyxml2) from Debian's own source packages with Debian's emscripten, once per
# machine: into ~/.cache/glamorette-web/<key>/, the key naming emscripten's version, every source
# package's version and this script's own hash, so a new version builds anew and an old folder is
# never reused by mistake. Prints the folder on its last line.
#
# Usage: scripts/web-deps.sh [--print-dir] [--with-browser]
#   --print-dir     prints the folder only, building nothing
#   --with-browser  installs Chromium too (for the browser tests)
# Environment: GLAMORETTE_WEB_CACHE (default ~/.cache/glamorette-web), WEB_JOBS (default 5).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
jobs="${WEB_JOBS:-5}"
cache_root="${GLAMORETTE_WEB_CACHE:-$HOME/.cache/glamorette-web}"

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

# Debian source package -> what it is called in the key.
sources=(zlib freetype libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer tinyxml2)

with_browser=0
print_dir=0
for arg in "$@"; do
  case "$arg" in
    --with-browser) with_browser=1 ;;
    --print-dir) print_dir=1 ;;
    *) echo "web-deps.sh: unknown option $arg" >&2; exit 2 ;;
  esac
done

ensure_tools() {
  local need=() wanted=(emscripten dpkg-dev cmake ninja-build)
  [ "$with_browser" = 1 ] && wanted+=(chromium)
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
  done
  if [ ${#need[@]} -gt 0 ]; then
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${need[@]}"
  fi
}

# apt-get source needs deb-src lines; Debian 12's image ships only deb ones.
ensure_deb_src() {
  if apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package: libsdl2'; then return; fi
  local list=/etc/apt/sources.list.d/glamorette-deb-src.sources
  "${sudo_cmd[@]}" tee "$list" >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  "${sudo_cmd[@]}" apt-get update -qq
}

# Every version the archives list, newest first; the first that downloads is the one built.
source_versions() {
  apt-cache showsrc "$1" | awk '/^Version:/ {print $2}' | sort -Vru
}
# The version of package $1 that downloads (into the current folder when $2 is "fetch").
source_version() {
  local v
  for v in $(source_versions "$1"); do
    if [ "${2:-}" = fetch ]; then
      apt-get source -qq --download-only "$1=$v" >/dev/null 2>&1 && { echo "$v"; return; }
    elif apt-get source --print-uris -qq "$1=$v" 2>/dev/null | grep -q "'"; then
      echo "$v"; return
    fi
  done
  echo "web dependencies: no source of $1 could be had" >&2
  return 1
}

compute_key() {
  local parts emver
  emver="$(dpkg-query -W -f='${Version}' emscripten)"
  parts="emscripten=$emver"
  for s in "${sources[@]}"; do parts+=" $s=$(source_version "$s")"; done
  # The scripts by their contents, not where the checkout is: every clone shares one build.
  parts+=" script=$(cat "$here/web-deps.sh" "$here/web-env.sh" | sha256sum | cut -c1-12)"
  echo "$parts"
}

ensure_tools
ensure_deb_src
key_text="$(compute_key)"
key="$(echo "$key_text" | sha256sum | cut -c1-16)"
dir="$cache_root/$key"
if [ "$print_dir" = 1 ]; then echo "$dir"; exit 0; fi
# One build at a time per machine: a second run (the test command beside web.sh, say) waits for
# the first and then reuses what it built, instead of deleting it half-way.
mkdir -p "$cache_root"
exec 9>"$cache_root/.lock"
flock 9
if [ -f "$dir/done" ]; then
  echo "web dependencies: reusing $dir"
  echo "$dir"
  exit 0
fi

start=$(date +%s)
echo "web dependencies: building into $dir ($key_text)"
# An unfinished folder (no "done") is started again from nothing.
rm -rf "$dir"
mkdir -p "$dir"/{src,build,prefix}
work="$dir"
# shellcheck source=scripts/web-env.sh
source "$here/web-env.sh"
web_emscripten_env "$work"
prefix="$work/prefix"

cd "$work/src"
for s in "${sources[@]}"; do
  got="$(source_version "$s" fetch)"
  # The key names the version first listed; a mirror without it gives an older one: say so.
  case " $key_text " in *" $s=$got "*) ;; *) echo "  $s: $got (the newest listed did not download)" ;; esac
done
for dsc in ./*.dsc; do dpkg-source -x --skip-patches "$dsc" >/dev/null 2>&1 || dpkg-source -x "$dsc" >/dev/null; done
# Apply Debian's patches where the tree has them (dpkg-source without --skip-patches does that
# for 3.0 (quilt) sources); the run above already tried that.
srcdir() { find "$work/src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -1; }

common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_C_FLAGS="-O2" -DCMAKE_CXX_FLAGS="-O2")
build() { # name source-dir cmake-args...
  local name="$1" src="$2"
  shift 2
  local t0=$(date +%s)
  emcmake cmake -S "$src" -B "$work/build/$name" "${common[@]}" "$@" >"$work/build/$name.log" 2>&1 ||
    { tail -40 "$work/build/$name.log"; exit 1; }
  cmake --build "$work/build/$name" -j "$jobs" >>"$work/build/$name.log" 2>&1 ||
    { tail -40 "$work/build/$name.log"; exit 1; }
  cmake --install "$work/build/$name" >>"$work/build/$name.log" 2>&1
  echo "  $name: $(($(date +%s) - t0)) s"
}

# zlib's CMake file wants a Windows resource Debian's source leaves out: its own configure instead.
t0=$(date +%s)
(cd "$(srcdir zlib)" && emconfigure ./configure --static --prefix="$prefix" && emmake make -j "$jobs" libz.a &&
  emmake make install-libz install-headers 2>/dev/null || emmake make install) >"$work/build/zlib.log" 2>&1 ||
  { tail -40 "$work/build/zlib.log"; exit 1; }
echo "  zlib: $(($(date +%s) - t0)) s"
build freetype "$(srcdir freetype)" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON
build sdl2 "$(srcdir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
build sdl2_image "$(srcdir libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF
build sdl2_ttf "$(srcdir libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
build sdl2_mixer "$(srcdir libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_OGG=OFF \
  -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF
build tinyxml2 "$(srcdir tinyxml2)" -Dtinyxml2_BUILD_TESTING=OFF

echo "$key_text" >"$work/versions.txt"
rm -rf "$work/src" "$work/build"
touch "$work/done"
echo "web dependencies: built in $(($(date +%s) - start)) s" | tee "$dir/build-time.txt"
echo "$dir"
