# First start in an empty directory through the real program on a real terminal: the
# date-order question, the reminders, the title screen, the main screen and its keys,
# the quit dialog, and the settings record left on disk.
source "$(dirname "$0")/lib.sh"

year=$(date +%Y)
today=$(date +%m-%d-%Y)
main_bar=" <ESC>│←↕→│<F1>HELP│<INS>│<PGUP>│<PGDN>│<F6>FIND│POINT+<ENTER>EDIT│<TAB>OPTIONS█"
alternate_bar=" <ESC>│←↕→│<F2>NOTES│<F3>MACROS│<F4>REPORTS│<F7>BACKUP│<F9>YEAR│<F10>SETUP│<TAB>"
panel="│$(e2e_repeat ' ' 18)│"
panel_title="│  ♦ categories ♦  │"
list_row="║$(e2e_repeat ' ' 58)║"
pointer_row="║ ►$(e2e_repeat ' ' 56)║"

e2e_start

e2e_wait_row 12 "                           select date format A or E"
e2e_wait_row 14 "                                 A: MM-DD-YY"
e2e_wait_row 16 "                                 E: DD-MM-YY"
# Keys other than A and E are ignored; a lower-case a answers.
e2e_key x
e2e_key F11
e2e_key a

shade9=$(e2e_repeat ░ 9)
shade12=$(e2e_repeat ░ 12)
e2e_wait_for "Don't Forget..."
e2e_wait_row 6 "${shade9}║   00-00-0000 your mom's birthday (for example)          ║${shade12}"
e2e_wait_row 7 "${shade9}║$(e2e_repeat ' ' 57)║${shade12}"
e2e_wait_for " Today is: $today "
e2e_wait_for "No editor specified on command line. Will try: EDIT"
e2e_wait_row 24 "$(e2e_repeat █ 80)"
e2e_key Space

e2e_wait_for "Fernwoodplace Ledgerwick version 1.9 for DOS"
e2e_key Enter

e2e_wait_row 24 "        0  $year records for all categories  (Totaling \$          0.00)"
e2e_wait_row 1 "$main_bar"
e2e_wait_row 3 "$pointer_row$panel_title"
[[ "$(e2e_row 25)" == " Ledgerwick 1.9 │"*"Today is: $today█" ]] || e2e_fail "title line"

# The palette reaches the terminal: the main bar red (4) on light grey (7), the status
# line bright white (15) with the total's frame in yellow (14).
e2e_tmux capture-pane -e -p -t lw | sed -n 1p | grep -qF $'\e[31m\e[47m <ESC>' ||
  e2e_fail "the main bar is not red on light grey"
e2e_tmux capture-pane -e -p -t lw | sed -n 24p | grep -qF $'\e[93m (Totaling $' ||
  e2e_fail "the total is not framed in yellow"

# Arrows move the pointer; PgDn on an empty year redraws the page from the first row.
e2e_key Down
e2e_key Down
e2e_wait_row 5 "$pointer_row$panel"
e2e_wait_row 3 "$list_row$panel_title"
e2e_key PageDown
e2e_wait_row 3 "$pointer_row$panel_title"
e2e_wait_row 5 "$list_row$panel"

# Tab shows the alternate bar; keys without a command (Home, Del) redraw the main
# screen with the main bar. Sequences the program does not know act as no key at all:
# not as Esc and the rest, which would open the quit dialog and answer it.
for key in Home DC; do
  e2e_key Tab
  e2e_wait_row 1 "$alternate_bar"
  for junk in C-Right F12 M-x S-F3; do e2e_key "$junk"; done
  # Alt-Up and Alt-Down as rxvt sends them: Esc and the key's own sequence.
  e2e_tmux send-keys -t lw -H 1b 1b 4f 41 1b 1b 5b 42
  e2e_key "$key"
  e2e_wait_row 1 "$main_bar"
done
e2e_screen_lacks "Really Quit" || e2e_fail "an unknown key acted as Esc"

# F8 opens the extras menu; Esc leaves it for the main screen.
e2e_key F8
e2e_wait_for "Ledgerwick Extras"
e2e_key Escape
e2e_wait_gone "Ledgerwick Extras"
e2e_wait_row 1 "$main_bar"

# Esc opens the quit dialog, n returns; Left opens it too; y quits.
e2e_key Escape
e2e_wait_for "║ Really Quit (Y/n) ║"
e2e_key n
e2e_wait_gone "Really Quit"
e2e_wait_row 1 "$main_bar"
e2e_quit Left

settings="$E2E_DIR/PERSONAL.DAT"
[[ -f "$settings" ]] || e2e_fail "no PERSONAL.DAT"
size=$(stat -c %s "$settings")
[[ "$size" == 690 ]] || e2e_fail "PERSONAL.DAT is $size bytes"
order=$(dd if="$settings" bs=1 skip=95 count=1 status=none)
[[ "$order" == A ]] || e2e_fail "date order '$order' at offset 95"
used=$(dd if="$settings" bs=1 skip=630 count=10 status=none)
[[ "$used" == "$today" ]] || e2e_fail "last use '$used'"
[[ -f "$E2E_DIR/${year}LWK.DAT" && -f "$E2E_DIR/${year}CATS.DAT" ]] || e2e_fail "no year files"

echo "PASS"
