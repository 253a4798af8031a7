#!/usr/bin/env bash
# Sets up, builds and packages Kelvane as a Debian package in build/package.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package
source scripts/debian-buildflags.sh
cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/package -j"$(nproc)"
(cd build/package && cpack -G DEB)
ls build/package/kelvane_*.deb
