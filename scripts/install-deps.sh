#!/usr/bin/env bash
# Installs the Debian packages that are missing for building and running
# (`install-deps.sh run`), for making the Debian package (`package`) or for
# testing (`test`). Nothing recommended comes along: KiCad's recommends alone
# are gigabytes of 3D models, and the tests need only its pcbnew module.
set -euo pipefail

# qt6-tools-dev has Qt Linguist's CMake functions, qt6-l10n-tools their lupdate
# and lrelease; qt6-translations-l10n Qt's own German for the standard buttons.
run_packages=(g++ cmake make qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev
              fonts-liberation2)
test_packages=(locales libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
               imagemagick pcb-rnd-core pcb-rnd-io-alien pcb-rnd-import-net
               desktop-file-utils appstream lintian kicad acl time)

package_packages=(dpkg-dev)

packages=("${run_packages[@]}")
case "${1:-run}" in
  package) packages+=("${package_packages[@]}") ;;
  test) packages+=("${package_packages[@]}" "${test_packages[@]}") ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[[ $(id -u) -ne 0 ]] && as_root=(sudo)
"${as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
