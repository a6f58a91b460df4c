#!/usr/bin/env bash
# Checks the code's habits: every tracked C++ file formatted as .clang-format says, and not
# one finding of the .clang-tidy checks. clang-tidy reads the compile commands of build-lint,
# which is configured here when it is missing. Exits 1 on any unformatted file or finding.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$root/scripts/deps.sh"
ledgerwick_require_packages "${LEDGERWICK_BUILD_PACKAGES[@]}" "${LEDGERWICK_LINT_PACKAGES[@]}"
cd "$root"
status=0

mapfile -t sources < <(git ls-files -- '*.h' '*.cpp')
if ! clang-format --dry-run -Werror "${sources[@]}"; then
  echo "Not formatted as .clang-format says; clang-format -i the files named above." >&2
  status=1
fi

# Configuring is enough: clang-tidy needs the compile commands, not the objects.
build="$root/build-lint"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
tidy_one() {
  local out
  # The count of warnings in system headers that clang-tidy leaves out is only noise.
  if ! out=$(clang-tidy -p "$1" --quiet --warnings-as-errors='*' "$2" 2>&1); then
    printf '%s\n' "$out" | grep -v '^[0-9]* warnings\? \(and [0-9]* errors\? \)\?generated\.$' ||
      true
    return 1
  fi
}
export -f tidy_one
mapfile -t units < <(git ls-files -- 'src/*.cpp' 'tests/*.cpp' 'bench/*.cpp' 'fuzz/*.cpp')
if ! printf '%s\0' "${units[@]}" | xargs -0 -n 1 -P "$(nproc)" bash -c 'tidy_one "$@"' _ "$build"; then
  echo "clang-tidy found the faults above (checks in .clang-tidy)." >&2
  status=1
fi
exit $status
