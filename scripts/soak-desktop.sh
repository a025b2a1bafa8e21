#!/usr/bin/env bash
# soak-desktop.sh [GAME]: a long scripted desktop session off-screen, watching resident memory.
#
# The player walks scene01a in a loop (forward, sideways, back), looks around with the look stick
# and opens and closes the F3 overlay, for MINUTES of game time (default 10). The session runs on
# fixed 1/60 s frames as fast as the machine draws them (at the default 640x360 window, about as
# fast as real time on a software renderer). Resident memory is sampled every EVERY wall seconds
# (default 5); the growth from the first sample after WARMUP wall seconds (default 30) to the
# highest one after it is printed, and the run fails when it exceeds LIMIT MiB (default 32).
#
#     scripts/soak-desktop.sh build/shells/desktop/pocketstrike
#     MINUTES=2 WINDOW=1280x720 scripts/soak-desktop.sh
set -u
game="${1:-build/shells/desktop/pocketstrike}"
minutes="${MINUTES:-10}"
window="${WINDOW:-640x360}"
every="${EVERY:-5}"
warmup="${WARMUP:-30}"
limit="${LIMIT:-32}"
if [ ! -x "$game" ]; then echo "soak: no game at $game (build it first)"; exit 2; fi
dir="$(mktemp -d)"
pid=""
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
  rm -rf "$dir"
}
trap cleanup EXIT

# The session: a 16-second round of steps, repeated.
script="$dir/soak.txt"
awk -v total="$((minutes * 60))" 'BEGIN {
  print "#! --scene scene01a"
  for (t = 1; t + 16 <= total; t += 16) {
    printf "at %d stick Move 0 1\n", t
    printf "at %d stick Shoot 0.5 0\n", t + 2
    printf "at %d stick Shoot 0 0\n", t + 3
    printf "at %d stick Move 1 0\n", t + 4
    printf "at %d key f3 down\n", t + 5
    printf "at %.1f key f3 up\n", t + 5.1
    printf "at %d stick Move 0 -1\n", t + 7
    printf "at %d stick Shoot -0.5 0.2\n", t + 9
    printf "at %d stick Shoot 0 0\n", t + 10
    printf "at %d stick Move -1 0\n", t + 11
    printf "at %d key f3 down\n", t + 13
    printf "at %.1f key f3 up\n", t + 13.1
    printf "at %d stick Move 0 0\n", t + 15
  }
  printf "at %d quit\n", total
}' > "$script"

SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$dir/data" \
  "$game" --scene scene01a --window "$window" --script "$script" --save "$dir/save.db" >"$dir/out" 2>&1 &
pid=$!
start=$SECONDS
base="" last="" peak=0 highAfter=0
echo "soak: ${minutes} game minutes of scene01a at ${window}, resident memory every ${every} s"
while kill -0 "$pid" 2>/dev/null; do
  rss=$(awk '/^VmRSS:/ {print int($2 / 1024)}' "/proc/$pid/status" 2>/dev/null)
  if [ -n "$rss" ]; then
    el=$((SECONDS - start))
    last=$rss
    if [ "$rss" -gt "$peak" ]; then peak=$rss; fi
    if [ -z "$base" ] && [ "$el" -ge "$warmup" ]; then base=$rss; baseAt=$el; fi
    if [ -n "$base" ] && [ "$rss" -gt "$highAfter" ]; then highAfter=$rss; fi
    echo "  ${el} s: ${rss} MiB"
  fi
  sleep "$every"
done
wait "$pid"
rc=$?
el=$((SECONDS - start))
if [ $rc -ne 0 ]; then
  echo "soak: the session failed (exit $rc):"
  tail -n 20 "$dir/out"
  exit 1
fi
if [ -z "$base" ]; then echo "soak: the session ended before the warm-up (${el} s); nothing to compare"; exit 1; fi
# The highest sample after the warm-up, not the last: a sample taken while the game shuts down
# would hide growth.
growth=$((highAfter - base))
echo "soak: ${el} s wall for ${minutes} game minutes; resident ${base} MiB at ${baseAt} s, at most ${highAfter} MiB" \
  "after it, ${last} MiB in the last sample (peak ${peak} MiB): growth ${growth} MiB"
if [ "$growth" -gt "$limit" ]; then echo "soak: growth above ${limit} MiB"; exit 1; fi
