#!/usr/bin/env bash
# The bot plays one mission level and one endless level headless (a few simulated minutes each),
# wins at least one of them, and each run's recording replays to the same state hash.
# usage: scripts/bot-check.sh PATH/TO/pocketstrike-headless [MINUTES]
set -euo pipefail
bin=${1:?usage: bot-check.sh pocketstrike-headless [minutes]}
minutes=${2:-4}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

won=0
for run in "mission scene02a 3" "endless scene01b 5"; do
    read -r mode scene seed <<<"$run"
    out=$work/$mode.txt
    "$bin" --bot "$mode" --scene "$scene" --minutes "$minutes" --seed "$seed" --save "$work/$mode.db" \
        --record "$work/$mode.rec" --bot-summary "$work/$mode.json" >"$out" 2>&1 || {
        echo "bot run $mode $scene failed:"; tail -20 "$out"; exit 1; }
    grep '^bot:' "$out"
    hash=$(grep -o 'state hash [0-9a-f]*' "$out" | tail -1)
    [ -n "$hash" ] || { echo "no state hash from the $mode run"; exit 1; }
    levels=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["levels"]["won"])' "$work/$mode.json")
    won=$((won + levels))
    "$bin" --replay "$work/$mode.rec" --save "$work/$mode-replay.db" >"$work/$mode-replay.txt" 2>&1 || {
        echo "replay of the $mode run failed:"; tail -20 "$work/$mode-replay.txt"; exit 1; }
    again=$(grep -o 'state hash [0-9a-f]*' "$work/$mode-replay.txt" | tail -1)
    if [ "$hash" != "$again" ]; then
        echo "$mode: the run ended on '$hash', its replay on '$again'"
        grep -i 'diverg\|parts' "$work/$mode-replay.txt" | head -5
        exit 1
    fi
    echo "$mode $scene: replays to the same $hash"
done
if [ "$won" -lt 1 ]; then
    echo "the bot won no level"
    exit 1
fi
echo "levels won: $won"
