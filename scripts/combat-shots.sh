#!/usr/bin/env bash
# combat-shots.sh [OUT] [GAME]: off-screen screenshots of the weapons and what they make, in the
# firing range, in English and Chinese at 1280x720 and 2340x1080: each weapon in hand, muzzle
# flashes and tracers, blood on a dummy, dust on a wall, a rocket with its smoke, its explosion, a
# grenade in flight, the ammunition offer and the pickups with a floating text.
#
#     scripts/combat-shots.sh /tmp/shots            # OUT/<lang>-<size>-<shot>.png
#     LANGS=en SIZES=1280x720 ONLY="rifle shotgun" scripts/combat-shots.sh
#
# Sessions (ONLY picks some): weapons, rifle, twingun, pistol, smoke, shotgun, grenade, pickups.
#
# Scripted sessions run on fixed 1/60 s frames, so a shot at a given time shows the same frame
# every run; a muzzle flash is lit on the frame of a shot only, so those come as a burst of frames.
set -u
out="${1:-/tmp/pocketstrike-shots}"
game="${2:-build/shells/desktop/pocketstrike}"
langs="${LANGS:-en zh}"
sizes="${SIZES:-1280x720 2340x1080}"
only="${ONLY:-}"
if [ ! -x "$game" ]; then echo "combat-shots: no game at $game (build it first)"; exit 2; fi
mkdir -p "$out"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
tap="tap UICanvas/GamePanel/ChangeWeaponBtn"

# Taps of the change button at T, T+0.1, ...: `changes T N`.
changes() {
  local t="$1" n="$2" i
  for ((i = 0; i < n; i++)); do printf 'at %s %s\n' "$(echo "$t + $i * 0.1" | bc)" "$tap"; done
}
# A burst of N screenshots a frame apart from T: `burst T N NAME`.
burst() {
  local t="$1" n="$2" name="$3" i
  for ((i = 0; i < n; i++)); do
    printf 'at %s screenshot @OUT@-%s%d.png\n' "$(echo "scale=4; $t + $i / 60" | bc)" "$name" "$i"
  done
}

# Each weapon in hand, its draw over.
{
  echo "at 1.4 screenshot @OUT@-weapon0-Knife.png"
  t=1.5
  for w in Pistol Ak47 M4a1 M4a12 2Gun ShotGun Grenade; do
    echo "at $t $tap"
    t=$(echo "$t + 2" | bc)
    echo "at $t screenshot @OUT@-weapon-$w.png"
    t=$(echo "$t + 0.1" | bc)
  done
  echo "at $t quit"
} > "$dir/weapons.txt"

# The rifle on the middle dummy: flashes and tracers, then blood.
{
  changes 0.5 2
  echo "at 2.5 press UICanvas/GamePanel/Attack"
  burst 2.6 7 rifle-flash
  echo "at 2.75 screenshot @OUT@-blood.png"
  echo "at 3.4 screenshot @OUT@-tracers.png"
  echo "at 3.5 release UICanvas/GamePanel/Attack"
  echo "at 3.6 quit"
} > "$dir/rifle.txt"

# The twin guns and the pistol: their flashes.
{
  changes 0.5 5
  echo "at 2.5 press UICanvas/GamePanel/Attack"
  burst 2.6 7 twingun-flash
  echo "at 3.0 release UICanvas/GamePanel/Attack"
  changes 3.1 2
  echo "at 3.3 release UICanvas/GamePanel/Attack"
  echo "at 6.5 quit"
} > "$dir/twingun.txt"
{
  changes 0.5 1
  echo "at 2.0 press UICanvas/GamePanel/Attack"
  burst 2.0 7 pistol-flash
  echo "at 2.3 release UICanvas/GamePanel/Attack"
  echo "at 2.4 quit"
} > "$dir/pistol.txt"

# Dust: up the hall to six units from the far wall, rifle fire at it.
{
  echo "at 0.3 stick Move -1 0"
  echo "at 0.7 stick Move 0 1"
  echo "at 7.7 stick Move 0 0"
  changes 7.8 2
  echo "at 10.0 press UICanvas/GamePanel/Attack"
  echo "at 10.5 screenshot @OUT@-smoke.png"
  echo "at 10.6 release UICanvas/GamePanel/Attack"
  echo "at 10.7 quit"
} > "$dir/smoke.txt"

# The shotgun: its flash, the rocket and its smoke, the explosion on the dummy; dry, the offer.
{
  changes 0.5 6
  echo "at 3.0 press UICanvas/GamePanel/Attack"
  burst 3.0 4 shotgun-flash
  echo "at 3.1 screenshot @OUT@-rocket.png"
  # The rocket bursts on the middle dummy (13 units) or, spread past it, on the far wall.
  echo "at 3.5 screenshot @OUT@-explosion0.png"
  echo "at 3.6 screenshot @OUT@-explosion1.png"
  echo "at 4.55 screenshot @OUT@-explosion2.png"
  echo "at 4.7 screenshot @OUT@-explosion3.png"
  echo "at 15.0 release UICanvas/GamePanel/Attack"
  echo "at 15.2 tap UICanvas/GamePanel/Attack"
  echo "at 16.0 screenshot @OUT@-msgpanel.png"
  echo "at 16.1 quit"
} > "$dir/shotgun.txt"

# A grenade: the pin, the throw, in flight, the blast.
{
  changes 0.5 7
  echo "at 3.0 tap UICanvas/GamePanel/Attack"
  echo "at 3.8 screenshot @OUT@-grenade-pin.png"
  echo "at 4.45 screenshot @OUT@-grenade-throw.png"
  echo "at 4.75 screenshot @OUT@-grenade-flight.png"
  echo "at 5.9 screenshot @OUT@-grenade-blast.png"
  echo "at 6.0 quit"
} > "$dir/grenade.txt"

# The pickups ahead of the start; then the first one walked into, its text floating.
{
  echo "at 0.5 stick Move -1 0"
  echo "at 1.7 stick Move 0 0" # in front of the Paladin's ammunition, two units from the others
  echo "at 2.0 screenshot @OUT@-pickups.png"
  echo "at 2.1 stick Move 0 1"
  echo "at 3.0 stick Move 0 0"
  echo "at 3.4 screenshot @OUT@-pickup-text.png"
  echo "at 3.5 quit"
} > "$dir/pickups.txt"

status=0
for lang in $langs; do
  for size in $sizes; do
    for s in "$dir"/*.txt; do
      name="$(basename "$s" .txt)"
      if [ -n "$only" ] && [[ " $only " != *" $name "* ]]; then continue; fi
      sed "s|@OUT@|$out/$lang-$size|g" "$s" > "$dir/run.script"
      if ! SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --scene range --lang "$lang" --window "$size" \
          --script "$dir/run.script" --save "$dir/save-$name.db" >"$dir/$name.log" 2>&1; then
        echo "combat-shots: $lang $size $name failed:"; tail -5 "$dir/$name.log"; status=1
      fi
      rm -f "$dir/save-$name.db"
    done
  done
done
ls "$out"/*.png 2>/dev/null | wc -l | xargs echo "combat-shots: PNGs in $out:"
exit $status
