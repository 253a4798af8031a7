#!/usr/bin/env bash
# Makes the guide's pictures from the real window: each scene of
# tests/support/GuideScenes.cpp (a row each) is taken with keys and clicks
# on Qt's offscreen platform, over a board that pcb-rnd makes, and the
# windows are saved as FOLDER/NAME.png.
#
#   scripts/screenshot.sh [FOLDER]     FOLDER defaults to docs/guide
#
# The program is $KELVANE_GUIDE_PICTURES where set (the tests set it), else
# it is built in build/dev first. Needs pcb-rnd-core and pcb-rnd-io-alien
# (scripts/install-deps.sh test). The window speaks English here whatever
# the locale, as the guide does.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:-$root/docs/guide}
program=${KELVANE_GUIDE_PICTURES:-}
if [[ -z $program ]]; then
  [[ -f $root/build/dev/CMakeCache.txt ]] || (cd "$root" && cmake --preset dev)
  cmake --build "$root/build/dev" --target kelvane_guide_pictures -j"$(( $(nproc) < 8 ? $(nproc) : 8 ))"
  program=$root/build/dev/tests/ui/kelvane_guide_pictures
fi
mkdir -p "$folder"
LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE= QT_QPA_PLATFORM=offscreen "$program" "$folder"
echo "made the guide's pictures in $folder"
