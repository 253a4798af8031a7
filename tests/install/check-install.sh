#!/usr/bin/env bash
# `cmake --install` of the build in $1 puts every file in place, the desktop
# entry and the AppStream metainfo pass their validators, and shared-mime-info
# takes a board for the type the desktop entry opens, by its name and by its
# first line.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
expected=(
  bin/kelvane
  bin/kelvane-arc
  share/applications/org.kelvane.Kelvane.desktop
  share/mime/packages/org.kelvane.Kelvane.xml
  share/metainfo/org.kelvane.Kelvane.metainfo.xml
  share/man/man1/kelvane.1.gz
  share/man/man1/kelvane-arc.1.gz
  share/doc/kelvane/copyright
  share/doc/kelvane/changelog.gz
  share/bash-completion/completions/kelvane-arc
)
for size in 16 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/org.kelvane.Kelvane.png")
done
for file in "${expected[@]}"; do
  [[ -s "$prefix/$file" ]] || { echo "missing: $file"; exit 1; }
done
for page in kelvane kelvane-arc; do
  gzip -dc "$prefix/share/man/man1/$page.1.gz" | grep -q "^\.TH ${page^^} 1" || { echo "bad man page: $page"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/org.kelvane.Kelvane.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/org.kelvane.Kelvane.metainfo.xml"
type=application/x-autotrax-pcb
grep -qx "MimeType=$type;" "$prefix/share/applications/org.kelvane.Kelvane.desktop" || { echo "no MimeType=$type;"; exit 1; }
grep -qx "Exec=kelvane %f" "$prefix/share/applications/org.kelvane.Kelvane.desktop" || { echo "Exec takes no file"; exit 1; }
update-mime-database "$prefix/share/mime" 2>/dev/null
grep -qx "50:$type:\*.pcb" "$prefix/share/mime/globs2" || { echo "*.pcb is not $type"; exit 1; }
for opening in "PCB FILE 4" "PCB FILE 5"; do
  grep -aq "$opening" "$prefix/share/mime/magic" || { echo "no magic for $opening"; exit 1; }
done
grep -q "text/plain" <(grep "^$type " "$prefix/share/mime/subclasses") || { echo "$type is no text/plain"; exit 1; }
"$prefix/bin/kelvane-arc" --version
env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/kelvane" --version
bash -c "source '$prefix/share/bash-completion/completions/kelvane-arc' && complete -p kelvane-arc" >/dev/null
echo "installed files are all in place"
