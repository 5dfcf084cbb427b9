#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
#   scripts/test.sh              the normal build in build/
#   scripts/test.sh --sanitize   a build in build-asan/ with AddressSanitizer and
#                                UndefinedBehaviorSanitizer; any finding fails its test
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
if [ "${1:-}" != "--sanitize" ]; then
  scripts/build.sh
  ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 300
  exit
fi

export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
export CCACHE_NOHASHDIR=1
[ -f build-asan/build.ninja ] || cmake -S . -B build-asan -G Ninja -DTOLVERN_SANITIZE=ON
cmake --build build-asan --parallel "$(nproc)"
# Leak reports name only what the suppression file does not cover (libraries outside this tree).
export ASAN_OPTIONS="detect_leaks=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/sanitizer-leaks.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)" --timeout 900
