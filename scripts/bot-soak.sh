#!/usr/bin/env bash
# Soak: the bot plays a long run of simulated time on both modes headless and prints each summary.
# usage: scripts/bot-soak.sh [MINUTES] [BUILD_DIR]   (default: 60 simulated minutes a mode, build)
set -euo pipefail
minutes=${1:-60}
build=${2:-build}
bin=$build/shells/headless/pocketstrike-headless
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
status=0
# From the main menu, as a player starts: the bot picks the map and level itself.
for run in "mission menu" "endless menu"; do
    read -r mode scene <<<"$run"
    echo "== $mode ($scene), $minutes simulated minutes"
    "$bin" --bot "$mode" --scene "$scene" --minutes "$minutes" --seed 1 --save "$work/$mode.db" \
        --bot-summary "$work/$mode.json" >"$work/$mode.txt" 2>&1 || status=1
    grep '^bot:' "$work/$mode.txt"
    python3 - "$work/$mode.json" <<'P' || status=1
import json, sys
s = json.load(open(sys.argv[1]))
bad = []
worst = s.get("frameMs", {}).get("worst", 0)
if worst > 50: bad.append(f"a frame took {worst:.1f} ms")
if s.get("problems"): bad.append(f"{len(s['problems'])} warning or error lines")
settled, peak = s.get("settled"), s.get("peakAfterSettled")
if settled and peak:
    grew = peak["residentMiB"] - settled["residentMiB"]
    if grew > max(8.0, 0.15 * settled["residentMiB"]):
        bad.append(f"resident memory grew {grew:.1f} MiB after settling")
    if peak["liveObjects"] > 1.5 * settled["liveObjects"] + 200:
        bad.append(f"live objects rose from {settled['liveObjects']} to {peak['liveObjects']}")
    for name, n in peak.get("pools", {}).items():
        if n > 256: bad.append(f"pool {name} grew to {n} copies")
print("soak:", "; ".join(bad) if bad else "clean")
sys.exit(1 if bad else 0)
P
done
exit $status
