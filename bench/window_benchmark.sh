#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds and runs the window benchmark: on the offscreen platform, and then
# as a real X client in Xvfb with openbox; then the program's whole-process
# start-up against the bare window's, as the X server sees it, on two cores
# and on one (the X server, the window manager, the observer and both
# programs on the same core). Last, the three figures the program is held
# to, as ratios to the bare window.
#
# usage: bench/window_benchmark.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --build --preset default --target window_benchmark bare_window calcolo-condensatore
build/bench/window_benchmark "$runs"
QT_QPA_PLATFORM=xcb scripts/with-x-server build/bench/window_benchmark "$runs" | tee "$work/in_process"
# Debian's Python, which has python3-xlib, whatever python3 comes first.
first_paint=(/usr/bin/python3 bench/first_paint.py --runs "$runs"
             bare=build/bench/bare_window program=build/window/calcolo-condensatore)
echo "Two cores:"
scripts/with-x-server "${first_paint[@]}" | tee "$work/two_cores"
echo "One core:"
taskset -c 0 scripts/with-x-server "${first_paint[@]}" | tee "$work/one_core"

# The last column of a quantity's line: its ratio to the bare window.
ratio() { awk -v key="$1" '$1 == key { print $NF }' "$2"; }
echo
echo "Against the bare window, medians of $runs interleaved runs:"
echo "  first paint, two cores            $(ratio first_paint_ms "$work/two_cores")"
echo "  first paint, one core             $(ratio first_paint_ms "$work/one_core")"
echo "  peak resident memory, one press   $(ratio peak_rss_kib "$work/in_process")"
