#!/bin/sh
# The installed game on its own: `cmake --install` into a temporary prefix lays out everything a
# desktop and a packager look for (the program in games/, the desktop entry naming it, icons,
# AppStream, manual page, bash completion, licence, changelog, the font linked to the system's),
# then a headless script from the installed program to the spa, with the source and build trees
# out of reach (a private mount namespace lays empty folders over them, so nothing compiled in
# can be found). An installed program never falls back on the build tree's assets.
#   installed-game.sh BUILD_DIR SOURCE_DIR
set -eu
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/salon-installed-XXXXXX)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
cp "$here/to-the-spa.txt" "$work/"
p=$work/prefix
for f in games/salon share/applications/net.glamorette.glamorette.desktop \
         share/metainfo/net.glamorette.glamorette.metainfo.xml \
         share/icons/hicolor/16x16/apps/net.glamorette.glamorette.png \
         share/icons/hicolor/256x256/apps/net.glamorette.glamorette.png \
         share/icons/hicolor/scalable/apps/net.glamorette.glamorette.svg \
         share/man/man6/salon.6.gz share/bash-completion/completions/salon \
         share/doc/glamorette/copyright share/doc/glamorette/changelog.gz share/glamorette/HomeScreen; do
  [ -e "$p/$f" ] || { echo "not installed: $f"; exit 1; }
done
[ ! -e "$p/bin/salon" ] || { echo "the program is in bin/ as well as games/"; exit 1; }
grep -qx "Exec=$p/games/salon" "$p/share/applications/net.glamorette.glamorette.desktop" ||
  { echo "the desktop entry does not name the installed program:"; cat "$p/share/applications/"*.desktop; exit 1; }
# The metadata desktops and stores read, where their checkers are at hand.
if command -v appstreamcli > /dev/null; then
  appstreamcli validate --pedantic --no-net "$p/share/metainfo/net.glamorette.glamorette.metainfo.xml" ||
    { echo "the AppStream metadata is not valid"; exit 1; }
fi
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$p/share/applications/net.glamorette.glamorette.desktop" ||
    { echo "the desktop entry is not valid"; exit 1; }
fi
# The font: a link to the system's Liberation Sans under the game's name for it.
font=$p/share/glamorette/Resources/arial.ttf
[ -L "$font" ] && [ -f "$font" ] || { echo "the font is not a working link: $(ls -l "$font")"; exit 1; }
case $(readlink "$font") in */LiberationSans-Regular.ttf) ;; *) echo "the font links elsewhere"; exit 1 ;; esac
# The manual page shows every option --help lists; the completion offers each of them.
options=$("$p/games/salon" --help | grep -o -- '^  --[a-z-]*' | sed 's/^  //')
man=$(gzip -dc "$p/share/man/man6/salon.6.gz")
for o in $options; do
  printf '%s' "$man" | grep -q -- "$(printf '%s' "$o" | sed 's/-/\\\\-/g')" || { echo "the manual page lacks $o"; exit 1; }
  grep -q -- "$o" "$p/share/bash-completion/completions/salon" || { echo "bash completion lacks $o"; exit 1; }
done
if command -v man > /dev/null; then
  warnings=$(gzip -dc "$p/share/man/man6/salon.6.gz" | LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l - 2>&1 > /dev/null)
  [ -z "$warnings" ] || { echo "the manual page has faults: $warnings"; exit 1; }
fi
# Moved away from its assets with the build tree in reach: the installed program says what is
# missing rather than playing from a developer's tree.
mv "$p/share/glamorette" "$work/away"
if (cd "$work" && "$p/games/salon" --headless --script to-the-spa.txt --data data0 > "$work/log0.txt" 2>&1); then
  echo "the installed program played from the build tree's assets"; cat "$work/log0.txt"; exit 1
fi
grep -q "cannot find the game's pictures" "$work/log0.txt" || { cat "$work/log0.txt"; exit 1; }
mv "$work/away" "$p/share/glamorette"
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
salon="'$work/prefix/games/salon' --headless --script to-the-spa.txt"
hidden "$salon --data data" > "$work/log.txt" 2>&1 || { cat "$work/log.txt"; exit 1; }
grep -q '"scene": "SpaView"' "$work/spa.json" || { echo "did not reach the spa"; cat "$work/log.txt"; exit 1; }
if grep -q "no such picture\|cannot read" "$work/log.txt"; then echo "files missing:"; cat "$work/log.txt"; exit 1; fi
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
