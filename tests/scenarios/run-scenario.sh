#!/usr/bin/env bash
# run-scenario.sh GAME SCENARIO.txt: runs one scripted session headless with a store of its own.
set -u
game="$1"
script="$2"
mode="${3:---headless}" # --desktop runs the program with its window (off-screen) and host shell
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
args=()
# A scenario may name extra command-line options on a first line "#! --scene scene01a --lang zh".
first="$(head -n1 "$script")"
if [[ "$first" == '#!'* ]]; then read -r -a args <<< "${first#\#!}"; fi
headless=(--headless)
if [ "$mode" = "--desktop" ]; then headless=(); fi
"$game" "${headless[@]}" --script "$script" --save "$dir/save.db" "${args[@]}" >"$dir/out" 2>&1
rc=$?
cat "$dir/out"
expect="${script%.txt}.expect-fail"
if [ -f "$expect" ]; then
  if [ $rc -ne 1 ]; then echo "run-scenario: expected exit 1 (a failed expectation), got $rc"; exit 1; fi
  if ! grep -Eq "$(cat "$expect")" "$dir/out"; then echo "run-scenario: output lacks: $(cat "$expect")"; exit 1; fi
  exit 0
fi
exit $rc
