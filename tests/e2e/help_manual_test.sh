# F1 and M on the real program open the manual: the copy under share/ledgerwick that the
# build tree holds as an install does, that of an install, and before either the copy in
# the data folder; with none of them, the browser says so.
source "$(dirname "$0")/lib.sh"

help_caption="General Help  (PRESS M *NOW* TO READ MANUAL)"

# From the main screen: F1, M, the manual's first line as the browser's title, then Esc
# back to the help page and Esc back to the main screen.
read_manual() {
  e2e_key F1
  e2e_wait_for "$help_caption"
  e2e_key m
  e2e_wait_row 1 "$1"
  e2e_wait_for "Fernwoodplace FILE BROWSER"
  e2e_key Escape
  e2e_wait_for "$help_caption"
  e2e_key Escape
  e2e_wait_for "records for all categories"
}

# A later start of PROGRAM in the same data folder: the reminders, the title, the main screen.
start_again() {
  e2e_tmux kill-server
  rm -f "$E2E_DIR/program.status"
  e2e_start_command "'$1'; echo \$? >program.status"
  e2e_wait_for "Press any key to clear this screen"
  e2e_key Space
  e2e_wait_for "Fernwoodplace Ledgerwick version 1.9 for DOS"
  e2e_key Space
  e2e_wait_for "records for all categories"
}

build_tree=$(dirname "$(dirname "$(realpath "$E2E_PROGRAM")")")
[[ -f "$build_tree/share/ledgerwick/lwkdos.txt" ]] || e2e_fail "no manual in $build_tree/share/ledgerwick"
e2e_start
e2e_first_start a
read_manual "$(head -n 1 "$build_tree/share/ledgerwick/lwkdos.txt" | tr -d '\r')"
e2e_quit Escape

# An installed program, away from the build tree.
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"; e2e_cleanup' EXIT
mkdir -p "$prefix/bin" "$prefix/libexec" "$prefix/share/ledgerwick"
cp "$E2E_PROGRAM" "$prefix/bin/ledgerwick"
cp "$build_tree/libexec/ledgerwick-screen" "$prefix/libexec/ledgerwick-screen"
printf 'THE INSTALLED MANUAL\r\nsecond line\r\n' >"$prefix/share/ledgerwick/lwkdos.txt"
start_again "$prefix/bin/ledgerwick"
read_manual "THE INSTALLED MANUAL"
e2e_quit Escape

# The data folder's own copy comes first, found whatever the case of its name.
printf 'MY OWN NOTES IN THE MANUAL\n' >"$E2E_DIR/LWKDOS.TXT"
start_again "$prefix/bin/ledgerwick"
read_manual "MY OWN NOTES IN THE MANUAL"
e2e_quit Escape

# With no manual anywhere, M shows the browser's own message for two seconds and the
# help page comes back by itself.
rm -f "$E2E_DIR/LWKDOS.TXT" "$prefix/share/ledgerwick/lwkdos.txt"
start_again "$prefix/bin/ledgerwick"
e2e_key F1
e2e_wait_for "$help_caption"
e2e_key m
e2e_wait_row 12 "                   File not found: LWKDOS.TXT"
e2e_wait_gone "File not found"
e2e_wait_for "$help_caption"
e2e_screen_lacks "press a key" || e2e_fail "a box waits for a key"
e2e_key Escape
e2e_wait_for "records for all categories"
e2e_quit Escape
