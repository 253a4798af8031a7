#!/usr/bin/env bash
# Starts Kelvane under a virtual X server, types the example arc (1000, 1000,
# 0, 90, 500, 8, 10) with the keyboard, presses Create and takes screenshots:
# docs/main-window.png, the main window, and docs/preview.png, the main window
# beside View > Preview. Needs a build in build/release (scripts/run.sh makes
# one) and the packages xvfb, xdotool and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${KELVANE:-build/release/app/kelvane}
display=:${SCREENSHOT_DISPLAY:-97}

Xvfb "$display" -screen 0 1200x560x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$kelvane" "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=$display
sleep 1
"$program" >/dev/null 2>&1 &
kelvane=$!
xdotool search --sync --name "^Create Kelvane$" >/dev/null

# Focus starts on Create; Tab walks the code window, then the fields in order.
type_field() { xdotool key ctrl+a type --delay 20 "$1"; xdotool key Tab; }
xdotool key Tab Tab
for text in 1000 1000 0 90 500 8; do type_field "$text"; done
xdotool key Tab Tab        # the layer list keeps "1 - Top"; past Save to file
type_field 10              # Line Width; Tab wraps round to Create
xdotool key space
sleep 1
import -window root -crop 487x331+192+107 docs/main-window.png

# View > Preview: "View" is the second menu of the bar, at the window's top left.
xdotool mousemove 250 115 click 1
sleep 0.5
xdotool key Down Return
xdotool search --sync --name "^Kelvane Preview$" >/dev/null
sleep 1
xdotool mousemove 1000 300
sleep 0.3
import -window root -crop 990x430+190+105 docs/preview.png
echo "wrote docs/main-window.png and docs/preview.png"
