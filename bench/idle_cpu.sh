#!/bin/sh
# CPU use of the window build while nothing on screen moves, in percent of one core.
# Starts the program under Xvfb, lets it settle, then reads its user+system CPU time from
# /proc/<pid>/stat over a measuring window. Target: under 5%.
#
#   bench/idle_cpu.sh [BUILD_DIR] [-- COMMAND...]
#
# Without a command it runs BUILD_DIR/bench_idle_window (a still table in the real frame
# loop); for the game waiting for the player, e.g.  bench/idle_cpu.sh build -- build/spades
# Environment: SETTLE (seconds before measuring, default 3), MEASURE (default 10).
set -eu
build=${1:-build}
[ $# -gt 0 ] && shift
if [ "${1:-}" = "--" ]; then
    shift
fi
settle=${SETTLE:-3}
measure=${MEASURE:-10}
if [ $# -eq 0 ]; then
    set -- "$build/bench_idle_window" $((settle + measure + 5))
fi
command -v xvfb-run >/dev/null || { echo "idle_cpu: xvfb-run is missing (package xvfb)"; exit 1; }

out=$(mktemp)
trap 'rm -f "$out"' EXIT
xvfb-run -a -s "-screen 0 1280x800x24" "$@" >"$out" 2>&1 &
runner=$!

# The program is the child of xvfb-run that runs our command.
name=$(basename "$1")
pid=""
i=0
while [ -z "$pid" ] && [ $i -lt 50 ]; do
    sleep 0.1
    pid=$(pgrep -n -P "$runner" -x "$(printf %.15s "$name")" || true)
    i=$((i + 1))
done
if [ -z "$pid" ]; then
    echo "idle_cpu: $name did not start"
    cat "$out"
    exit 1
fi

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
sleep "$settle"
t0=$(ticks "$pid")
s0=$(date +%s.%N)
sleep "$measure"
t1=$(ticks "$pid")
s1=$(date +%s.%N)
kill "$pid" 2>/dev/null || true
wait "$runner" 2>/dev/null || true
awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s0="$s0" -v s1="$s1" \
    'BEGIN { printf "idle CPU: %.2f%% of one core over %.1f s\n", 100 * (b - a) / hz / (s1 - s0), s1 - s0 }'
cat "$out"
