#!/usr/bin/env bash
# The browser edition: installs what it needs, builds the site into build-web/site/ (index.html
# and the files it loads) and serves it on http://127.0.0.1:8000/.
#   --build-only     build, do not serve
#   --host ADDRESS   serve on ADDRESS (0.0.0.0: to phones on the same network)
#   --port PORT      serve on PORT (default 8000)
#   --assets DIR     take the generated assets from DIR (a desktop build's <build>/assets, as
#                    the test command's) instead of drawing them in a native build of its own
# The libraries it links are built once per machine (scripts/web-deps.sh) and reused.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
build_only=0
host=127.0.0.1
port=8000
assets=""
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) build_only=1 ;;
    --host) host="$2"; shift ;;
    --host=*) host="${1#--host=}" ;;
    --port) port="$2"; shift ;;
    --port=*) port="${1#--port=}" ;;
    --assets) assets="$2"; shift ;;
    --assets=*) assets="${1#--assets=}" ;;
    *) echo "web.sh: unknown option $1 (--build-only, --host ADDRESS, --port PORT, --assets DIR)" >&2; exit 2 ;;
  esac
  shift
done
jobs="${WEB_JOBS:-5}"
out="$root/build-web"

./scripts/install-deps.sh
if [ -z "$assets" ]; then
  # The asset generator is a desktop program: the pictures, sounds and font are drawn by a
  # native build, exactly as for the desktop edition.
  cmake -S . -B "$out/native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DSALON_BENCH=OFF >/dev/null
  cmake --build "$out/native" --target salon_assets -j "$jobs"
  assets="$out/native/assets"
elif [ ! -d "$assets/Common" ]; then
  echo "web.sh: $assets holds no generated assets (build the desktop edition first)" >&2
  exit 2
fi

deps="$(./scripts/web-deps.sh | tail -1)"
# shellcheck source=scripts/web-env.sh
source ./scripts/web-env.sh
web_emscripten_env "$deps"

emcmake cmake -S . -B "$out/game" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DSALON_WEB_DEPS="$deps" -DSALON_WEB_ASSETS="$(realpath "$assets")" -DSALON_WEB_SITE="$out/site" >/dev/null
cmake --build "$out/game" -j "$jobs"
# Compressed copies beside the files, served to browsers that take gzip (host/web/serve.py).
for f in "$out"/site/*.wasm "$out"/site/*.js "$out"/site/*.json "$out"/site/*.pack; do
  [ "$f" -nt "$f.gz" ] && gzip -9 -k -f "$f"
done
echo "web.sh: the site is in $out/site ($(du -sh "$out/site" | cut -f1))"

[ "$build_only" = 1 ] && exit 0
echo "web.sh: serving on http://$host:$port/ (Ctrl-C stops)"
exec python3 "$root/host/web/serve.py" --bind "$host" --port "$port" --directory "$out/site"
