#!/usr/bin/env bash
# After the quick start's build alone (scripts/run.sh in a fresh build folder), `cmake
# --install` puts every file of installed_files.txt in place, `cpack -G DEB` makes a package
# of exactly those files under /usr, and lintian finds no error in it. Exits with 77 (a
# skip) after the install where dpkg-dev or lintian is not here for the package's part.
# Arguments: the source directory.
set -euo pipefail
source_dir=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$source_dir/tests/install/installed_files.sh"

build=$work/build
version=$(LEDGERWICK_BUILD=$build LEDGERWICK_DATA=$work/data \
  bash "$source_dir/scripts/run.sh" --version 2>"$work/run.log") ||
  fail "scripts/run.sh failed: $(cat "$work/run.log")"
[[ "$version" == "Ledgerwick "* ]] || fail "scripts/run.sh --version printed: $version"

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 ||
  fail "cmake --install after the quick start failed: $(cat "$work/install.log")"
check_installed_files "$work/prefix" "$source_dir"

# Ends the test as a skip where a tool for what follows is missing: all before it passed.
skip_without() {
  local tool=$1 unchecked=$2
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed: $unchecked not checked (all before it passed)"
    exit 77
  fi
}

skip_without dpkg-shlibdeps "the package was"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1 ||
  fail "cpack -G DEB after the quick start failed: $(cat "$work/cpack.log")"
packages=("$work"/package/*.deb)
[[ ${#packages[@]} -eq 1 && -f "${packages[0]}" ]] || fail "cpack made no single .deb: ${packages[*]}"
package=${packages[0]}

dpkg-deb -x "$package" "$work/unpacked"
[[ "$(ls -A "$work/unpacked")" == "usr" ]] || fail "the package holds more than usr/: $(ls -A "$work/unpacked")"
check_installed_files "$work/unpacked/usr" "$source_dir"

skip_without dpkg-parsechangelog "the package's changelog and lintian were"
skip_without lintian "lintian's findings were"
package_version=$(dpkg-deb -f "$package" Version)
changelog_version=$(dpkg-parsechangelog -l "$source_dir/packaging/debian/changelog" -S Version \
  2>"$work/changelog.log")
[[ ! -s "$work/changelog.log" ]] || fail "the changelog does not read: $(cat "$work/changelog.log")"
[[ "$changelog_version" == "$package_version" ]] ||
  fail "the changelog's latest entry is $changelog_version, the package is $package_version"

# Errors only: the warnings a newer lintian adds must not break the build of the package.
lintian --fail-on error "$package" >"$work/lintian.log" 2>&1 ||
  fail "lintian finds errors in the package:
$(cat "$work/lintian.log")"
