#!/usr/bin/env bash
# Sets up, builds and starts Kelvane.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DKELVANE_BUILD_TESTS=OFF -DKELVANE_BUILD_BENCH=OFF
cmake --build build/release -j"$(nproc)"
exec build/release/app/kelvane "$@"
