#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The core built for the desktop and for WebAssembly gives the same texts,
# failures, segments and pixels, byte for byte, over many generated inputs.
#
# usage: differential_test.sh NODE CORE_OUTPUTS_JS WORK_DIR [COUNT]
set -euo pipefail
node=$1
wasm_tool=$2
work=$3
count=${4:-20000}
here=$(cd "$(dirname "$0")" && pwd)

# The host's own compiler, whatever the browser build uses.
env -u CC -u CXX cmake -S "$here/native" -B "$work/native" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/native" >/dev/null

"$work/native/core_outputs" "$count" >"$work/desktop.txt"
"$node" "$wasm_tool" "$count" >"$work/browser.txt"

lines=$(wc -l <"$work/desktop.txt")
results=$(grep -c "' '" "$work/desktop.txt" || true)
if ! cmp -s "$work/desktop.txt" "$work/browser.txt"; then
    diff "$work/desktop.txt" "$work/browser.txt" | head -n 20
    echo "FAIL: the desktop and the browser builds differ" >&2
    exit 1
fi
echo "PASS: $lines inputs, $results of them with results and diagrams, the rest failing; the same in both builds"
