#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program as a screen reader finds it: in a D-Bus session of its own
# with an accessibility bus, screen_reader_test.py drives it through AT-SPI.
#
# usage: scripts/with-x-server dbus-run-session -- screen_reader_test.sh PROGRAM
set -euo pipefail
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill "$launcher" 2>/dev/null || true' EXIT
/usr/bin/python3 "$(dirname "$0")/screen_reader_test.py" "$1"
