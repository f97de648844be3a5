#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds and runs the window benchmark: on the offscreen platform, and then
# as a real X client in Xvfb with openbox; then the program's whole-process
# start-up against the bare window's, as the X server sees it.
#
# usage: bench/window_benchmark.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --build --preset default --target window_benchmark bare_window calcolo-condensatore
build/bench/window_benchmark "${1:-21}"
QT_QPA_PLATFORM=xcb scripts/with-x-server build/bench/window_benchmark "${1:-21}"
# Debian's Python, which has python3-xlib, whatever python3 comes first.
scripts/with-x-server /usr/bin/python3 bench/first_paint.py --runs "${1:-21}" \
    bare=build/bench/bare_window program=build/window/calcolo-condensatore
