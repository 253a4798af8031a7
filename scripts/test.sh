#!/usr/bin/env bash
# Sets up and runs every test: a Release build with warnings as errors, the
# same tests under AddressSanitizer and UndefinedBehaviorSanitizer, then each
# fuzzer for half a minute (FUZZ_SECONDS to change it). The configurations
# are CMakePresets.json's.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

# A German locale (decimal comma) for the conversion tests, made in the build
# folder so that nothing outside the project changes.
mkdir -p build/locales
[[ -d build/locales/de_DE.UTF-8 ]] || localedef -i de_DE -f UTF-8 build/locales/de_DE.UTF-8 || true
export LOCPATH="$PWD/build/locales"

# Each test program holds its own copy of the libraries, so full debug
# information would take gigabytes across them: the Release stage goes without
# it (it changes no code) and the sanitizer stage, optimised a little, keeps
# line tables only, which is all its reports need.
echo "== Disk space for the build"
df -h . | tail -n 1

echo "== Release build with the package's hardening flags, warnings as errors"
(source scripts/debian-buildflags.sh && CXXFLAGS="$CXXFLAGS -g0" cmake --preset release)
cmake --build --preset release -j"$jobs"
ctest --preset release -j"$jobs"

echo "== AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset sanitize
cmake --build --preset sanitize -j"$jobs"
ctest --preset sanitize -j"$jobs"

echo "== Fuzzing"
cmake --preset fuzz
cmake --build --preset fuzz -j"$jobs"
mkdir -p build/ci-fuzz/corpus-arc build/ci-fuzz/corpus-reader build/ci-fuzz/corpus-board
build/ci-fuzz/tests/fuzz/fuzz_arc -max_total_time="${FUZZ_SECONDS:-30}" -max_len=256 \
  build/ci-fuzz/corpus-arc tests/fuzz/arc-seeds
build/ci-fuzz/tests/fuzz/fuzz_reader -max_total_time="${FUZZ_SECONDS:-30}" -max_len=1024 \
  build/ci-fuzz/corpus-reader tests/fuzz/reader-seeds
build/ci-fuzz/tests/fuzz/fuzz_board -max_total_time="${FUZZ_SECONDS:-30}" -max_len=2048 \
  build/ci-fuzz/corpus-board tests/fuzz/board-seeds tests/fuzz/reader-seeds
echo "All test stages passed"
