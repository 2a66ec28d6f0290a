#!/bin/sh
# The game in a real window, resized the way a player resizes it, under a virtual X display:
# after a resize to 1200 x 700 the window's own pixels show the whole frame letterboxed (plain
# bars, the frame's edges where they must be), and a click where the PLAY button is seen leaves
# the home screen. Every mode: plain play, a script without pictures, a script that takes
# pictures (the frame kept for screenshots), the demo (which plays by itself: pictures only).
#   resized-window.sh PROBE SALON MODE   (MODE: play, script, shots or demo; on an X display,
#                                        e.g. under with-xvfb.sh or xvfb-run)
set -eu
probe=$1
salon=$2
mode=$3
work=$(mktemp -d /tmp/salon-window-XXXXXX)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"
case $mode in
play) set -- --record rec.txt ;;
script) printf 'wait 600\n' > s.txt && set -- --script s.txt ;;
shots) printf 'wait 1\nshot early.png\nwait 600\n' > s.txt && set -- --script s.txt ;;
demo) set -- --demo ;;
*) echo "unknown mode $mode"; exit 2 ;;
esac
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$salon" --data data "$@" > out.txt 2>&1 &
pid=$!
fail() { echo "$mode: $*"; cat out.txt; exit 1; }
"$probe" resize Glamorette 1200 700 || fail "cannot resize the window"
sleep 2
"$probe" grab Glamorette home.ppm || fail "cannot read the window"
"$probe" letterbox home.ppm 640 1136 || fail "the resized window does not letterbox the frame"
if [ "$mode" != demo ]; then
  # The home screen's PLAY button, in the frame's pixels.
  sleep 3
  "$probe" grab Glamorette home.ppm
  "$probe" tap Glamorette 640 1136 130 548
  sleep 4
  "$probe" grab Glamorette after.ppm
  "$probe" letterbox after.ppm 640 1136 || fail "the next screen is not letterboxed"
  changed=$("$probe" changed home.ppm after.ppm 640 1136)
  button=$("$probe" changed home.ppm after.ppm 640 1136 70 490 120 120)
  echo "after the click: $changed% of the frame and $button% of where PLAY was changed"
  [ "$changed" -ge 15 ] && [ "$button" -ge 50 ] ||
    fail "the click on the seen PLAY button did not leave the home screen"
else
  sleep 4
  "$probe" grab Glamorette later.ppm
  "$probe" letterbox later.ppm 640 1136 || fail "the demo's next screens are not letterboxed"
fi
# SALON_WINDOW_SHOTS=DIR keeps what the window showed, to look at.
if [ -n "${SALON_WINDOW_SHOTS:-}" ]; then
  for f in ./*.ppm; do cp "$f" "$SALON_WINDOW_SHOTS/$mode-${f#./}"; done
fi
"$probe" close Glamorette
status=0
wait "$pid" || status=$?
pid=
[ "$mode" = demo ] || [ "$status" -eq 0 ] || fail "the game ended with status $status"
if [ "$mode" = play ]; then
  # The recording shows the click where PLAY is in the frame.
  grep -Eq '^down 1(2[89]|3[0-2])(\.[0-9]*)? 54[6-9]' rec.txt || fail "the click was not recorded at PLAY: $(cat rec.txt)"
fi
if grep -q "AddressSanitizer\|runtime error" out.txt; then fail "sanitizer report"; fi
if [ "$mode" = demo ]; then echo "demo: letterboxed at 1200x700"; else echo "$mode: letterboxed at 1200x700, and the seen PLAY button plays"; fi
