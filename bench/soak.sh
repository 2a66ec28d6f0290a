#!/usr/bin/env bash
# Resident size over a long session: SWITCHES scene switches (default 100000) played by script,
# headless and without ads, round after round of home -> ad loading screen -> bride selection ->
# ad loading screen -> home (four switches a round; every round plays sounds and asks the ad
# plugin, so the dump's logs fill past their bound). Prints the resident size after the first
# thousand switches and after every further ten thousand, then the growth since the first
# thousand, and fails when that is more than 5 MB. Use a build without sanitizers:
#   bench/soak.sh [BUILD_DIR (default build)] [SWITCHES]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
switches="${2:-100000}"
salon="$PWD/$build/salon"
[ -x "$salon" ] || { echo "soak: no $salon (build it first)" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
rounds=$(( (switches + 3) / 4 ))
# A dump every 250 rounds (1000 switches) marks where the run is; its resident size is read then.
{
  echo "wait 3"
  for ((r = 1; r <= rounds; r++)); do
    printf 'tap 130 548\nwait 3\ntap 60 60\nwait 3\n'
    (( r % 250 == 0 )) && echo "dump $work/mark-$(( r * 4 )).json"
  done
  # The last mark is read before the game shuts down.
  echo "wait 1"
} > "$work/soak.txt"
export SDL_AUDIODRIVER=dummy
"$salon" --headless --ads none --seed 1 --data "$work/data" --script "$work/soak.txt" \
  > "$work/stdout.txt" 2> "$work/stderr.txt" &
pid=$!
declare -A rss
start=$(date +%s)
while kill -0 "$pid" 2>/dev/null; do
  for f in "$work"/mark-*.json; do
    [ -e "$f" ] || continue
    n="${f##*/mark-}"
    n="${n%.json}"
    if [ -z "${rss[$n]:-}" ]; then
      rss[$n]=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 0)
    fi
  done
  sleep 0.05
done
wait "$pid" || { echo "soak: salon failed:" >&2; tail -5 "$work/stderr.txt" >&2; exit 1; }
echo "soak: $switches scene switches in $(( $(date +%s) - start )) s"
first="${rss[1000]:-}"
[ -n "$first" ] || { echo "soak: no resident size after the first thousand" >&2; exit 1; }
last=""
for n in $(printf '%s\n' "${!rss[@]}" | sort -n); do
  if [ "$n" -eq 1000 ] || (( n % 10000 == 0 )); then
    printf 'soak: after %6d switches: resident %7.1f MB\n' "$n" "$(echo "${rss[$n]} / 1024" | bc -l)"
  fi
  last="${rss[$n]}"
done
growth=$(( last - first ))
printf 'soak: growth since the first thousand: %.1f MB\n' "$(echo "$growth / 1024" | bc -l)"
[ "$growth" -le 5120 ] || { echo "soak: more than 5 MB" >&2; exit 1; }
