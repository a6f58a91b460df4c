#!/usr/bin/env bash
# Builds Ledgerwick and starts it on its data directory (LEDGERWICK_DATA, by default data/
# in the checkout). Any arguments are passed on: they name the external editor.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$root/scripts/deps.sh"
ledgerwick_require_packages "${LEDGERWICK_BUILD_PACKAGES[@]}"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target ledgerwick >/dev/null
data=${LEDGERWICK_DATA:-$root/data}
mkdir -p "$data"
[ -e "$data/lwkdos.txt" ] || cp "$root/lwkdos.txt" "$data/lwkdos.txt"
cd "$data"
exec "$root/build/ledgerwick" "$@"
