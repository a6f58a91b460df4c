# Fatal signals at the main screen: the program ends with 128 + the signal's number and
# leaves the terminal in the mode it found it in (canonical input, echo on).
source "$(dirname "$0")/lib.sh"

# Records the terminal mode around the program; the inner shell writes its process id
# and becomes the program, so the signal goes to the program itself.
cat >"$E2E_DIR/around.sh" <<'EOF'
stty -g >mode.before
sh -c 'echo $$ >program.pid; exec "$0"' "$1"
echo $? >program.status
stty -g >mode.after
stty -a >mode.described
EOF

for signal in TERM INT HUP; do
  rm -f "$E2E_DIR"/mode.* "$E2E_DIR"/program.* "$E2E_DIR"/PERSONAL.DAT
  e2e_tmux kill-server >/dev/null 2>&1
  e2e_start_command "sh around.sh '$E2E_PROGRAM'"
  e2e_first_start E
  pid=$(cat "$E2E_DIR/program.pid")
  kill -"$signal" "$pid"
  e2e_wait "the program to end on SIG$signal" test -s "$E2E_DIR/mode.described"

  expected=$((128 + $(kill -l "$signal")))
  status=$(cat "$E2E_DIR/program.status")
  [[ "$status" == "$expected" ]] || e2e_fail "SIG$signal: exit status $status, not $expected"
  cmp -s "$E2E_DIR/mode.before" "$E2E_DIR/mode.after" ||
    e2e_fail "SIG$signal: terminal mode $(cat "$E2E_DIR/mode.after"), was $(cat "$E2E_DIR/mode.before")"
  for flag in icanon echo; do
    grep -qE "(^|[ ;])$flag([ ;]|\$)" "$E2E_DIR/mode.described" || e2e_fail "SIG$signal: $flag is off afterwards"
  done
done

echo "PASS"
