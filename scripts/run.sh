#!/usr/bin/env bash
# Builds Ledgerwick and starts it on its data directory (LEDGERWICK_DATA, by default data/
# in the checkout). Any arguments are passed on: they name the external editor.
# LEDGERWICK_BUILD names another build folder than build/ in the checkout.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$root/scripts/deps.sh"
ledgerwick_require_packages "${LEDGERWICK_BUILD_PACKAGES[@]}"
build=${LEDGERWICK_BUILD:-$root/build}
# The first build takes a while: say so, and let ninja show its progress on the terminal.
if [ ! -x "$build/ledgerwick" ]; then
  echo "Building Ledgerwick in $build, which takes a minute or so the first time ..." >&2
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target ledgerwick >&2
data=${LEDGERWICK_DATA:-$root/data}
mkdir -p "$data"
[ -e "$data/lwkdos.txt" ] || cp "$root/lwkdos.txt" "$data/lwkdos.txt"
cd "$data"
exec "$build/ledgerwick" "$@"
