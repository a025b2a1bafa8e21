#!/usr/bin/env bash
# session-recording.sh DESKTOP HEADLESS: live desktop sessions (no vsync on the off-screen driver)
#  1. are held to the frame cap: 3 s of play at a cap of 10 record at most about 60 frames, not thousands;
#  2. two at once from one home write two recordings, each whole and readable;
#  3. a session killed with SIGKILL leaves a recording that replays up to its last whole frame.
set -u
desktop="$1"
headless="$2"
dir="$(mktemp -d)"
trap 'kill -9 $(jobs -p) 2>/dev/null; rm -rf "$dir"' EXIT
export HOME="$dir/home" XDG_DATA_HOME="$dir/home/data"
reports="$XDG_DATA_HOME/pocketstrike/bug-reports"
fail() { echo "session-recording: $*"; exit 1; }
frames() { grep -c '"f":' "$1"; }
# A recording is readable when a replay of it does not refuse it (exit 2); it may part ways with a
# live session (exit 3), which is not what is checked here.
readable() {
    "$headless" --headless --save "$dir/replay.db" --replay "$1" >"$dir/replay.out" 2>&1
    local rc=$?
    [ $rc -ne 2 ] || { cat "$dir/replay.out"; fail "$1 cannot be replayed"; }
}

# 1. The frame cap, set low (10 a second) so that even a loaded machine draws the menu faster than
# that: the limiter takes over once 30 frames have come faster than the cap (or at once where there
# is no vsync), so 3 s record at most 30 + 30 frames, not hundreds of thousands.
"$desktop" --save "$dir/a.db" --frame-cap 10 >"$dir/a.out" 2>&1 &
a=$!
sleep 3
kill -TERM $a; wait $a
n=$(frames "$reports/last-session.psrec")
echo "3 s live at 10 frames a second: $n frames recorded"
[ "$n" -gt 10 ] && [ "$n" -le 75 ] || { cat "$dir/a.out"; fail "expected at most about 60 frames in 3 s, found $n"; }
# Frames slower than the cap's 0.1 s (which nothing had to hold) would give fewer than 40 in 3 s; so
# 40 or more means the limiter took over, and it says so.
if [ "$n" -ge 40 ]; then
    grep -q "holding them to 10 a second\|frames held to 10" "$dir/a.out" || { cat "$dir/a.out"; fail "the cap was not reported"; }
fi
readable "$reports/last-session.psrec"

# 2. Two sessions from one home.
rm -f "$reports"/*.psrec
"$desktop" --save "$dir/a.db" >"$dir/a.out" 2>&1 &
a=$!
sleep 1
"$desktop" --save "$dir/b.db" >"$dir/b.out" 2>&1 &
b=$!
sleep 2
kill -TERM $a $b; wait $a; wait $b
[ -f "$reports/last-session.psrec" ] && [ -f "$reports/last-session-2.psrec" ] ||
    { ls -l "$reports"; fail "two sessions did not keep two recordings"; }
for f in "$reports/last-session.psrec" "$reports/last-session-2.psrec"; do
    tail -n1 "$f" | grep -q '"hash"' || fail "$f was not closed"
    readable "$f"
done
echo "two sessions: $(frames "$reports/last-session.psrec") and $(frames "$reports/last-session-2.psrec") frames"

# 3. A session killed outright.
rm -f "$reports"/*.psrec
"$desktop" --save "$dir/a.db" >"$dir/a.out" 2>&1 &
a=$!
sleep 2
kill -KILL $a; wait $a 2>/dev/null
n=$(frames "$reports/last-session.psrec")
[ "$n" -gt 10 ] || fail "a killed session kept $n frames"
readable "$reports/last-session.psrec"
echo "killed session: $n frames, readable"
