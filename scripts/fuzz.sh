#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz, and runs every target at once for the given
# number of seconds (300 unless told) on a copy of its seed corpus. A crash input is left
# in build-fuzz/fuzz-runs/<target>/crashes/, which is the input to add to fuzz/corpus/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-300}
. "$root/scripts/deps.sh"
ledgerwick_require_packages "${LEDGERWICK_BUILD_PACKAGES[@]}" "${LEDGERWICK_FUZZ_PACKAGES[@]}"
build="$root/build-fuzz"
# The compiler is chosen when the folder is first configured; naming it again on a
# configured folder would make CMake start afresh without the fuzz option.
compiler=()
[ -f "$build/CMakeCache.txt" ] || compiler=(-DCMAKE_CXX_COMPILER=clang++)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${compiler[@]}" \
  -DLEDGERWICK_FUZZ=ON >/dev/null
cmake --build "$build" --target ledgerwick-fuzz
runs="$build/fuzz-runs"
names=()
pids=()
for source in "$root"/fuzz/*_fuzz.cpp; do
  name=$(basename "$source" _fuzz.cpp)
  dir="$runs/$name"
  rm -rf "$dir"
  mkdir -p "$dir/corpus" "$dir/crashes"
  cp "$root/fuzz/corpus/$name/"* "$dir/corpus/"
  "$build/${name}_fuzz" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$dir/crashes/" "$dir/corpus" >"$dir/log" 2>&1 &
  names+=("$name")
  pids+=($!)
done
echo "Fuzzing ${#names[@]} targets for $seconds seconds; logs in $runs/<target>/log" >&2
status=0
for i in "${!names[@]}"; do
  name=${names[$i]}
  result=passed
  if ! wait "${pids[$i]}"; then
    result="FAILED, see $runs/$name/crashes/"
    status=1
  fi
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$runs/$name/log")
  printf '%-16s %12s executions  %s\n' "$name" "${executions:-?}" "$result"
done
exit $status
