#!/usr/bin/env bash
# Sets up, builds and starts Kelvane.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake --preset program
cmake --build --preset program -j"$(nproc)"
exec build/release/app/kelvane "$@"
