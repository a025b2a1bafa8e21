#!/usr/bin/env bash
# Builds the game as a web page in build-web/ with Debian's emscripten.
#   scripts/web-build.sh            the page in build-web/page/ (index.html, the wasm, js and data)
# Bullet and Recast/Detour come from Debian's source packages, fetched (never committed) and built with
# em++ once into a cache folder outside the tree ($PS_WEB_CACHE, default ~/.cache/pocketstrike-web) that
# later runs reuse. The CJK font is cut down to the glyphs of every text in assets/ plus ASCII.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${PS_WEB_BUILD:-$ROOT/build-web}"
CACHE="${PS_WEB_CACHE:-$HOME/.cache/pocketstrike-web}"
JOBS="${PS_WEB_JOBS:-$(nproc)}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
say() { echo "web-build: $*"; }

# ---- packages
PACKAGES=(emscripten python3-fonttools dpkg-dev fonts-wqy-microhei cmake ninja-build nlohmann-json3-dev libglm-dev
          libfmt-dev libstb-dev gzip)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  say "installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq -o DPkg::Lock::Timeout=900 "${missing[@]}"
fi
# Compiled objects are kept with the wasm libraries (one folder for CI to cache), unless the caller
# keeps a ccache of its own.
export CCACHE_DIR="${CCACHE_DIR:-$CACHE/ccache}"
# em++ links run node scripts that need Debian's shared modules (acorn).
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
EMFLAGS=(-std=c++20 -O2)

# ---- Bullet and Recast/Detour for wasm, once
mkdir -p "$CACHE"
DEPS="$CACHE/deps-v1"
fetch_source() { # package name -> unpacked folder in $CACHE/src
  local pkg="$1"
  mkdir -p "$CACHE/src"
  local found
  found="$(find "$CACHE/src" -maxdepth 1 -mindepth 1 -type d -name "$pkg-*" | head -1)"
  if [ -n "$found" ]; then echo "$found"; return; fi
  if ! apt-get source --print-uris "$pkg" >/dev/null 2>&1; then
    # Source entries mirroring the system's own apt list.
    local list=/etc/apt/sources.list.d/debian.sources
    if [ -f "$list" ]; then
      sed 's/^Types: deb$/Types: deb-src/' "$list" | $SUDO tee /etc/apt/sources.list.d/pocketstrike-src.sources >/dev/null
    else
      grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | $SUDO tee /etc/apt/sources.list.d/pocketstrike-src.list >/dev/null
    fi
    $SUDO apt-get update -qq >&2
  fi
  (cd "$CACHE/src" && apt-get source -qq "$pkg" >&2)
  find "$CACHE/src" -maxdepth 1 -mindepth 1 -type d -name "$pkg-*" | head -1
}

