#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The instructions the program's start-up executes up to its first frame,
# against the bare window's, counted by callgrind in Xvfb with openbox: every
# thread of the process, each a thread of its own in the output, so that
# work moved beside the main thread is counted too. The outputs stay in
# build/bench/callgrind/ for callgrind_annotate.
#
# usage: bench/startup_instructions.sh
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/bench/callgrind
rm -rf "$out" && mkdir -p "$out"

cmake --build --preset default --target window_benchmark

# Counts one kind of window, each in an X server of its own.
count() {
    local kind=$1
    scripts/with-x-server valgrind --tool=callgrind --separate-threads=yes --callgrind-out-file="$out/$kind.%p" \
        build/bench/window_benchmark --child "$kind" --first-frame >/dev/null 2>"$out/$kind.log"
    # The process valgrind started; a child it forks (D-Bus's autolaunch)
    # writes a file of its own, which is left out.
    local pid
    pid=$(sed -n 's/^==\([0-9]*\)== Command:.*/\1/p' "$out/$kind.log" | head -n 1)
    cat "$out/$kind.$pid"-* | awk '/^totals:/ { total += $2 } END { print total }'
}

bare=$(count bare)
form=$(count form)
awk -v bare="$bare" -v form="$form" 'BEGIN {
    print "instructions to the first frame, all threads"
    printf "  bare window %14d\n  program     %14d\n  ratio       %14.3f\n", bare, form, form / bare }'
