#!/usr/bin/env bash
# Builds Ledgerwick and runs every test: unit and screen tests, then the end-to-end tests
# in tmux. With --sanitize the build uses AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$root/scripts/deps.sh"
ledgerwick_require_packages "${LEDGERWICK_BUILD_PACKAGES[@]}" "${LEDGERWICK_TEST_PACKAGES[@]}"
ledgerwick_require_packages "${LEDGERWICK_OPTIONAL_TEST_PACKAGES[@]}" ||
  echo "Going on without ${LEDGERWICK_OPTIONAL_TEST_PACKAGES[*]}: the tests that need them skip." >&2
build="$root/build"
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
  build="$root/build-sanitize"
  options+=(-DLEDGERWICK_SANITIZE=ON)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
cmake -S "$root" -B "$build" -G Ninja "${options[@]}" >/dev/null
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
