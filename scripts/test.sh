#!/usr/bin/env bash
# Sets up and runs every test: a Release build with warnings as errors, the
# same tests under AddressSanitizer and UndefinedBehaviorSanitizer, then each
# fuzzer for half a minute (FUZZ_SECONDS to change it).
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

echo "== Release build with the package's hardening flags, warnings as errors"
(source scripts/debian-buildflags.sh
 cmake -S . -B build/ci-release -DCMAKE_BUILD_TYPE=Release -DKELVANE_WARNINGS_AS_ERRORS=ON)
cmake --build build/ci-release -j"$jobs"
ctest --test-dir build/ci-release --output-on-failure -j"$jobs"

echo "== AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build/ci-sanitize -DCMAKE_BUILD_TYPE=Debug -DKELVANE_WARNINGS_AS_ERRORS=ON \
      -DKELVANE_SANITIZE=ON -DKELVANE_BUILD_BENCH=OFF
cmake --build build/ci-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build/ci-sanitize --output-on-failure -j"$jobs"

echo "== Fuzzing"
CXX=clang++ cmake -S . -B build/ci-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVANE_WARNINGS_AS_ERRORS=ON \
      -DKELVANE_BUILD_FUZZ=ON -DKELVANE_BUILD_UI=OFF -DKELVANE_BUILD_TESTS=OFF -DKELVANE_BUILD_BENCH=OFF
cmake --build build/ci-fuzz -j"$jobs" --target fuzz_arc fuzz_reader
mkdir -p build/ci-fuzz/corpus-arc build/ci-fuzz/corpus-reader
build/ci-fuzz/tests/fuzz/fuzz_arc -max_total_time="${FUZZ_SECONDS:-30}" -max_len=256 \
  build/ci-fuzz/corpus-arc tests/fuzz/arc-seeds
build/ci-fuzz/tests/fuzz/fuzz_reader -max_total_time="${FUZZ_SECONDS:-30}" -max_len=1024 \
  build/ci-fuzz/corpus-reader tests/fuzz/reader-seeds
echo "All test stages passed"
