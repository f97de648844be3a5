#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One press of "Calcola" with the reproducible functions the program uses,
# against the same press with the platform's own: medians on the desktop
# (Google Benchmark, CPU time) and their ratio. Then two grids of supplies,
# timed press by press on the desktop and under Node (the core compiled to
# WebAssembly).
#
# usage: bench/core_benchmark.sh   (after cmake --workflow --preset default and --preset web)
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --build --preset default --target core_benchmark core_benchmark_platform_math press_timing >/dev/null
cmake --build --preset web --target press_timing >/dev/null

desktop_median() {
    "build/bench/$1" --benchmark_repetitions=21 --benchmark_report_aggregates_only=true --benchmark_format=csv \
        2>/dev/null | awk -F, '$1 == "\"press_median\"" { print $4 }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

reproducible=$(desktop_median core_benchmark)
platform=$(desktop_median core_benchmark_platform_math)
echo "desktop: press $reproducible ns, with the platform's functions $platform ns: ratio $(ratio "$reproducible" "$platform")"

# Every supply of two grids, "Cosa comprare" included: the median and the
# longest press, and how the wide grid's presses end.
echo "desktop:"
build/bench/press_timing
echo "Node:"
node build-web/bench/press_timing.js
