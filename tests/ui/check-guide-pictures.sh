#!/usr/bin/env bash
# scripts/screenshot.sh run as CI runs it, into a folder of the test's own:
# every picture that docs/guide.md, the README and the AppStream data show
# is made, each a real picture of the windows (large, and of many colours,
# where an empty or unpainted window has a few), nothing is written into the
# source tree, and the pictures in docs/guide are the windows as they look
# now (of the same size, and all but one pixel in 20000 within a tenth of
# the same, where a label moved or a colour changed shows in hundreds): a
# change to a window's look makes them again in the same commit.
# Usage: check-guide-pictures.sh SOURCE_DIR PICTURE_PROGRAM
set -euo pipefail
source_dir=$1
program=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

before=$(git -C "$source_dir" status --porcelain -- docs 2>/dev/null || true)
KELVANE_GUIDE_PICTURES=$program "$source_dir/scripts/screenshot.sh" "$out"
after=$(git -C "$source_dir" status --porcelain -- docs 2>/dev/null || true)
if [[ $before != "$after" ]]; then
  echo "screenshot.sh wrote into docs/ of the source tree" >&2
  exit 1
fi

shown=$(grep -oh 'guide/[a-z0-9-]*\.png' "$source_dir/docs/guide.md" "$source_dir/README.md" \
          "$source_dir"/res/*.metainfo.xml | sed 's|^guide/||' | sort -u)
[[ -n $shown ]] || { echo "the guide shows no pictures" >&2; exit 1; }
status=0
for name in $shown; do
  if [[ ! -s $out/$name ]]; then
    echo "not made: $name" >&2
    status=1
  fi
done
for picture in "$out"/*.png; do
  read -r width height colours < <(identify -format '%w %h %k\n' "$picture")
  if (( width < 400 || height < 250 || colours < 64 )); then
    echo "$(basename "$picture"): ${width}x${height} with $colours colours is no picture of the windows" >&2
    status=1
  fi
done
for picture in "$out"/*.png; do
  kept=$source_dir/docs/guide/$(basename "$picture")
  [[ -f $kept ]] || continue
  read -r width height < <(identify -format '%w %h\n' "$picture")
  if [[ $(identify -format '%w %h' "$kept") != "$width $height" ]]; then
    echo "docs/guide/$(basename "$picture") is not the window as it looks now (its size differs):" \
         "make the pictures again with scripts/screenshot.sh" >&2
    status=1
    continue
  fi
  differing=$( (compare -metric AE -fuzz 10% "$picture" "$kept" null: 2>&1 || true) | awk '{ printf "%d", $1 }')
  if (( differing * 20000 > width * height )); then
    echo "docs/guide/$(basename "$picture") is not the window as it looks now ($differing pixels differ):" \
         "make the pictures again with scripts/screenshot.sh" >&2
    status=1
  fi
done
exit $status
