#!/usr/bin/env bash
# `cmake --install` into a temporary prefix puts exactly the files of installed_files.txt in
# place, and the installed program, away from the build tree, opens the manual from its help
# page (when tmux is here to drive it).
# Arguments: the build directory and the source directory.
set -euo pipefail
build=$1
source_dir=$(realpath "$2")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

source "$source_dir/tests/install/installed_files.sh"

cmake --install "$build" --prefix "$prefix" >/dev/null
check_installed_files "$prefix" "$source_dir"

version=$("$prefix/bin/ledgerwick" --version) || fail "the installed program's --version failed"
[[ "$version" == "Ledgerwick "* ]] || fail "the installed program's --version printed: $version"

# Copied alone, the program names the screen program it could not start, and fails.
mkdir -p "$prefix/alone/bin"
cp "$prefix/bin/ledgerwick" "$prefix/alone/bin/ledgerwick"
status=0
"$prefix/alone/bin/ledgerwick" </dev/null >/dev/null 2>"$prefix/alone/err" || status=$?
[[ $status -eq 1 ]] || fail "ledgerwick without its screen program: exit status $status, not 1"
grep -qF "cannot start the screen program $prefix/alone/libexec/ledgerwick-screen" \
  "$prefix/alone/err" || fail "ledgerwick without its screen program said: $(cat "$prefix/alone/err")"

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
