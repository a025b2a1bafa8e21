#!/usr/bin/env bash
# Renders every level from the player's start and from above (the whole map), at 1280x720 and
# 2340x1080, into OUT_DIR (default: build/levelshots; keep the pictures out of git).
#   scripts/levelshots.sh [OUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/levelshots}
tool=build/tools/levelshot/ps_levelshot
[ -x "$tool" ] || { echo "build $tool first: cmake --build build --target ps_levelshot" >&2; exit 1; }
mkdir -p "$out"
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
for scene in scene01a scene02a scene03a scene01b scene02b scene03b scene04b scene05b scene06b; do
    for size in "1280 720" "2340 1080"; do
        set -- $size
        for view in start overview; do
            flag=(); [ "$view" = overview ] && flag=(--overview)
            # Only the level's own faults are worth showing (the host shell is absent here).
            "$tool" --scene "$scene" --size "$1" "$2" "${flag[@]}" --out "$out/$scene-$1x$2-$view.png" 2>&1 |
                grep -E '^\[(error|warning)\]' | grep -v -e ClientIdeSystem -e 'save store' || true
        done
    done
    echo "$scene"
done
echo "wrote $out"
