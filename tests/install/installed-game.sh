#!/bin/sh
# The installed game on its own: `cmake --install` into a temporary prefix, then a headless script
# from the installed program to the spa, with the source and build trees out of reach (a private
# mount namespace lays empty folders over them, so nothing compiled in can be found).
#   installed-game.sh BUILD_DIR SOURCE_DIR
set -eu
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/salon-installed-XXXXXX)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
cp "$here/to-the-spa.txt" "$work/"
for f in bin/salon share/applications/net.glamorette.Glamorette.desktop \
         share/metainfo/net.glamorette.Glamorette.metainfo.xml \
         share/icons/hicolor/256x256/apps/net.glamorette.Glamorette.png share/glamorette/HomeScreen; do
  [ -e "$work/prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
if ! unshare -m true 2>/dev/null; then
  echo "cannot hide the source and build trees here (needs unshare -m, as root)"
  exit 77
fi
# Everything below runs with the trees hidden.
hidden() {
  unshare -m sh -c "
    mount -t tmpfs none '$source'
    [ -d '$build' ] && mount -t tmpfs none '$build' 2>/dev/null
    [ -e '$source/CMakeLists.txt' ] && { echo 'the source tree is still in reach'; exit 1; }
    cd '$work' && $1"
}
salon="'$work/prefix/bin/salon' --headless --script to-the-spa.txt"
hidden "$salon --data data" > "$work/log.txt" 2>&1 || { cat "$work/log.txt"; exit 1; }
grep -q '"scene": "SpaView"' "$work/spa.json" || { echo "did not reach the spa"; cat "$work/log.txt"; exit 1; }
if grep -q "no such picture" "$work/log.txt"; then echo "pictures missing:"; cat "$work/log.txt"; exit 1; fi
# With its asset folder gone: one clear line, no checkerboards.
mv "$work/prefix/share/glamorette" "$work/moved"
rm -f "$work/spa.json"
if hidden "$salon --data data2" > "$work/log2.txt" 2>&1; then
  echo "ran without its assets"; cat "$work/log2.txt"; exit 1
fi
if [ "$(wc -l < "$work/log2.txt")" -ne 1 ] || ! grep -q "cannot find the game's pictures" "$work/log2.txt"; then
  cat "$work/log2.txt"; exit 1
fi
# The override by environment finds them where they were moved.
hidden "SALON_ASSETS='$work/moved' $salon --data data3" > /dev/null 2>&1
grep -q '"scene": "SpaView"' "$work/spa.json"
echo "the installed game reached the spa with the trees out of reach"
