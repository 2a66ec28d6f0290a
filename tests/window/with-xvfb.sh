#!/bin/sh
# Runs a command on a virtual X display of its own. The server picks a free display number
# itself (-displayfd), so tests run side by side, here and in other checkouts, never share or
# race for one (as `xvfb-run -a` can).
#   with-xvfb.sh COMMAND [ARGUMENTS...]
set -eu
fifo=$(mktemp -u /tmp/salon-xvfb-XXXXXX)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3> "$fifo" > /dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; rm -f "$fifo"' EXIT
display=$(head -n 1 < "$fifo")
[ -n "$display" ] || { echo "the virtual X server did not start"; exit 1; }
export DISPLAY=":$display"
status=0
"$@" || status=$?
exit "$status"
