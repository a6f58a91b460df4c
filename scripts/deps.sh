# Sourced by the quick-start scripts: makes sure the Debian packages the build needs are here.
# As root it installs what is missing; otherwise it prints the exact apt-get line and stops.

ledgerwick_require_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}" >&2
    DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
      DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null || {
        echo "Could not install: ${missing[*]}" >&2
        return 1
      }
    return 0
  fi
  echo "Missing Debian packages. Install them with:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  return 1
}

LEDGERWICK_BUILD_PACKAGES=(cmake ninja-build g++ libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev libcsv-dev libpugixml-dev)
# What the tests use beyond the build: tmux drives the end-to-end tests, groff checks the man page.
LEDGERWICK_TEST_PACKAGES=(tmux groff-base)
# Read back the journal of --journal, and make and check the Debian package; installed where
# they can be, and the tests that need them skip where they are missing.
LEDGERWICK_OPTIONAL_TEST_PACKAGES=(hledger ledger dpkg-dev lintian)
# Only scripts/fuzz.sh needs these: clang with libFuzzer and the sanitizer runtimes.
LEDGERWICK_FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# Only scripts/lint.sh needs these: the format check, clang-tidy, and git for the list of files.
LEDGERWICK_LINT_PACKAGES=(clang-format clang-tidy git)
