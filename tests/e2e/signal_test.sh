# Fatal signals: the program ends with 128 + the signal's number, leaves the terminal in
# the mode it found it in (canonical input, echo on), removes its scratch files and
# leaves the year files as they were.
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

start_around() {
  e2e_tmux kill-server >/dev/null 2>&1
  rm -f "$E2E_DIR"/mode.* "$E2E_DIR"/program.* "$E2E_DIR"/PERSONAL.DAT
  e2e_start_command "sh around.sh '$E2E_PROGRAM'"
}

# Sends the signal to the program and checks how it ended.
stop_with() {
  local signal=$1
  kill -"$signal" "$(cat "$E2E_DIR/program.pid")"
  e2e_wait "the program to end on SIG$signal" test -s "$E2E_DIR/mode.described"
  local expected=$((128 + $(kill -l "$signal")))
  local status
  status=$(cat "$E2E_DIR/program.status")
  [[ "$status" == "$expected" ]] || e2e_fail "SIG$signal: exit status $status, not $expected"
  cmp -s "$E2E_DIR/mode.before" "$E2E_DIR/mode.after" ||
    e2e_fail "SIG$signal: terminal mode $(cat "$E2E_DIR/mode.after"), was $(cat "$E2E_DIR/mode.before")"
  e2e_check_terminal_mode "$E2E_DIR/mode.described" "SIG$signal"
}

for signal in TERM INT HUP; do
  start_around
  e2e_first_start E
  stop_with "$signal"
done

# While the category register is on screen it holds a scratch copy of the entries.
year=$(date +%Y)
printf 'FDFood            ' >"$E2E_DIR/${year}CATS.DAT"
{
  printf '12-01-%sFD' "${year:2}"
  printf '\x60\x79\xfe\xff\xff\xff\xff\xff' # -10.0000
  printf '%-40s' groceries
} >"$E2E_DIR/${year}LWK.DAT"
cp "$E2E_DIR/${year}LWK.DAT" "$E2E_DIR/year.before"

start_around
e2e_first_start A
e2e_wait_for "FD  groceries"
e2e_key Right
e2e_wait_for "SELECT Category"
e2e_key Enter
e2e_wait_for "records for category -> Food"
[[ -f "$E2E_DIR/tempcont.\$\$\$" ]] || e2e_fail "the register holds no scratch copy"
stop_with TERM
[[ ! -e "$E2E_DIR/tempcont.\$\$\$" ]] || e2e_fail "the scratch copy outlived the program"
cmp -s "$E2E_DIR/year.before" "$E2E_DIR/${year}LWK.DAT" || e2e_fail "the year file changed"

echo "PASS"
