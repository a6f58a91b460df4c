# The command line: --help and --version print and end at once; any other text is the
# editor command; a failure nothing handles ends the program with its number and text
# on standard error and the terminal given back.
source "$(dirname "$0")/lib.sh"

version=$("$E2E_PROGRAM" --version) || e2e_fail "--version did not exit 0"
[[ "$version" == "Ledgerwick 1.9" ]] || e2e_fail "--version printed '$version'"
help=$("$E2E_PROGRAM" --help) || e2e_fail "--help did not exit 0"
[[ "$help" == "Usage: ledgerwick"* ]] || e2e_fail "--help printed '$help'"
[[ -z "$(ls -A "$E2E_DIR")" ]] || e2e_fail "--help or --version touched files"

# With an editor on the command line the reminders do not offer one.
e2e_start_command "'$E2E_PROGRAM' vi -n --"
e2e_wait_for "select date format A or E"
e2e_key A
e2e_wait_for "Press any key to clear this screen"
e2e_screen_lacks "No editor specified" || e2e_fail "the command line was not taken as the editor"
e2e_tmux kill-server

# A settings file that cannot be opened is a failure no screen handles.
rm -rf "${E2E_DIR:?}"/*
mkdir "$E2E_DIR/PERSONAL.DAT"
e2e_start_command "'$E2E_PROGRAM' 2>program.err; echo \$? >program.status; stty -a >mode.described"
e2e_wait "the program to end" test -s "$E2E_DIR/mode.described"
[[ "$(cat "$E2E_DIR/program.status")" == 1 ]] || e2e_fail "exit status $(cat "$E2E_DIR/program.status")"
grep -qF "Ledgerwick: $E2E_DIR/PERSONAL.DAT: Error 75: Path/File access error (Is a directory)" "$E2E_DIR/program.err" ||
  e2e_fail "standard error holds '$(cat "$E2E_DIR/program.err")'"
e2e_check_terminal_mode "$E2E_DIR/mode.described" "after the failure"

echo "PASS"
