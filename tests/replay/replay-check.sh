#!/usr/bin/env bash
# replay-check.sh GAME: records a scripted 30 s desktop session under the off-screen renderer,
# replays it three times (each must end in the recorded state), then replays it with one input
# changed (which must not).
set -u
game="$1"
here="$(cd "$(dirname "$0")" && pwd)"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER_REPLAY:-offscreen}" SDL_AUDIODRIVER=dummy
hash_of() { grep -o 'state hash [0-9a-f]*' "$1" | tail -n1 | awk '{print $3}'; }

"$game" --scene scene01a --window 320x180 --seed 7 --script "$here/session30.txt" --record "$dir/run.psrec" \
  --save "$dir/rec.db" >"$dir/rec.out" 2>&1 || { cat "$dir/rec.out"; echo "replay-check: the recorded run failed"; exit 1; }
recorded="$(hash_of "$dir/rec.out")"
[ -n "$recorded" ] || { cat "$dir/rec.out"; echo "replay-check: no hash from the recorded run"; exit 1; }
echo "recorded: $recorded ($(wc -l <"$dir/run.psrec") lines)"

for i in 1 2 3; do
  "$game" --replay "$dir/run.psrec" --save "$dir/replay$i.db" >"$dir/replay$i.out" 2>&1
  rc=$?
  h="$(hash_of "$dir/replay$i.out")"
  echo "replay $i: $h (exit $rc)"
  if [ $rc -ne 0 ] || [ "$h" != "$recorded" ]; then cat "$dir/replay$i.out"; echo "replay-check: replay $i differs"; exit 1; fi
done

# One input changed: the first stick push goes the other way.
sed '0,/\["stick","Move",0.0,1.0\]/s//["stick","Move",0.0,-1.0]/' "$dir/run.psrec" >"$dir/changed.psrec"
if cmp -s "$dir/run.psrec" "$dir/changed.psrec"; then echo "replay-check: could not change an input"; exit 1; fi
"$game" --replay "$dir/changed.psrec" --save "$dir/changed.db" >"$dir/changed.out" 2>&1
h="$(hash_of "$dir/changed.out")"
echo "changed input: $h"
if [ -z "$h" ] || [ "$h" = "$recorded" ]; then cat "$dir/changed.out"; echo "replay-check: a changed input gave the same state"; exit 1; fi
echo "replay-check: passed"
