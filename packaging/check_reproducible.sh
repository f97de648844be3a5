#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package a second time, from a copy of the sources at
# another path, and compares it with the package already built: two builds
# of one commit must give the same bytes.
#
# usage: check_reproducible.sh SOURCE_DIR PACKAGE
set -euo pipefail
source_dir=$1
package=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The sources as they stand, tracked or new, without what git ignores.
git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
    (cd "$source_dir" && tar --null --ignore-failed-read -T - -cf -) | tar -xf - -C "$work"
# Dated as cpack dates the first build: by the last commit.
SOURCE_DATE_EPOCH=$(git -C "$source_dir" log -1 --format=%ct)
export SOURCE_DATE_EPOCH

cd "$work"
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
cpack --preset release >/dev/null
again="$work/build-release/$(basename "$package")"

sha256sum "$package" "$again"
if ! cmp -s "$package" "$again"; then
    echo "FAIL: the two builds differ" >&2
    exit 1
fi
echo "PASS: the two builds are the same"