if [ ! -f "$DEPS/done" ]; then
  t0=$SECONDS
  rm -rf "$DEPS"
  mkdir -p "$DEPS/lib" "$DEPS/include/bullet" "$DEPS/include/recastnavigation" "$DEPS/obj"
  BULLET_SRC="$(fetch_source bullet)"
  RECAST_SRC="$(fetch_source recastnavigation)"
  say "building Bullet from $BULLET_SRC and Recast/Detour from $RECAST_SRC"
  # Bullet: its all-in-one sources, single precision (as Debian's desktop library).
  objs=()
  for unit in btLinearMathAll.cpp btBulletCollisionAll.cpp btBulletDynamicsAll.cpp; do
    o="$DEPS/obj/$(basename "$unit" .cpp).o"
    em++ -O2 -w -I"$BULLET_SRC/src" -c "$BULLET_SRC/src/$unit" -o "$o" &
    objs+=("$o")
  done
  wait
  emar rcs "$DEPS/lib/libbullet.a" "${objs[@]}"
  (cd "$BULLET_SRC/src" && find . -name '*.h' -exec cp --parents {} "$DEPS/include/bullet/" \;)
  # Recast, Detour, DetourCrowd.
  objs=()
  for part in Recast Detour DetourCrowd; do
    for f in "$RECAST_SRC/$part/Source/"*.cpp; do
      o="$DEPS/obj/$part-$(basename "$f" .cpp).o"
      objs+=("$o")
    done
  done
  printf '%s\n' "${objs[@]}" | sed 's#.*/obj/##; s#\.o$##' | xargs -P "$JOBS" -I{} sh -c '
    part="${1%%-*}"; name="${1#*-}"
    em++ -O2 -w -I"$2/Recast/Include" -I"$2/Detour/Include" -I"$2/DetourCrowd/Include" \
      -c "$2/$part/Source/$name.cpp" -o "$3/obj/$1.o"' _ {} "$RECAST_SRC" "$DEPS"
  emar rcs "$DEPS/lib/librecast.a" "${objs[@]}"
  cp "$RECAST_SRC"/Recast/Include/*.h "$RECAST_SRC"/Detour/Include/*.h "$RECAST_SRC"/DetourCrowd/Include/*.h \
    "$DEPS/include/recastnavigation/"
  rm -rf "$DEPS/obj"
  touch "$DEPS/done"
  say "Bullet and Recast/Detour built in $((SECONDS - t0)) s (cached in $DEPS)"
fi

# Header-only libraries from Debian, each by its own folder (the whole of /usr/include must not be on
# the web compiler's path).
HDR="$CACHE/headers"
mkdir -p "$HDR"
for d in nlohmann glm fmt stb; do ln -sfn "/usr/include/$d" "$HDR/$d"; done

# ---- the font: only the glyphs the game's texts use
FONT_SRC="$(fc-list -f '%{file}\n' 'WenQuanYi Micro Hei' | grep -m1 'microhei.ttc' || true)"
[ -n "$FONT_SRC" ] || FONT_SRC="$(find /usr/share/fonts -name 'wqy-microhei.ttc' | head -1)"
mkdir -p "$BUILD/font"
FONT_OUT="$BUILD/font/ui-font.ttf"
/usr/bin/python3 - "$ROOT/assets" "$ROOT/game" "$ROOT/shells" "$BUILD/font/glyphs.txt" <<'PY'
import os, sys
chars = set(chr(c) for c in range(0x20, 0x7f))
for top in sys.argv[1:-1]:
    for base, _, files in os.walk(top):
        for f in files:
            if f.endswith(('.json', '.txt', '.cpp', '.h', '.map')):
                try:
                    chars.update(open(os.path.join(base, f), encoding='utf-8').read())
                except (UnicodeDecodeError, OSError):
                    pass
chars = sorted(c for c in chars if c >= ' ')
new = ''.join(chars)
out = sys.argv[-1]
if not os.path.exists(out) or open(out, encoding='utf-8').read() != new:
    open(out, 'w', encoding='utf-8').write(new)
PY
if [ ! -f "$FONT_OUT" ] || [ "$BUILD/font/glyphs.txt" -nt "$FONT_OUT" ]; then
  /usr/bin/python3 -m fontTools.subset "$FONT_SRC" --font-number=0 --text-file="$BUILD/font/glyphs.txt" \
    --output-file="$FONT_OUT" --no-hinting --desubroutinize --layout-features='' --name-IDs=''
  say "font subset: $(wc -m < "$BUILD/font/glyphs.txt") characters, $(stat -c %s "$FONT_OUT") bytes"
fi

# ---- the game's data: assets/ as it is, but the sounds as 8-bit PCM at their own rate (same length,
# same sample count; half the bytes and they compress far better). Files are rewritten only when the
# source changed.
WEB_ASSETS="$BUILD/assets"
/usr/bin/python3 - "$ROOT/assets" "$WEB_ASSETS" <<'PY'
import audioop, os, shutil, sys, wave
src, dst = sys.argv[1], sys.argv[2]
keep = set()
for base, _, files in os.walk(src):
    for f in files:
        a = os.path.join(base, f)
        b = os.path.join(dst, os.path.relpath(a, src))
        keep.add(b)
        if os.path.exists(b) and os.path.getmtime(b) >= os.path.getmtime(a):
            continue
        os.makedirs(os.path.dirname(b), exist_ok=True)
        if f.endswith('.wav'):
            with wave.open(a) as w:
                p = w.getparams()
                frames = w.readframes(p.nframes)
            if p.sampwidth == 2:
                frames = audioop.bias(audioop.lin2lin(frames, 2, 1), 1, 128)
                with wave.open(b, 'wb') as o:
                    o.setnchannels(p.nchannels); o.setsampwidth(1); o.setframerate(p.framerate)
                    o.writeframes(frames)
                continue
        shutil.copyfile(a, b)
for base, _, files in os.walk(dst):
    for f in files:
        if os.path.join(base, f) not in keep:
            os.remove(os.path.join(base, f))
PY

# ---- the game
t0=$SECONDS
emcmake cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2" \
  "-DCMAKE_C_FLAGS_RELEASE=-O2" -DPS_BUILD_TESTS=OFF -DPS_BUILD_BENCH=OFF -DPS_BUILD_TOOLS=OFF -DPS_UNITY_BUILD="${PS_WEB_UNITY:-ON}" \
  -DPS_WEB_DEPS="$DEPS" -DPS_WEB_HEADERS="$HDR" -DPS_WEB_FONT="$FONT_OUT" -DPS_WEB_ASSETS="$WEB_ASSETS" >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target pocketstrike-web-page
say "game built in $((SECONDS - t0)) s"

# ---- sizes, as a phone would download them
PAGE="$BUILD/page"
total=0
for f in pocketstrike.wasm pocketstrike.js pocketstrike.data; do
  raw=$(stat -c %s "$PAGE/$f")
  gz=$(gzip -9 -c "$PAGE/$f" | wc -c)
  total=$((total + gz))
  printf 'web-build: %-18s %8d KB, %7d KB gzipped\n' "$f" $((raw / 1024)) $((gz / 1024))
done
say "wasm + js + data gzipped: $((total / 1024)) KB"
say "page: $PAGE/index.html"
