#!/usr/bin/env bash
# The bot plays one mission level and one endless level headless (a few simulated minutes each),
# wins at least one of them, and each run's recording replays to the same state hash. When neither
# is won it plays the pair again on other seeds, up to three pairs.
# usage: scripts/bot-check.sh PATH/TO/pocketstrike-headless [MINUTES] [WINS]
# (WINS: levels it must win, 1 by default; a sanitizer build plays shorter runs and checks only
# that they replay, with WINS 0.)
set -euo pipefail
bin=${1:?usage: bot-check.sh pocketstrike-headless [minutes]}
minutes=${2:-4}
need=${3:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

won=0
n=0
for run in "mission scene02a 3" "endless scene01b 5" "mission scene02a 4" "endless scene01b 6" \
           "mission scene01a 5" "endless scene02b 7"; do
    if [ $n -ge 2 ] && [ $((n % 2)) -eq 0 ] && [ "$won" -ge "$need" ]; then break; fi
    n=$((n + 1))
    read -r mode scene seed <<<"$run"
    mode_run=$mode-$seed
    out=$work/$mode_run.txt
    "$bin" --bot "$mode" --scene "$scene" --minutes "$minutes" --seed "$seed" --save "$work/$mode_run.db" \
        --record "$work/$mode_run.rec" --bot-summary "$work/$mode_run.json" >"$out" 2>&1 || {
        echo "bot run $mode $scene failed:"; tail -20 "$out"; exit 1; }
    grep '^bot:' "$out"
    hash=$(grep -o 'state hash [0-9a-f]*' "$out" | tail -1)
    [ -n "$hash" ] || { echo "no state hash from the $mode run"; exit 1; }
    levels=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["levels"]["won"])' "$work/$mode_run.json")
    won=$((won + levels))
    "$bin" --replay "$work/$mode_run.rec" --save "$work/$mode_run-replay.db" >"$work/$mode_run-replay.txt" 2>&1 || {
        echo "replay of the $mode run failed:"; tail -20 "$work/$mode_run-replay.txt"; exit 1; }
    again=$(grep -o 'state hash [0-9a-f]*' "$work/$mode_run-replay.txt" | tail -1)
    if [ "$hash" != "$again" ]; then
        echo "$mode: the run ended on '$hash', its replay on '$again'"
        grep -i 'diverg\|parts' "$work/$mode_run-replay.txt" | head -5
        exit 1
    fi
    echo "$mode $scene: replays to the same $hash"
done
if [ "$won" -lt "$need" ]; then
    echo "the bot won $won levels, fewer than $need"
    exit 1
fi
echo "levels won: $won"
