#!/usr/bin/env bash
# Installs the Debian packages that are missing for building and running
# (`install-deps.sh run`) or also for testing (`install-deps.sh test`).
set -euo pipefail

run_packages=(g++ cmake make qt6-base-dev libgl-dev fonts-liberation2)
test_packages=(locales libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
               xvfb xauth x11-apps xdotool imagemagick pcb-rnd-core pcb-rnd-io-alien
               desktop-file-utils appstream lintian dpkg-dev)

packages=("${run_packages[@]}")
if [[ "${1:-run}" == test ]]; then
  packages+=("${test_packages[@]}")
fi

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
