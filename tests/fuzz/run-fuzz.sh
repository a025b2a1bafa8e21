#!/usr/bin/env bash
# Builds the host receiver's libFuzzer target with clang (address and undefined-behaviour
# sanitizers, leak checking on) and runs it for SECONDS (default 60), starting from the saved corpus.
# Any crash, leak or sanitizer report fails the script. Inputs that reach new code are added to the
# saved corpus afterwards.
#   tests/fuzz/run-fuzz.sh [SECONDS]
# Environment: FUZZ_BUILD (build folder, default /tmp/pocketstrike-fuzz), FUZZ_JOBS (compile jobs),
# FUZZ_MINIMISE=1 (rebuild the saved corpus as a minimal set).
set -euo pipefail

seconds=${1:-60}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${FUZZ_BUILD:-/tmp/pocketstrike-fuzz}
jobs=${FUZZ_JOBS:-$(nproc)}

can_fuzz() {
    command -v clang++ >/dev/null 2>&1 &&
        echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
        clang++ -x c++ - -fsanitize=fuzzer,address,undefined -o /dev/null >/dev/null 2>&1
}
if ! can_fuzz; then
    echo "run-fuzz: installing clang and its fuzzer runtime"
    apt-get update -qq
    apt-get install -y -qq -o DPkg::Lock::Timeout=900 clang libclang-rt-14-dev >/dev/null
    can_fuzz || { echo "run-fuzz: clang cannot build a fuzzer here" >&2; exit 1; }
fi

mkdir -p "$build/obj"
stb_cflags=$(pkg-config --cflags stb)
stb_libs=$(pkg-config --libs stb)
# Coverage and sanitizers everywhere; the fuzzer's main only at the link.
flags=(-std=c++20 -O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined
       -fno-sanitize-recover=undefined -I"$root" $stb_cflags -DPS_ASSETS_DIR="\"$root/assets\""
       -Wno-deprecated-declarations)

# The engine modules the host library stands on (their portable parts: no GL, SDL or SQLite).
sources=("$root"/engine/{core,content,render,ui,tween,input}/*.cpp
         "$root"/engine/platform/{Base64,ImageDecode,HostBridge,FakeHost,LoggingHost}.cpp
         "$root"/game/host/*.cpp "$here/ReceiverFuzzEntry.cpp" "$here/FuzzReceiver.cpp")

# A changed header makes every object stale (the check below only sees each source's own date).
stamp="$build/obj/.stamp"
if [ -f "$stamp" ] && [ -n "$(find "$root/engine" "$root/game/host" "$here" -name '*.h' -newer "$stamp" -print -quit)" ]; then
    rm -f "$build"/obj/*.o
fi
echo "run-fuzz: compiling ${#sources[@]} files into $build"
printf '%s\n' "${sources[@]}" | xargs -P "$jobs" -I{} sh -c '
    src="$1"; shift
    obj="'"$build"'/obj/$(echo "$src" | sed "s|/|_|g").o"
    if [ ! -f "$obj" ] || [ "$src" -nt "$obj" ]; then clang++ "$@" -c "$src" -o "$obj"; fi
' _ {} "${flags[@]}"
objects=()
for src in "${sources[@]}"; do objects+=("$build/obj/$(echo "$src" | sed "s|/|_|g").o"); done
clang++ -fsanitize=fuzzer,address,undefined "${objects[@]}" $stb_libs -lfmt -o "$build/fuzz_receiver"
touch "$stamp"

work="$build/corpus-work"
rm -rf "$work" && mkdir -p "$work"
log="$build/fuzz.log"
echo "run-fuzz: fuzzing for ${seconds}s (log: $log)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
"$build/fuzz_receiver" "$work" "$here/corpus" -dict="$here/receiver.dict" -max_total_time="$seconds" \
    -timeout=10 -rss_limit_mb=2048 -max_len=4096 -print_final_stats=1 >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ] || grep -qE "ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:" "$log"; then
    tail -n 60 "$log" >&2
    echo "run-fuzz: FAILED (exit $status); the input that failed is under $build or the working folder" >&2
    exit 1
fi
grep -E "stat::number_of_executed_units|cov: " "$log" | tail -n 2

# Keep the corpus small: only inputs that reach new edges are added (hit counts would keep hundreds of
# near-copies). FUZZ_MINIMISE=1 instead rebuilds it from scratch out of the old and the new inputs.
if [ "${FUZZ_MINIMISE:-0}" = 1 ]; then
    merged="$build/corpus-merged"
    rm -rf "$merged" && mkdir -p "$merged"
    "$build/fuzz_receiver" -merge=1 -use_counters=0 "$merged" "$here/corpus" "$work" -max_len=4096 >"$build/merge.log" 2>&1
    if [ -n "$(ls -A "$merged")" ]; then
        find "$here/corpus" -type f -delete
        cp "$merged"/* "$here/corpus/"
    fi
else
    "$build/fuzz_receiver" -merge=1 -use_counters=0 "$here/corpus" "$work" -max_len=4096 >"$build/merge.log" 2>&1
fi
echo "run-fuzz: passed; corpus now $(find "$here/corpus" -type f | wc -l) inputs in tests/fuzz/corpus"
