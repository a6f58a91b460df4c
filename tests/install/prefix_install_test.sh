#!/usr/bin/env bash
# `cmake --install` into a temporary prefix puts exactly the program, the manual, the example
# macros and the man page in place, and the installed program, away from the build tree,
# opens that manual from its help page (when tmux is here to drive it).
# Arguments: the build directory and the source directory.
set -euo pipefail
build=$1
source_dir=$(realpath "$2")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

expected="bin/ledgerwick
share/ledgerwick/examples/standard.mcr
share/ledgerwick/examples/template.mcr
share/ledgerwick/lwkdos.txt
share/man/man1/ledgerwick.1.gz"
actual=$(cd "$prefix" && find . -type f -printf '%P\n' | LC_ALL=C sort)
[[ "$actual" == "$expected" ]] || fail "installed files:
$actual
expected:
$expected"

[[ -x "$prefix/bin/ledgerwick" ]] || fail "bin/ledgerwick is not executable"
version=$("$prefix/bin/ledgerwick" --version) || fail "the installed program's --version failed"
[[ "$version" == "Ledgerwick "* ]] || fail "the installed program's --version printed: $version"

cmp "$source_dir/lwkdos.txt" "$prefix/share/ledgerwick/lwkdos.txt" || fail "the manual differs"
for macro in standard.mcr template.mcr; do
  cmp "$source_dir/examples/$macro" "$prefix/share/ledgerwick/examples/$macro" ||
    fail "examples/$macro differs"
done
gzip -dc "$prefix/share/man/man1/ledgerwick.1.gz" | cmp - "$source_dir/docs/ledgerwick.1" ||
  fail "the man page differs"

if ! command -v tmux >/dev/null; then
  echo "tmux is not installed: the installed program's help page was not opened"
  exit 0
fi
source "$source_dir/tests/e2e/lib.sh" "$prefix/bin/ledgerwick"
trap 'e2e_cleanup; rm -rf "$prefix"' EXIT
e2e_start
e2e_first_start a
e2e_key F1
e2e_wait_for "General Help  (PRESS M *NOW* TO READ MANUAL)"
e2e_key m
e2e_wait_row 1 "$(head -n 1 "$source_dir/lwkdos.txt" | tr -d '\r')"
e2e_wait_for "Fernwoodplace FILE BROWSER"
e2e_key Escape
e2e_wait_for "General Help"
e2e_key Escape
e2e_wait_for "records for all categories"
e2e_quit Escape
