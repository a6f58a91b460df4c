# With no editor named anywhere, E in the note browser starts the first of Debian's
# editors on the PATH (a fake vi here); with none of them there, a box names EDIT, waits
# for a key and the note file stays as it was.
source "$(dirname "$0")/lib.sh"

year=$(date +%Y)
notes="$E2E_DIR/${year}_LWK.NTS"
mkdir "$E2E_DIR/with-vi" "$E2E_DIR/no-editor"
printf '#!/bin/sh\nprintf "edited by vi\\r\\n" >> "$1"\n' >"$E2E_DIR/with-vi/vi"
chmod +x "$E2E_DIR/with-vi/vi"

# Starts the program with PATH set to FOLDER alone, up to the note browser.
open_notes() {
  e2e_tmux kill-server >/dev/null 2>&1
  rm -f "$E2E_DIR/program.status"
  e2e_start_command "env PATH='$E2E_DIR/$1' '$E2E_PROGRAM'; echo \$? >program.status"
}

open_notes with-vi
e2e_first_start a
e2e_key Tab
e2e_wait_for "<F2>NOTES"
e2e_key F2
e2e_wait_for "Fernwoodplace FILE BROWSER"
e2e_key e
e2e_wait_for "starting external editor vi ..."
e2e_wait_row 2 "edited by vi"
e2e_key Escape
e2e_wait_for "records for all categories"
e2e_quit Escape

before=$(od -An -c "$notes")
open_notes no-editor
e2e_wait_for "No editor specified on command line. Will try: EDIT"
e2e_key Space
e2e_wait_for "Fernwoodplace Ledgerwick version 1.9 for DOS"
e2e_key Space
e2e_wait_for "records for all categories"
e2e_key Tab
e2e_wait_for "<F2>NOTES"
e2e_key F2
e2e_wait_for "Fernwoodplace FILE BROWSER"
e2e_key e
e2e_wait_for "Can't start the editor: EDIT"
e2e_wait_for "(press a key to continue)"
e2e_key Space
e2e_wait_row 2 "edited by vi"
e2e_wait_gone "Can't start the editor"
[[ "$(od -An -c "$notes")" == "$before" ]] || e2e_fail "the note file changed: $(od -c "$notes")"
e2e_key Escape
e2e_wait_for "records for all categories"
e2e_quit Escape

echo "PASS"
