# shellcheck shell=bash
# Sourced by the install tests: check_installed_files ROOT SOURCE_DIR holds the files under
# an install prefix (or a package's usr/) to installed_files.txt and to the checkout's own
# files, the compressed ones made with gzip -9n as Debian wants them.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The first bytes of a gzip stream without a name or time stamp (-n), at the strongest
# compression (-9).
readonly GZIP_9N_HEADER="1f8b08000000000002"

check_compressed_copy() {
  local compressed=$1 original=$2
  [[ "$(head -c 9 "$compressed" | od -An -tx1 | tr -d ' \n')" == "$GZIP_9N_HEADER" ]] ||
    fail "$compressed is not compressed with gzip -9n"
  gzip -dc "$compressed" | cmp - "$original" || fail "$compressed differs from $original"
}

check_installed_files() {
  local root=$1 source_dir=$2
  local expected actual
  expected=$(cat "$source_dir/tests/install/installed_files.txt")
  actual=$(cd "$root" && find . -type f -printf '%P\n' | LC_ALL=C sort)
  [[ "$actual" == "$expected" ]] || fail "installed files under $root:
$actual
expected:
$expected"

  [[ -x "$root/bin/ledgerwick" ]] || fail "bin/ledgerwick is not executable"
  [[ -x "$root/libexec/ledgerwick-screen" ]] || fail "libexec/ledgerwick-screen is not executable"
  # The command-line forms start as a C program does: the program that runs them loads no
  # curses and no shared C++ library; the screen program has curses.
  local needed
  needed=$(readelf -d "$root/bin/ledgerwick" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
  [[ -n "$needed" ]] || fail "bin/ledgerwick names no shared library"
  # A sanitizer build links the shared runtimes the sanitizers need, the C++ library too.
  if ! grep -q 'libasan' <<<"$needed"; then
    grep -E 'curses|tinfo|stdc\+\+|gcc_s|csv|pugixml' <<<"$needed" &&
      fail "bin/ledgerwick loads more than the C library: $needed"
  fi
  grep -E 'curses|tinfo|csv|pugixml' <<<"$needed" &&
    fail "bin/ledgerwick loads a library of the screen or the readers: $needed"
  readelf -d "$root/libexec/ledgerwick-screen" | grep -q 'NEEDED.*ncursesw' ||
    fail "libexec/ledgerwick-screen does not load ncursesw"
  cmp "$source_dir/lwkdos.txt" "$root/share/ledgerwick/lwkdos.txt" || fail "the manual differs"
  local macro
  for macro in standard.mcr template.mcr; do
    cmp "$source_dir/examples/$macro" "$root/share/ledgerwick/examples/$macro" ||
      fail "examples/$macro differs"
  done
  cmp "$source_dir/packaging/debian/copyright" "$root/share/doc/ledgerwick/copyright" ||
    fail "the copyright file differs"
  cmp "$source_dir/packaging/debian/ledgerwick.lintian-overrides" \
    "$root/share/lintian/overrides/ledgerwick" || fail "the lintian overrides differ"
  check_compressed_copy "$root/share/man/man1/ledgerwick.1.gz" "$source_dir/docs/ledgerwick.1"
  check_compressed_copy "$root/share/doc/ledgerwick/changelog.gz" "$source_dir/packaging/debian/changelog"
}
