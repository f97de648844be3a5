#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the browser edition and its tests' modules, and runs the page
# benchmark in headless Chromium.
#
# usage: bench/page_benchmark.sh [LOADS]
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset web >/dev/null
cmake --build --preset web
ctest --preset web -R browser_test_modules >/dev/null
NODE_PATH=build-web/web/browser_test_modules/node_modules \
    node bench/page_benchmark.js build-web/web/calcolo-condensatore.html "${1:-21}"
