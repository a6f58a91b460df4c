# A data folder the program may not write: refused at start-up on standard error with exit
# status 1, before the screen opens, and nothing in the folder is touched. As root, whom
# permission bits do not stop, the program runs as nobody.
source "$(dirname "$0")/lib.sh"

OUT=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$OUT"' EXIT
chmod 0777 "$OUT"

# A scratch file a killed run left: a start that went on would remove it.
printf 'left' >"$E2E_DIR/temp.\$\$\$"
program=$E2E_PROGRAM
if [[ $(id -u) == 0 ]]; then
  chmod 0755 "$E2E_DIR"
  as_user="setpriv --reuid=65534 --regid=65534 --clear-groups"
  # The build tree may lie where nobody cannot reach it: both programs, laid out as there.
  program=$OUT/bin/ledgerwick
  mkdir -p "$OUT/bin" "$OUT/libexec"
  cp "$E2E_PROGRAM" "$program"
  cp "$(dirname "$(realpath "$E2E_PROGRAM")")/../libexec/ledgerwick-screen" "$OUT/libexec/"
  chmod 0755 "$OUT/bin" "$OUT/libexec" "$program" "$OUT/libexec/ledgerwick-screen"
else
  chmod 0555 "$E2E_DIR"
  as_user=""
fi
e2e_start_command "$as_user '$program' 2>'$OUT/err'; echo \$? >'$OUT/status'"
e2e_wait "the program to end" test -s "$OUT/status"
[[ "$(cat "$OUT/status")" == 1 ]] || e2e_fail "exit status $(cat "$OUT/status"): $(cat "$OUT/err")"
grep -qF "Ledgerwick: $E2E_DIR: Error 75: Path/File access error (Permission denied)" "$OUT/err" ||
  e2e_fail "standard error: $(cat "$OUT/err")"
# The screen never opened: no sign-on, no title.
e2e_screen_has "Ledgerwick version" && e2e_fail "the screen opened"
[[ "$(ls -A "$E2E_DIR")" == 'temp.$$$' ]] || e2e_fail "the folder changed: $(ls -A "$E2E_DIR")"
chmod 0700 "$E2E_DIR"

echo "PASS"
