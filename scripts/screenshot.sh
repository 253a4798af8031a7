#!/usr/bin/env bash
# Starts Kelvane under a virtual X server and takes the screenshots in docs/:
#   main-window.png   the example arc (1000, 1000, 0, 90, 500, 8, 10) typed
#                     with the keyboard and created;
#   preview.png       the main window beside View > Preview;
#   coil.png          View > Shape: a coil of five turns on layers 1 and 6,
#                     beside the preview that draws it;
#   board-preview.png a board that pcb-rnd makes from its own footprints,
#                     opened with File > Open Board, a click on its DIP-8 in
#                     the preview, and a ring of tracks created round it.
# Needs a build in build/release (scripts/run.sh makes one) and the packages
# xvfb, xdotool, imagemagick, pcb-rnd-core and pcb-rnd-io-alien.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${KELVANE:-build/release/app/kelvane}
display=:${SCREENSHOT_DISPLAY:-97}
work=$(mktemp -d)

Xvfb "$display" -screen 0 1200x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$kelvane" "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=$display

# The board: two parts placed as components, a TO-220 broken up into free
# records, saved in pcb-rnd's Autotrax form.
cat > "$work/actions" <<ACTIONS
LoadFootprint("dip(8)", U1, 555)
PasteBuffer(ToLayout, 1000, 1000, mil)
LoadFootprint(1206, R1, 10k)
PasteBuffer(ToLayout, 2000, 1500, mil)
LoadFootprint(TO220, Q1, BD139)
PasteBuffer(Restore)
PasteBuffer(ToLayout, 3000, 800, mil)
SaveTo(LayoutAs, $work/board.pcb, Protel autotrax)
ACTIONS
pcb-rnd --gui batch < "$work/actions" >/dev/null 2>&1

sleep 1
"$program" >/dev/null 2>&1 &
kelvane=$!
xdotool search --sync --name "^Create Kelvane$" >/dev/null

# Focus starts on Create; Tab walks the code window, then the fields in order.
type_field() { xdotool key ctrl+a type --delay 20 "$1"; xdotool key Tab; }
xdotool key Tab Tab
for text in 1000 1000 0 90 500 8; do type_field "$text"; done
xdotool key Tab Tab        # the layer list keeps "1 - Top"; past Save to file
type_field 10              # Line Width; past the Net field, Tab wraps round to Create
xdotool key Tab space
sleep 1
import -window root -crop 487x331+192+107 docs/main-window.png

# View > Preview: "View" is the third menu of the bar, at the window's top left.
xdotool mousemove 290 115 click 1
sleep 0.5
xdotool key Down Return
xdotool search --sync --name "^Kelvane Preview$" >/dev/null
sleep 1
xdotool mousemove 1000 300
sleep 0.3
import -window root -crop 990x430+190+105 docs/preview.png

set_field() { xdotool mousemove "$1" "$2" click 1 key ctrl+a type --delay 20 "$3"; }

# View > Shape, its third item, opens below the main window; Coil is the
# fourth shape of its list.
xdotool mousemove 290 115 click 1
sleep 0.5
xdotool key Down Down Down Return
sleep 1
xdotool mousemove 313 488 click 1
sleep 0.5
xdotool key Down Down Down Return
sleep 0.5
set_field 356 264 360
set_field 356 287 100
set_field 356 311 32
set_field 356 358 8
set_field 405 600 "1,6"
xdotool mousemove 341 152 click 1
sleep 1
xdotool mousemove 1100 700
sleep 0.3
import -window root -crop 990x530+190+105 docs/coil.png
# The Shape window closed, by its title bar's button, leaves the arc.
xdotool mousemove 469 459 click 1
sleep 0.5

# File > Open Board (Ctrl+O) with the main window active, the board's name
# typed into the dialog.
xdotool mousemove 400 400 click 1
xdotool key ctrl+o
sleep 1
xdotool type --delay 10 "$work/board.pcb"
sleep 0.5
xdotool key Return
sleep 0.5
xdotool key Escape         # the name completer's list, should it stay up
sleep 0.5

# A click on the DIP-8 in the preview puts its centre into X and Y Offset;
# then a ring round it on the bottom layer.
xdotool mousemove 848 232 click 1
sleep 0.5
set_field 356 240 0
set_field 356 264 360
set_field 356 287 330
set_field 356 311 36
set_field 356 334 "6 - Bottom"
set_field 356 358 12
xdotool mousemove 341 152 click 1
sleep 1
xdotool mousemove 1100 480
sleep 0.3
import -window root -crop 990x430+190+105 docs/board-preview.png
echo "wrote docs/main-window.png, docs/preview.png, docs/coil.png and docs/board-preview.png"
