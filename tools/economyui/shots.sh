#!/usr/bin/env bash
# Screenshots of every shop, reward and sign-in panel in both languages at 1280x720 and 2340x1080:
#     tools/economyui/shots.sh OUT_DIR   (after a build; the desktop program renders off-screen)
set -euo pipefail
out=${1:-/tmp/economy-shots}
here=$(cd "$(dirname "$0")/../.." && pwd)
game="$here/build/shells/desktop/pocketstrike"
mkdir -p "$out"
only=${2:-}
shot() { # name, script lines...
    [ -n "$only" ] && [ "$only" != "$1" ] && return 0
    local name=$1; shift
    for lang in en zh; do
        for size in 1280x720 2340x1080; do
            local script="$out/$name.txt" png="$out/$name-$lang-$size.png"
            printf '%s\n' "$@" "screenshot $png" > "$script"
            rm -f "$out/store.db"
            SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 120 "$game" --scene shops --lang "$lang" \
                --window "$size" --save "$out/store.db" --script "$script" > "$out/$name.log" 2>&1 ||
                { echo "failed: $name $lang $size"; cat "$out/$name.log"; }
        done
    done
}
shot coins "at 1.0 tap Canvas/Entrances/Coins" "at 2.5 wait"
shot brawns "at 1.0 tap Canvas/Entrances/Brawns" "at 2.5 wait"
shot unlock "at 1.0 tap Canvas/Entrances/Unlock" "at 2.5 wait"
shot pack "at 1.0 tap Canvas/Entrances/Pack" "at 2.5 wait"
shot gunshop-midfill "store TestCoins int 1200" "at 1.0 tap Canvas/Entrances/GunShop" \
    "at 2.2 tap UICanvas/GunShopPanel/Frame/Dialog/Tab3" "at 2.7 wait"
shot gunshop-owned "at 1.0 tap Canvas/Entrances/GunShop" "at 4.0 wait"
shot shop-role "store TestCoins int 2500" "store RunItemSkin2 int 1" "at 1.0 tap Canvas/Entrances/Shop" "at 2.5 wait"
shot shop-outfits "store TestCoins int 2500" "store RunItemWear1 int 2" "store RunItemWear3 int 1" \
    "at 1.0 tap Canvas/Entrances/Shop" "at 2.0 tap UICanvas/ShopPanel/Frame/Dialog/WearTab" "at 2.5 wait"
shot skinshop "at 1.0 tap Canvas/Entrances/SkinShop" "at 2.5 wait"
shot freeskins "store MirewalkItemSkin4 int 1" "at 1.0 tap Canvas/Entrances/FreeSkins" "at 2.5 wait"
# Signed days 1 and 2, day 3 missed (make-up), day 4 today, days 5 to 7 ahead.
shot sign "at 1.0 tap Canvas/Entrances/Sign" "at 2.0 tap UICanvas/SignPanel/Frame/Dialog/Days/Day1/Today/Sign" \
    "at 2.2 clock +86400" "at 2.3 tap UICanvas/SignPanel/Frame/Dialog/Close" "at 3.5 tap Canvas/Entrances/Sign" \
    "at 4.5 tap UICanvas/SignPanel/Frame/Dialog/Days/Day2/Today/Sign" "at 4.7 clock +172800" \
    "at 4.8 tap UICanvas/SignPanel/Frame/Dialog/Close" "at 6.0 tap Canvas/Entrances/Sign" "at 7.5 wait"
echo "screenshots in $out"
