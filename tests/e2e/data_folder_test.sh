# One program per data folder, no run without a terminal, no screen for an unknown
# option: each is refused on standard error with its exit status, and no file of the data
# folder is created or changed.
source "$(dirname "$0")/lib.sh"

OUT=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$OUT"' EXIT

# The data folder as names, sizes, modes and contents.
folder_state() { (cd "$E2E_DIR" && find . -type f ! -name program.status -exec sha1sum {} + | sort && ls -lA --time-style=+ .); }

# Without a terminal: from a pipe and from /dev/null, at once and without files.
for input in pipe null; do
  if [[ $input == pipe ]]; then
    (cd "$E2E_DIR" && echo x | timeout 5 "$E2E_PROGRAM" >"$OUT/out" 2>"$OUT/err")
  else
    (cd "$E2E_DIR" && timeout 5 "$E2E_PROGRAM" </dev/null >"$OUT/out" 2>"$OUT/err")
  fi
  status=$?
  [[ $status == 1 ]] || e2e_fail "without a terminal ($input) the exit status is $status"
  grep -q "needs an interactive terminal" "$OUT/err" || e2e_fail "standard error: $(cat "$OUT/err")"
  [[ -z "$(ls -A "$E2E_DIR")" ]] || e2e_fail "a run without a terminal left files: $(ls -A "$E2E_DIR")"
done

# An unknown option is a usage error; -h is the help.
for option in -x --nonsense -; do
  (cd "$E2E_DIR" && "$E2E_PROGRAM" "$option" >"$OUT/out" 2>"$OUT/err")
  status=$?
  [[ $status == 2 ]] || e2e_fail "option '$option' gave exit status $status"
  grep -q "^Usage: ledgerwick" "$OUT/err" || e2e_fail "no usage line for '$option': $(cat "$OUT/err")"
  [[ ! -s "$OUT/out" ]] || e2e_fail "option '$option' wrote to standard output"
done
(cd "$E2E_DIR" && "$E2E_PROGRAM" -h >"$OUT/out") || e2e_fail "-h did not exit 0"
grep -q "^Usage: ledgerwick" "$OUT/out" || e2e_fail "-h printed $(cat "$OUT/out")"
[[ -z "$(ls -A "$E2E_DIR")" ]] || e2e_fail "options left files: $(ls -A "$E2E_DIR")"

# A second program on a folder in use is refused; the first goes on and ends as usual.
e2e_start
e2e_first_start A
before=$(folder_state)
e2e_tmux new-window -d -t lw -c "$E2E_DIR" \
  "env LANG=C.UTF-8 '$E2E_PROGRAM' 2>'$OUT/second.err'; echo \$? >'$OUT/second.status'"
e2e_wait "the second program to end" test -s "$OUT/second.status"
[[ "$(cat "$OUT/second.status")" == 1 ]] || e2e_fail "second program exit status $(cat "$OUT/second.status")"
grep -q "another Ledgerwick is using the data folder $E2E_DIR" "$OUT/second.err" ||
  e2e_fail "second program said: $(cat "$OUT/second.err")"
[[ "$(folder_state)" == "$before" ]] || e2e_fail "the second program touched the folder"
e2e_quit Escape

# Once the first has ended, the folder is free again, even after a kill.
e2e_tmux kill-server
rm -f "$E2E_DIR/program.status"
e2e_wait_folder_free
e2e_start
e2e_wait_for "Press any key to clear this screen"
e2e_tmux kill-server
e2e_wait_folder_free
e2e_start
e2e_wait_for "Press any key to clear this screen"
e2e_tmux kill-server
e2e_wait_folder_free

# A failure at start-up names the file and the problem.
rm -f "$E2E_DIR/program.status"
rm -f "$E2E_DIR/$(date +%Y)LWK.DAT"
mkdir "$E2E_DIR/$(date +%Y)LWK.DAT"
e2e_start_command "'$E2E_PROGRAM' 2>'$OUT/failure.err'; echo \$? >program.status"
e2e_wait_for "Press any key to clear this screen"
e2e_key Space
e2e_wait_for "Fernwoodplace Ledgerwick version 1.9 for DOS"
e2e_key Space
[[ "$(e2e_exit_status)" == 1 ]] || e2e_fail "a year that cannot be opened did not end with 1"
grep -qF "$E2E_DIR/$(date +%Y)LWK.DAT: Error 75: Path/File access error (Is a directory)" "$OUT/failure.err" ||
  e2e_fail "standard error: $(cat "$OUT/failure.err")"

echo "PASS"
