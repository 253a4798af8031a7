#!/usr/bin/env bash
# The programs in the Debian package of the build in $1 carry Debian's
# hardening (fortify, stack protector, full RELRO with bind-now), as lintian
# sees it. A build not configured with those flags is skipped (status 77):
# scripts/test.sh and scripts/package.sh configure theirs with them.
set -euo pipefail
build=$1
grep -q "^CMAKE_CXX_FLAGS:.*-D_FORTIFY_SOURCE" "$build/CMakeCache.txt" || {
  echo "not built with scripts/debian-buildflags.sh"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" >/dev/null
if tags=$(lintian --display-info --tag-display-limit 0 "$work"/kelvane_*.deb 2>/dev/null | grep "hardening-"); then
  echo "lintian finds hardening missing:"; echo "$tags"; exit 1
fi
echo "the packaged programs are hardened"
