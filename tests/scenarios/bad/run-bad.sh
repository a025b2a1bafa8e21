#!/usr/bin/env bash
# run-bad.sh GAME CASE: runs one case of cases.txt beside this script; passes when the game exits 2
# and prints what the case names.
set -u
game="$1"
name="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
line="$(grep -E "^$name[[:space:]]" "$here/cases.txt")" || { echo "run-bad: no case $name"; exit 1; }
rest="${line#"$name"}"
argtext="${rest%% => *}"
expect="${rest#* => }"
argtext="${argtext//@/$here}"
eval "args=($argtext)"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
HOME="$dir" XDG_DATA_HOME="$dir/data" "$game" --headless --save "$dir/save.db" "${args[@]}" >"$dir/out" 2>&1
rc=$?
cat "$dir/out"
if [ $rc -ne 2 ]; then echo "run-bad: expected exit 2, got $rc"; exit 1; fi
if ! grep -Eq -- "$expect" "$dir/out"; then echo "run-bad: output lacks: $expect"; exit 1; fi
