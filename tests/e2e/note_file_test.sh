# F2 on the main screen opens the year's note file, made with its heading on first use;
# E hands it to the editor of the command line (a script that adds a line), and the
# browser shows the line when the terminal comes back.
source "$(dirname "$0")/lib.sh"

year=$(date +%Y)
notes="$E2E_DIR/${year}_LWK.NTS"
editor="$E2E_DIR/add-line.sh"
# It also writes on the program's own (alternate) screen, as a full-screen editor does,
# which the program must paint over afterwards.
printf '#!/bin/sh\nprintf "bought stamps\\r\\n" >> "$1"\necho "$1" > "%s/edited"\nprintf "\\033[?1049h\\033[5;5HEDITOR WAS HERE"\n' \
  "$E2E_DIR" >"$editor"
chmod +x "$editor"

e2e_start_command "'$E2E_PROGRAM' \"\$PWD/add-line.sh\"; echo \$? >program.status"
e2e_first_start a

e2e_key Tab
e2e_wait_for "<F2>NOTES"
e2e_key F2
heading="$year Ledgerwick note file for: Your Name (run SETUP)"
e2e_wait_row 1 "$heading"
e2e_wait_for "Fernwoodplace FILE BROWSER"
e2e_wait_for "PGUP - PGDN - HOME - END - ESC - I IMPORT - P PRINT - E EDIT - S SEARCH"
[[ "$(od -An -c "$notes" | tr -s ' ' | tr -d '\n')" == \
  "$(printf '%s       \r\n' "$heading" | od -An -c | tr -s ' ' | tr -d '\n')" ]] ||
  e2e_fail "the note file holds: $(od -c "$notes")"
[[ -e "$E2E_DIR/temptext.@@@" ]] || e2e_fail "no work file while browsing"

e2e_key e
e2e_wait_for "starting external editor $E2E_DIR/add-line.sh ..."
e2e_wait_row 2 "bought stamps"
e2e_wait_row 1 "$heading"
e2e_wait_for "Fernwoodplace FILE BROWSER"
e2e_screen_lacks "EDITOR WAS HERE" || e2e_fail "the editor's output is still on the screen"
# The file goes to the editor by its full path, as one argument.
[[ "$(cat "$E2E_DIR/edited")" == "$notes" ]] ||
  e2e_fail "the editor was given $(cat "$E2E_DIR/edited")"
[[ "$(tail -c 15 "$notes" | od -An -c | tr -s ' ' | tr -d '\n')" == \
  "$(printf 'bought stamps\r\n' | od -An -c | tr -s ' ' | tr -d '\n')" ]] || e2e_fail "the added line"

e2e_key Escape
e2e_wait_for "records for all categories"
[[ ! -e "$E2E_DIR/temptext.@@@" ]] || e2e_fail "the work file was left behind"
e2e_quit Escape
