#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Drives the real program in a real X server with a window manager, as a user
# would. First by keyboard alone, on any screen: Tab from field to field and
# to "Calcola", which must then be wholly on screen, Space to compute and to
# end. Then, where the window is large enough for the whole design, with the
# pointer: types into the fields, presses the buttons, reads the results back
# through the clipboard and the diagram from a screenshot, and ends the
# program with "Esci".
#
# usage: [X_SCREEN_SIZE=1280x720] scripts/with-x-server end_to_end_test.sh PROGRAM SCREENSHOTS
#   SCREENSHOTS: where to leave the pictures of the window after "Calcola",
#   a path to which "keyboard.png" and "pointer.png" are appended.
set -euo pipefail
program=$1
screenshots=$2

work=$(mktemp -d)
program_pid=
cleanup() {
    [[ -z $program_pid ]] || kill "$program_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Retries a command for up to 10 seconds.
eventually() {
    for _ in $(seq 100); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

title='^Calcolo Condensatore di filtro\.$'
program_windows() { xdotool search --onlyvisible --name "$title"; }
geometry_of() { xdotool getwindowgeometry "$1" | awk '/Geometry/ { sub("x", " ", $2); print $2 }'; }
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
maximized() {
    local width height
    read -r width height < <(geometry_of "$window")
    ((width >= screen_width - 10 && height >= screen_height - 60))
}

start_program() {
    "$program" >"$work/program.log" 2>&1 &
    program_pid=$!
    eventually program_windows || fail "the window did not open: $(cat "$work/program.log")"
    window=$(program_windows | head -n 1)
    eventually maximized || fail "the window is not maximized: $(geometry_of "$window")"
}

ends_with_success() {
    for _ in $(seq 100); do
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$program_pid" 2>/dev/null && fail "$1 did not end the program"
    local status=0
    wait "$program_pid" || status=$?
    program_pid=
    ((status == 0)) || fail "the program ended with status $status: $(cat "$work/program.log")"
}

clipboard_is() { [[ $(xclip -o -selection clipboard) == "$1" ]]; }
pixel() { convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -n 1 | awk '{ print $3 }'; }

# By keyboard alone. The focus starts in the voltage field; 12 V, 1 A, 10 %
# (typed with the Italian decimal comma), 50 Hz.
start_program
xdotool type --delay 30 "12"
xdotool key Tab
xdotool type --delay 30 "1"
xdotool key Tab
xdotool type --delay 30 "10,0"
xdotool key Tab
sleep 0.3
import -window "$window" -depth 8 "$work/calcola_focused.png"
# The cyan face of "Calcola", 97 x 41 pixels less its 2-pixel bevel, all of
# it in the window.
face=$(convert "$work/calcola_focused.png" -fill black +opaque '#80FFFF' -trim -format '%w %h' info:)
[[ $face == "93 37" ]] || fail "\"Calcola\" is not wholly on screen: its face shows $face pixels"
xdotool key space
sleep 0.3
import -window "$window" -depth 8 "${screenshots}keyboard.png"
# Tab takes the focus to the capacitance field and selects its text.
xdotool key Tab ctrl+c
eventually clipboard_is " 6773.84" || fail "capacitance shows '$(xclip -o -selection clipboard)' after Space"
# On through the secondary voltage and the frequency to "Esci".
xdotool key Tab Tab Tab space
ends_with_success "Space on \"Esci\""

if ((screen_width < 1400)); then
    echo "PASS"
    exit 0
fi

# With the pointer, at positions in the window's client area from its design.
start_program
field_y=(20 52 84 116 148)
field_x=1024
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
press_calcola() { click 1248 52; }
press_esci() { click 1248 220; }
type_into() {
    click "$field_x" "${field_y[$1]}"
    xdotool key ctrl+a
    xdotool type --delay 30 "$2"
}
# What a field holds, copied out as a user would.
field_text() {
    click "$field_x" "${field_y[$1]}"
    xdotool key ctrl+a ctrl+c
    sleep 0.2
    xclip -o -selection clipboard
}
field_is() { [[ $(field_text "$1") == "$2" ]]; }
other_windows() { program_windows | grep -v -x "$window"; }
no_other_windows() { ! other_windows; }

# Pressing "Calcola" with the fields as they start reports a type mismatch;
# the program goes on, with the focus back in the voltage field.
press_calcola
eventually other_windows || fail "no error box for blank fields"
box=$(other_windows | head -n 1)
xdotool windowactivate --sync "$box" key Return
eventually no_other_windows || fail "the error box did not close"
kill -0 "$program_pid" || fail "the program ended after an error"
xdotool key ctrl+a
xdotool type --delay 30 "12"
eventually field_is 0 "12" || fail "the focus did not return to the voltage field: '$(field_text 0)'"

type_into 1 "1"
type_into 2 "10,0"
press_calcola
eventually field_is 3 " 6773.84" || fail "capacitance shows '$(field_text 3)'"
field_is 4 " 9.52" || fail "secondary voltage shows '$(field_text 4)'"

# Give the focus to the schematic, so no field shows a selection, and move
# the pointer out of the way; then look.
click 300 120
xdotool mousemove --window "$window" 1600 900
sleep 0.3
screenshot=${screenshots}pointer.png
import -window "$window" -depth 8 "$screenshot"
background=$(pixel "$screenshot" 50 500)
axis=$(pixel "$screenshot" 500 650)
[[ $axis != "$background" ]] || fail "no time axis"
[[ $(pixel "$screenshot" 100 400) == "$axis" ]] || fail "no voltage axis"
[[ $(pixel "$screenshot" 400 350) == "#FF0000" ]] || fail "the red curve does not start at the crest: $(pixel "$screenshot" 400 350)"
[[ $(pixel "$screenshot" 706 368) == "#FF0000" ]] || fail "the red curve does not go on into the second half-wave"
[[ $(pixel "$screenshot" 400 340) == "$background" ]] || fail "something above the crest"

press_esci
ends_with_success "\"Esci\""
echo "PASS"
