#!/usr/bin/env bash
# Builds every libFuzzer target listed in a targets.txt under tests/fuzz with clang (address and
# undefined-behaviour sanitizers, leak checking on) and runs each for SECONDS (default 60), starting
# from its saved corpus. Any crash, leak or sanitizer report fails the script. Inputs that reach new
# code are added to the saved corpus afterwards.
#   tests/fuzz/run-fuzz.sh [SECONDS] [TARGET...]       (no TARGET: all of them)
# Environment: FUZZ_BUILD (build folder, default /tmp/pocketstrike-fuzz), FUZZ_JOBS (compile jobs),
# FUZZ_PARALLEL=1 (run the targets side by side instead of one after another), FUZZ_MINIMISE=1
# (rebuild each saved corpus as a minimal set).
set -euo pipefail

seconds=${1:-60}
shift || true
wanted=("$@")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${FUZZ_BUILD:-/tmp/pocketstrike-fuzz}
mkdir -p "$build" && build=$(cd "$build" && pwd)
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

# ---- the targets: name, libFuzzer flags, sources, and the folder of the table that lists them
PORTABLE_ENGINE='engine/{core,content,render,ui,tween,input}/*.cpp engine/platform/{Base64,ImageDecode,HostBridge,FakeHost,LoggingHost}.cpp'
declare -A target_sources target_flags target_home
names=()
while IFS= read -r table; do
    while read -r name rest; do
        [[ -z "$name" || "$name" == \#* ]] && continue
        flags=() files=()
        rest=${rest//\$PORTABLE_ENGINE/$PORTABLE_ENGINE}
        for word in $rest; do
            if [[ "$word" == -* ]]; then flags+=("$word"); continue; fi
            # Braces and globs, from the repository's root.
            for f in $(cd "$root" && eval "echo $word"); do
                [ -f "$root/$f" ] || { echo "run-fuzz: $table: $name: no file $f" >&2; exit 1; }
                files+=("$root/$f")
            done
        done
        [ -n "${target_sources[$name]+x}" ] && { echo "run-fuzz: target $name is listed twice" >&2; exit 1; }
        names+=("$name")
        target_sources[$name]="${files[*]}"
        target_flags[$name]="${flags[*]}"
        target_home[$name]=$(dirname "$table")
    done <"$table"
done < <(find "$here" -name targets.txt | sort)
if [ ${#wanted[@]} -gt 0 ]; then
    for w in "${wanted[@]}"; do
        [ -n "${target_sources[$w]+x}" ] || { echo "run-fuzz: no target $w (have: ${names[*]})" >&2; exit 1; }
    done
    names=("${wanted[@]}")
fi

# ---- build: every source once (coverage and sanitizers everywhere; the fuzzer's main at the link)
mkdir -p "$build/obj"
stb_cflags=$(pkg-config --cflags stb)
stb_libs=$(pkg-config --libs stb)
cflags=(-std=c++20 -O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined
        -fno-sanitize-recover=undefined -I"$root" $stb_cflags -DPS_ASSETS_DIR="\"$root/assets\""
        -Wno-deprecated-declarations)
obj_of() { echo "$build/obj/$(echo "$1" | sed "s|/|_|g").o"; }
all=()
for n in "${names[@]}"; do all+=(${target_sources[$n]}); done
mapfile -t all < <(printf '%s\n' "${all[@]}" | sort -u)
# A changed header makes every object stale (the check below only sees each source's own date).
stamp="$build/obj/.stamp"
if [ -f "$stamp" ] && [ -n "$(find "$root/engine" "$root/game" "$root/shells" "$here" -name '*.h' -newer "$stamp" -print -quit)" ]; then
    rm -f "$build"/obj/*.o
fi
echo "run-fuzz: compiling ${#all[@]} files into $build"
printf '%s\n' "${all[@]}" | xargs -P "$jobs" -I{} sh -c '
    src="$1"; shift
    obj="'"$build"'/obj/$(echo "$src" | sed "s|/|_|g").o"
    if [ ! -f "$obj" ] || [ "$src" -nt "$obj" ]; then clang++ "$@" -c "$src" -o "$obj"; fi
' _ {} "${cflags[@]}"
for n in "${names[@]}"; do
    objects=()
    for src in ${target_sources[$n]}; do objects+=("$(obj_of "$src")"); done
    clang++ -fsanitize=fuzzer,address,undefined "${objects[@]}" $stb_libs -lfmt -o "$build/fuzz_$n"
done
touch "$stamp"

# ---- run
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_one() {
    local n=$1 home=${target_home[$1]}
    local corpus="$home/corpus/$n" work="$build/corpus-work-$n" log="$build/fuzz-$n.log"
    local flags=(${target_flags[$n]}) dict=()
    [ -f "$home/$n.dict" ] && dict=(-dict="$home/$n.dict")
    mkdir -p "$corpus"
    rm -rf "$work" && mkdir -p "$work"
    # FUZZ_WORKERS=N runs N fuzzing processes on the target side by side (libFuzzer's jobs), sharing
    # the working corpus; each writes fuzz-JOB.log in its own folder and the figures below add up.
    local workers=${FUZZ_WORKERS:-1} jobs_dir="$build/jobs-$n" par=()
    rm -rf "$jobs_dir" && mkdir -p "$jobs_dir"
    if [ "$workers" -gt 1 ]; then par=(-jobs="$workers" -workers="$workers"); fi
    local status=0
    (cd "$jobs_dir" && "$build/fuzz_$n" "$work" "$corpus" "${dict[@]}" "${flags[@]}" -max_total_time="$seconds" \
        -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "${par[@]}") >"$log" 2>&1 || status=$?
    # With jobs the driver's log repeats each job's log as it ends: the figures come from the jobs' own.
    local logs=("$log") stats=("$log")
    if [ "$workers" -gt 1 ]; then logs+=("$jobs_dir"/fuzz-*.log); stats=("$jobs_dir"/fuzz-*.log); fi
    if [ "$status" -ne 0 ] || grep -qE "ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:" "${logs[@]}"; then
        tail -n 60 "${logs[@]}" >&2
        echo "run-fuzz: $n FAILED (exit $status); the input that failed is under $jobs_dir or the working folder" >&2
        return 1
    fi
    # Keep the corpus small: only inputs that reach new edges are added (hit counts would keep
    # hundreds of near-copies). FUZZ_MINIMISE=1 instead rebuilds it out of the old and the new inputs.
    if [ "${FUZZ_MINIMISE:-0}" = 1 ]; then
        local merged="$build/corpus-merged-$n"
        rm -rf "$merged" && mkdir -p "$merged"
        "$build/fuzz_$n" -merge=1 -use_counters=0 "$merged" "$corpus" "$work" "${flags[@]}" >"$build/merge-$n.log" 2>&1
        if [ -n "$(ls -A "$merged")" ]; then
            find "$corpus" -type f -delete
            cp "$merged"/* "$corpus/"
        fi
    else
        "$build/fuzz_$n" -merge=1 -use_counters=0 "$corpus" "$work" "${flags[@]}" >"$build/merge-$n.log" 2>&1
    fi
    local execs cov
    execs=0
    for l in "${stats[@]}"; do
        local e
        e=$(grep -oE "stat::number_of_executed_units: [0-9]+" "$l" | tail -n1 | awk '{print $2}')
        execs=$((execs + ${e:-0}))
    done
    cov=$(for l in "${stats[@]}"; do grep -oE "cov: [0-9]+ ft: [0-9]+" "$l" | tail -n1; done | sort -t' ' -k2,2n | tail -n1)
    echo "run-fuzz: $n passed: $execs executions in ${seconds}s, $cov; corpus now $(find "$corpus" -type f | wc -l) inputs"
}
echo "run-fuzz: fuzzing ${names[*]} for ${seconds}s each (logs: $build/fuzz-NAME.log)"
failed=0
if [ "${FUZZ_PARALLEL:-0}" = 1 ]; then
    pids=()
    for n in "${names[@]}"; do run_one "$n" & pids+=($!); done
    for p in "${pids[@]}"; do wait "$p" || failed=1; done
else
    for n in "${names[@]}"; do run_one "$n" || failed=1; done
fi
[ "$failed" = 0 ] || { echo "run-fuzz: FAILED" >&2; exit 1; }
echo "run-fuzz: every target passed"
