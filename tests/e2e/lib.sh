# Shared helpers of the end-to-end tests: the real program in a detached 80 x 25 tmux
# pane of its own server, in a fresh data directory, read back with capture-pane.
# Source it with the program's path as $1.

set -u

E2E_PROGRAM=$(realpath "$1")
E2E_DIR=$(mktemp -d)
E2E_SOCKET="ledgerwick-e2e-$$"
E2E_TIMEOUT=${E2E_TIMEOUT:-8}

e2e_tmux() { tmux -L "$E2E_SOCKET" -f /dev/null "$@"; }

e2e_cleanup() {
  e2e_tmux kill-server >/dev/null 2>&1
  # The server leaves its socket behind.
  rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$E2E_SOCKET"
  rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT

e2e_screen() { e2e_tmux capture-pane -p -t lw; }

e2e_row() { e2e_screen | sed -n "$1p"; }

e2e_fail() {
  echo "FAIL: $*" >&2
  echo "--- screen ---" >&2
  e2e_screen >&2
  exit 1
}

# Runs a shell command line in the pane, in the data directory, with a UTF-8 locale and
# no editor in the environment. The pane stays after the program ends, so its last
# screen can be read.
e2e_start_command() {
  e2e_tmux set -g status off \; set -g remain-on-exit on \; \
    new-session -d -x 80 -y 25 -s lw -c "$E2E_DIR" \
    "env -u VISUAL -u EDITOR LANG=C.UTF-8 LC_ALL=C.UTF-8 $1"
}

# The program itself, its exit status written to program.status (tmux does not always
# learn the status of a dead pane).
e2e_start() { e2e_start_command "'$E2E_PROGRAM'; echo \$? >program.status"; }

# One key by its tmux name (F1, Escape, Enter, Tab, PageDown, Down, a ...).
e2e_key() { e2e_tmux send-keys -t lw "$1"; }

# Polls until a command succeeds, or fails the test after the timeout.
e2e_wait() {
  local what=$1
  shift
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until "$@"; do
    if ((SECONDS >= deadline)); then e2e_fail "timed out waiting for $what"; fi
    sleep 0.05
  done
}

e2e_screen_has() { e2e_screen | grep -qF -- "$1"; }
e2e_screen_lacks() { ! e2e_screen_has "$1"; }
e2e_row_is() { [[ "$(e2e_row "$1")" == "$2" ]]; }
e2e_screen_is() { [[ "$(e2e_screen)" == "$1" ]]; }

e2e_wait_for() { e2e_wait "\"$1\"" e2e_screen_has "$1"; }
e2e_wait_gone() { e2e_wait "\"$1\" to go" e2e_screen_lacks "$1"; }

# Waits for row N to read TEXT exactly (capture-pane drops trailing blanks).
e2e_wait_row() {
  local row=$1 text=$2
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until e2e_row_is "$row" "$text"; do
    if ((SECONDS >= deadline)); then
      e2e_fail "row $row is not what was expected:
expected: |$text|
actual:   |$(e2e_row "$row")|"
    fi
    sleep 0.05
  done
}

# Waits until no program holds the data folder's lock (a killed one may take a moment).
e2e_wait_folder_free() { e2e_wait "the data folder to be free" flock -n "$E2E_DIR" true; }

# Waits for the program to end and prints its exit status.
e2e_exit_status() {
  e2e_wait "the program to end" test -s "$E2E_DIR/program.status"
  cat "$E2E_DIR/program.status"
}

# Quits from the main screen with KEY (Escape or Left) and y; the program must end with 0.
e2e_quit() {
  e2e_key "$1"
  e2e_wait_for "Really Quit (Y/n)"
  e2e_key y
  local status
  status=$(e2e_exit_status)
  [[ "$status" == 0 ]] || e2e_fail "exit status $status"
}

# Checks that the `stty -a` output in FILE shows canonical input and echo on.
e2e_check_terminal_mode() {
  local flag
  for flag in icanon echo; do
    grep -qE "(^|[ ;])$flag([ ;]|\$)" "$1" || e2e_fail "$2: $flag is off afterwards"
  done
}

# TEXT repeated COUNT times.
e2e_repeat() {
  local out="" i
  for ((i = 0; i < $2; i++)); do out+=$1; done
  printf '%s' "$out"
}

# The first start in an empty directory up to the main screen: the date-order question
# answered with ORDER, the reminders, the title screen.
e2e_first_start() {
  e2e_wait_for "select date format A or E"
  e2e_key "$1"
  e2e_wait_for "Press any key to clear this screen"
  e2e_key Space
  e2e_wait_for "Fernwoodplace Ledgerwick version 1.9 for DOS"
  e2e_key Space
  e2e_wait_for "records for all categories"
}

# F4 from the main screen through the choice of all categories and months 1 to 12, up to
# the question of a comma-delimited file.
e2e_report_whole_year() {
  e2e_key F4
  e2e_wait_for "(A)ll categories, or (S)elect ?"
  e2e_key a
  e2e_wait_for "* All Categories are Selected *"
  e2e_wait_for "Begin with month number"
  e2e_key 1
  e2e_key Enter
  e2e_wait_for "...through month number"
  e2e_key 12
  e2e_key Enter
  e2e_wait_for "Comma-delimited file? (y/N)?"
}
