#!/usr/bin/env bash
# scripted-steps.sh DESKTOP: a scripted desktop session steps the game by 1/60 s a frame, whatever
# the frames really take, so that it plays the same way on every machine: one game second of
# script is 60 frames, each recorded with that step.
set -u
desktop="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
export HOME="$dir/home" XDG_DATA_HOME="$dir/home/data"
fail() { echo "scripted-steps: $*"; exit 1; }
printf 'at 1 quit\n' >"$dir/quit.txt"
"$desktop" --scene devhost --window 320x180 --script "$dir/quit.txt" --record "$dir/run.psrec" \
    --save "$dir/save.db" >"$dir/out" 2>&1 || { cat "$dir/out"; fail "the scripted run failed"; }
grep -o '"dt":[0-9.e-]*' "$dir/run.psrec" | cut -d: -f2 >"$dir/dt"
n=$(wc -l <"$dir/dt")
off=$(awk '{ d = $1 - 1/60; if (d < 0) d = -d; if (d > 1e-6) bad++ } END { print bad + 0 }' "$dir/dt")
echo "1 s of script: $n frames, $off of them not stepped by 1/60 s"
[ "$off" -eq 0 ] || { sort "$dir/dt" | uniq -c | head; fail "frames stepped by real time"; }
[ "$n" -ge 60 ] && [ "$n" -le 62 ] || fail "expected about 60 frames for 1 s of script, found $n"
echo "scripted-steps: passed"
