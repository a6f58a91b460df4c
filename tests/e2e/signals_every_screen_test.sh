# Every fatal signal and a closed terminal at every kind of screen: a list, two forms, a
# long operation (the sort and the report of a large year), the browser and the external
# editor. Each way out leaves the terminal in the mode it found it in, no scratch file,
# the year file either as it was or as the sort left it whole, and a status other than 0.
source "$(dirname "$0")/lib.sh"

year=$(date +%Y)
dir=$E2E_DIR
notes="$dir/${year}_LWK.NTS"

# A large year in ascending month order, which the sort must reverse: twelve records
# doubled eleven times, 24,576 entries.
{
  for month in 01 02 03 04 05 06 07 08 09 10 11 12; do
    printf '%s-15-%sFD' "$month" "${year:2}"
    printf '\xb8\x17\xfe\xff\xff\xff\xff\xff' # -12.50
    printf '%-40s' "lunch in month $month"
  done
} >"$dir/year.unsorted"
for ((i = 0; i < 11; i++)); do
  cat "$dir/year.unsorted" "$dir/year.unsorted" >"$dir/year.twice"
  mv "$dir/year.twice" "$dir/year.unsorted"
done
printf '%-2s%-16s' FD Food >"$dir/cats.start"

# The editor announces itself and reads a line from the terminal, as an editor waits for
# keys: Enter, a closed terminal or a signal ends it.
cat >"$dir/editor.sh" <<'EOF'
#!/bin/sh
echo $$ >editor.pid
read -r line
EOF
chmod +x "$dir/editor.sh"

# Records the terminal mode around the program; the inner shell writes its process id and
# becomes the program, so the signal goes to the program itself. The shell ignores a
# hang-up so that it outlives a closed terminal and can tell how the program ended.
cat >"$dir/around.sh" <<'EOF'
trap '' HUP
stty -g >mode.before
sh -c 'echo $$ >program.pid; exec "$0" "$1"' "$1" "$PWD/editor.sh"
echo $? >program.status
# An editor still running would keep the terminal; the end of this shell would hang it up,
# so look here. An ended one may stay a zombie of a parent that does not reap it.
if [ -s editor.pid ]; then
  tries=0
  while [ $tries -lt 100 ] && ps -o stat= -p "$(cat editor.pid)" | grep -qv '^Z'; do
    sleep 0.05
    tries=$((tries + 1))
  done
  [ $tries -lt 100 ] || echo survived >editor.after
fi
stty -g >mode.after 2>/dev/null
stty -a >mode.described 2>/dev/null
echo done >around.done
EOF

fresh_start() {
  e2e_tmux kill-server >/dev/null 2>&1
  e2e_wait_folder_free
  (cd "$dir" && rm -f mode.* program.* editor.pid editor.after around.done ./*LWK.* ./*.DAT \
    ./*.CFG ./*.@@@ ./*'$$$')
  cp "$dir/year.unsorted" "$dir/${year}LWK.DAT"
  cp "$dir/cats.start" "$dir/${year}CATS.DAT"
  e2e_start_command "sh around.sh '$E2E_PROGRAM'"
  e2e_first_start A
}

# Brings the program to SCREEN, waiting for the screen where it can be waited for.
go_to() {
  case $1 in
    list) ;;
    new_entry)
      e2e_key IC
      e2e_wait_for "Expense or (i)ncome? (press I for income)"
      ;;
    setup)
      e2e_key F10
      e2e_wait_for "Current User name: Your Name (run SETUP)"
      ;;
    sort)
      # The signal lands somewhere in the sort or its DONE pause.
      e2e_key F5
      ;;
    sort_done)
      e2e_key F5
      e2e_wait_for " DONE! "
      ;;
    report)
      e2e_report_whole_year
      e2e_key n
      e2e_wait_for "(S)ummary or (F)ull report ?"
      e2e_key f
      e2e_wait_for "Add one-line note to top of report? (y/N)"
      e2e_key n
      ;;
    browser)
      e2e_key F2
      e2e_wait_for "Fernwoodplace FILE BROWSER"
      ;;
    editor)
      e2e_key F2
      e2e_wait_for "Fernwoodplace FILE BROWSER"
      e2e_key e
      e2e_wait "the editor to start" test -s "$dir/editor.pid"
      ;;
  esac
}

# Checks the files a run left: no scratch file, the year file whole.
check_files() {
  local what=$1
  local left
  left=$(cd "$dir" && ls -A | grep -E '\$\$\$$|\.@@@$')
  [[ -z "$left" ]] || e2e_fail "$what: scratch files left: $left"
  if ! cmp -s "$dir/year.unsorted" "$dir/${year}LWK.DAT"; then
    [[ -f "$dir/year.sorted" ]] && cmp -s "$dir/year.sorted" "$dir/${year}LWK.DAT" ||
      e2e_fail "$what: the year file is neither the old one nor the sorted one"
  fi
  cmp -s "$dir/cats.start" "$dir/${year}CATS.DAT" || e2e_fail "$what: the category file changed"
}

# Waits for the program's end and checks its status and the terminal mode.
check_end() {
  local what=$1 expected=$2
  e2e_wait "$what: the program to end" test -s "$dir/around.done"
  local status
  status=$(cat "$dir/program.status")
  [[ "$status" != 0 ]] || e2e_fail "$what: exit status 0"
  [[ -z "$expected" || "$status" == "$expected" ]] ||
    e2e_fail "$what: exit status $status, not $expected"
  if [[ -s "$dir/mode.described" ]]; then
    cmp -s "$dir/mode.before" "$dir/mode.after" ||
      e2e_fail "$what: terminal mode $(cat "$dir/mode.after"), was $(cat "$dir/mode.before")"
    e2e_check_terminal_mode "$dir/mode.described" "$what"
  fi
  [[ ! -e "$dir/editor.after" ]] || e2e_fail "$what: the editor outlived the program"
  check_files "$what"
}

# The sorted year, for telling a whole sort from a half-written one.
fresh_start
go_to sort_done
cp "$dir/${year}LWK.DAT" "$dir/year.sorted"
cmp -s "$dir/year.sorted" "$dir/year.unsorted" && e2e_fail "the sort changed nothing"
e2e_key Space
e2e_quit Escape

tried=0
for screen in list new_entry setup sort sort_done report browser editor; do
  for signal in INT TERM HUP QUIT closed; do
    what="$screen/$signal"
    fresh_start
    go_to "$screen"
    if [[ "$signal" == closed ]]; then
      e2e_tmux kill-server
      check_end "$what" ""
    elif [[ "$screen" == editor && ("$signal" == INT || "$signal" == QUIT) ]]; then
      # The keyboard's signals belong to the editor while it runs: the program waits for
      # it and comes back, where the signal ends it.
      kill -"$signal" "$(cat "$dir/program.pid")"
      e2e_key Enter
      e2e_wait_for "Fernwoodplace FILE BROWSER"
      [[ ! -s "$dir/program.status" ]] || e2e_fail "$what: the program ended with the editor"
      kill -"$signal" "$(cat "$dir/program.pid")"
      check_end "$what" $((128 + $(kill -l "$signal")))
    else
      kill -"$signal" "$(cat "$dir/program.pid")"
      check_end "$what" $((128 + $(kill -l "$signal")))
    fi
    tried=$((tried + 1))
  done
done

echo "PASS: $tried screen and signal pairs"
