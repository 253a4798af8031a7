#!/usr/bin/env bash
# The Debian package of the build in $1: made by CPack, free of lintian errors,
# holding the installed files, with a kelvane-arc inside that runs.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" >/dev/null
package=$(ls "$work"/kelvane_*.deb)
dpkg-deb -f "$package" Depends | grep -q "libqt6widgets6" || { echo "no library dependencies"; exit 1; }
[[ $(dpkg-deb -f "$package" Suggests) == "pcb-rnd, kicad" ]] || { echo "does not suggest pcb-rnd and kicad"; exit 1; }

command -v lintian >/dev/null || { echo "lintian is not installed"; exit 1; }
if errors=$(lintian --tag-display-limit 0 "$package" 2>/dev/null | grep "^E:"); then
  echo "lintian errors:"; echo "$errors"; exit 1
fi

dpkg-deb -x "$package" "$work/root"
for file in usr/bin/kelvane usr/bin/kelvane-arc usr/share/applications/org.kelvane.Kelvane.desktop \
            usr/share/mime/packages/org.kelvane.Kelvane.xml \
            usr/share/metainfo/org.kelvane.Kelvane.metainfo.xml usr/share/man/man1/kelvane.1.gz \
            usr/share/man/man1/kelvane-arc.1.gz usr/share/icons/hicolor/256x256/apps/org.kelvane.Kelvane.png \
            usr/share/doc/kelvane/copyright usr/share/bash-completion/completions/kelvane-arc; do
  [[ -s "$work/root/$file" ]] || { echo "missing from the package: $file"; exit 1; }
done
output=$("$work/root/usr/bin/kelvane-arc" --x 0 --y 0 --start 0 --end 0 --radius 0 --points -1 --width 1)
[[ "$output" == $'PCB FILE 4\r\nENDPCB\r' ]] || { echo "unexpected output: $output"; exit 1; }
echo "package $(basename "$package") is sound"
