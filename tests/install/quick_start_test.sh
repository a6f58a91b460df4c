#!/usr/bin/env bash
# After the quick start's build alone (scripts/run.sh in a fresh build folder), `cmake
# --install` puts every file of installed_files.txt in place and `cpack -G DEB` makes a
# package of exactly those files under /usr. Exits with 77 (a skip) after the install where
# dpkg-dev is not here for the package.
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

for tool in dpkg-shlibdeps; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed: the package was not made (the install passed)"
    exit 77
  fi
done

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1 ||
  fail "cpack -G DEB after the quick start failed: $(cat "$work/cpack.log")"
packages=("$work"/package/*.deb)
[[ ${#packages[@]} -eq 1 && -f "${packages[0]}" ]] || fail "cpack made no single .deb: ${packages[*]}"
package=${packages[0]}

dpkg-deb -x "$package" "$work/unpacked"
[[ "$(ls -A "$work/unpacked")" == "usr" ]] || fail "the package holds more than usr/: $(ls -A "$work/unpacked")"
check_installed_files "$work/unpacked/usr" "$source_dir"
