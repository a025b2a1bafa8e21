#!/usr/bin/env bash
# Balance: seeded bot runs per mode at two skill settings, summed into a markdown table of levels
# reached, time per level and coins per hour.
# usage: scripts/bot-balance.sh [RUNS] [MINUTES] [BUILD_DIR]   (default: 20 runs of 10 simulated minutes)
set -euo pipefail
runs=${1:-20}
minutes=${2:-10}
build=${3:-build}
bin=$build/shells/headless/pocketstrike-headless
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# From the main menu, as a player starts: the bot picks the map and level itself.
for run in "mission menu" "endless menu"; do
    read -r mode scene <<<"$run"
    for skill in good beginner; do
        for seed in $(seq 1 "$runs"); do
            "$bin" --bot "$mode" --scene "$scene" --minutes "$minutes" --seed "$seed" --bot-skill "$skill" \
                --save "$work/$mode-$skill-$seed.db" --bot-summary "$work/$mode-$skill-$seed.json" >/dev/null 2>&1 || true
        done
    done
done
python3 - "$work" "$runs" "$minutes" <<'P'
import glob, json, os, statistics, sys
work, runs, minutes = sys.argv[1], int(sys.argv[2]), float(sys.argv[3])
print(f"{runs} seeded runs of {minutes:g} simulated minutes each\n")
print("| mode | skill | levels won (mean, min-max) | levels lost | seconds per level | coins per hour | kills per run | hit share |")
print("|---|---|---|---|---|---|---|---|")
for mode in ("mission", "endless"):
    for skill in ("good", "beginner"):
        s = [json.load(open(f)) for f in sorted(glob.glob(os.path.join(work, f"{mode}-{skill}-*.json")))]
        if not s:
            print(f"| {mode} | {skill} | no run finished | | | | | |")
            continue
        won = [x["levels"]["won"] for x in s]
        lost = [x["levels"]["lost"] for x in s]
        hours = sum(x["simulatedSeconds"] for x in s) / 3600
        coins = sum(x["coins"]["earned"] for x in s)
        per_level = [x["levels"]["meanSeconds"] for x in s if x["levels"]["won"] + x["levels"]["lost"]]
        kills = [sum(x["kills"].values()) for x in s]
        fired = sum(x["shots"]["fired"] for x in s)
        hit = sum(x["shots"]["hit"] for x in s)
        print(f"| {mode} | {skill} | {statistics.mean(won):.2f} ({min(won)}-{max(won)}) | {statistics.mean(lost):.2f} | "
              f"{(statistics.mean(per_level) if per_level else float('nan')):.0f} | {coins / hours if hours else 0:.0f} | "
              f"{statistics.mean(kills):.1f} | {hit / fired if fired else 0:.2f} |")
P
