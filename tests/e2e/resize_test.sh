# Terminal sizes: a terminal smaller than 80 x 25 shows what is needed instead of the
# screen, and keys typed blind do nothing; the screen comes back whole when the terminal
# grows, and sits at the top left of a larger one.
source "$(dirname "$0")/lib.sh"

e2e_start
e2e_first_start A
e2e_key Tab
e2e_wait_for "<F10>SETUP"
whole=$(e2e_screen)

e2e_tmux resize-window -t lw -x 70 -y 20
e2e_wait_row 1 "Ledgerwick needs a terminal of at least 80 x 25; this one is 70 x 20"
e2e_screen_lacks "records for all categories" || e2e_fail "the screen is still drawn at 70 x 20"
# Left and y would quit if they reached the main screen.
e2e_key Left
e2e_key y

e2e_tmux resize-window -t lw -x 40 -y 10
e2e_wait_for "this one is 40 x 10"

e2e_tmux resize-window -t lw -x 80 -y 25
e2e_wait "the whole screen again at 80 x 25" e2e_screen_is "$whole"

e2e_tmux resize-window -t lw -x 100 -y 30
size=$(e2e_tmux display -p -t lw '#{pane_width} x #{pane_height}')
[[ "$size" == "100 x 30" ]] || e2e_fail "the pane is $size"
# capture-pane drops trailing blanks and $(...) the blank rows below: whatever the
# program drew outside the top left 80 x 25 would show.
e2e_wait "the screen at the top left of 100 x 30" e2e_screen_is "$whole"

e2e_tmux resize-window -t lw -x 80 -y 25
e2e_wait "the whole screen again at 80 x 25" e2e_screen_is "$whole"
e2e_quit Escape

echo "PASS"
