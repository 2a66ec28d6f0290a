#!/bin/sh
# Runs a command on a virtual X display of its own. The server picks a free display number
# itself (-displayfd), so tests run side by side, here and in other checkouts, never share or
# race for one (as `xvfb-run -a` can).
#   with-xvfb.sh COMMAND [ARGUMENTS...]
set -eu
fifo=$(mktemp -u /tmp/salon-xvfb-XXXXXX)
mkfifo "$fifo"
server=
trap '[ -z "$server" ] || kill "$server" 2>/dev/null; rm -f "$fifo"' EXIT
# Servers starting side by side can reach for the same free number at once, and the loser gives
# up: it tries again. -noreset: a server that resets when its last client leaves refuses the next
# one for a moment, which a test opening one window after another would meet.
display=
for attempt in 1 2 3 4 5; do
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3> "$fifo" > /dev/null 2>&1 &
  server=$!
  display=$(head -n 1 < "$fifo")
  [ -n "$display" ] && break
  wait "$server" 2>/dev/null || true
  server=
  sleep "0.$attempt"
done
[ -n "$display" ] || { echo "the virtual X server did not start"; exit 1; }
export DISPLAY=":$display"
status=0
"$@" || status=$?
exit "$status"
