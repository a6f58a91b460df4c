# Names with blanks and a non-ASCII letter, at the limits of the terminal and the scratch
# path: a data folder "My Books é", a scratch path typed in Setup of exactly the field's 30
# characters and then a longer one for the run (the register's copy goes there), the
# note file handed to an editor whose own path has a blank, an export and a backup to a
# folder with blanks and "é"; all on a terminal of exactly 80 x 25 with nothing cut.
source "$(dirname "$0")/lib.sh"

year=$(date +%Y)
data="$E2E_DIR/My Books é"
backup="$E2E_DIR/Back up é"
mkdir "$data" "$backup"
printf 'FDFood            ' >"$data/${year}CATS.DAT"
{
  printf '03-15-%sFD' "${year:2}"
  printf '\xb8\x17\xfe\xff\xff\xff\xff\xff'
  printf '%-40s' lunch
} >"$data/${year}LWK.DAT"
cp "$data/${year}LWK.DAT" "$E2E_DIR/year.before"

editor="$E2E_DIR/edit it.sh"
printf '#!/bin/sh\nprintf "%%s" "$1" >"%s/edited"\n' "$E2E_DIR" >"$editor"
chmod +x "$editor"

# The editor command quotes its own path; the program adds the file's.
cat >"$E2E_DIR/launch.sh" <<EOF
cd "$data" || exit 9
LEDGERWICK_DRIVE_A="$backup" "\$1" "'$editor'"
echo \$? >"$E2E_DIR/program.status"
EOF
e2e_start_command "sh launch.sh '$E2E_PROGRAM'"
e2e_first_start A

# Nothing of the 80 x 25 screen is cut: the frame's top row ends in the last column and
# the last row holds the status line.
[[ "$(e2e_tmux display -p -t lw '#{pane_width} x #{pane_height}')" == "80 x 25" ]] ||
  e2e_fail "the pane is not 80 x 25"
e2e_screen_lacks "Ledgerwick needs a terminal" || e2e_fail "80 x 25 is taken as too small"
top=$(e2e_row 2)
((${#top} == 80)) && [[ "$top" == "╔"*"┐" ]] || e2e_fail "row 2 is cut: |$top|"
e2e_wait_for "Today is: "

# Sets Setup's scratch path to TEXT (typed as it is).
set_scratch_path() {
  e2e_key F10
  e2e_wait_for "Current User name: Your Name (run SETUP)"
  local i
  for ((i = 0; i < 6; i++)); do e2e_key Down; done
  e2e_key Enter
  e2e_wait_for "Format: [drive letter]"
  e2e_tmux send-keys -t lw -l "$1"
  e2e_key Enter
  e2e_wait_for "Scratch File Path : ${1:0:30}"
  e2e_key Escape
  e2e_wait_for "records for all categories"
}

# Opens the register of Food and checks that its copy is in FOLDER while it is shown.
register_copy_in() {
  e2e_key Right
  e2e_wait_for "SELECT Category"
  e2e_key Enter
  e2e_wait_for "records for category -> Food"
  [[ -f "$1/tempcont.\$\$\$" ]] || e2e_fail "the register's copy is not in $1: $(ls -A "$1")"
  e2e_key Escape
  e2e_wait_for "records for all categories"
  [[ ! -e "$1/tempcont.\$\$\$" ]] || e2e_fail "the register's copy outlived the register"
}

# A relative path of exactly 30 characters, blanks and "é" among them.
short="scratch é with a few blanks x/"
((${#short} == 30)) || e2e_fail "the short path has ${#short} characters"
mkdir "$data/$short"
set_scratch_path "$short"
[[ "$(dd if="$data/PERSONAL.DAT" bs=1 skip=63 count=30 2>/dev/null | od -An -c | tr -d ' \n')" == \
  "$(printf '%s' "$short" | iconv -f UTF-8 -t CP437 | od -An -c | tr -d ' \n')" ]] ||
  e2e_fail "the settings file holds another scratch path"
register_copy_in "$data/$short"

# A longer one, up to the end of the row, is used whole for the run.
long="a scratch folder named é, longer than 30/"
mkdir "$data/$long"
set_scratch_path "$long"
register_copy_in "$data/$long"

# The note file goes to the editor by its full path, as one argument.
e2e_key F2
e2e_wait_for "Fernwoodplace FILE BROWSER"
e2e_key e
e2e_wait "the editor" test -s "$E2E_DIR/edited"
[[ "$(cat "$E2E_DIR/edited")" == "$data/${year}_LWK.NTS" ]] ||
  e2e_fail "the editor was given |$(cat "$E2E_DIR/edited")|"
e2e_wait_for "Fernwoodplace FILE BROWSER"
e2e_key Escape
e2e_wait_for "records for all categories"

# The export lands in the data folder.
e2e_report_whole_year
e2e_key y
e2e_tmux send-keys -t lw -l "OUT.TXT"
e2e_key Enter
e2e_wait_for "Finished! Import file: OUT.TXT"
e2e_key Space
e2e_wait_for "records for all categories"
grep -q lunch "$data/OUT.TXT" || e2e_fail "the export holds: $(cat "$data/OUT.TXT")"

# The backup copies into the folder with blanks and "é".
e2e_key F7
e2e_wait_for "Target drive? (A, B, etc.) (ESC to abort)"
e2e_key a
e2e_wait_for "Done!"
for file in "${year}LWK.DAT" "${year}CATS.DAT" PERSONAL.DAT; do
  cmp -s "$data/$file" "$backup/$file" || e2e_fail "$file differs from its backup"
done
e2e_wait_for "records for all categories"

cmp -s "$E2E_DIR/year.before" "$data/${year}LWK.DAT" || e2e_fail "the year file changed"
e2e_key Escape
e2e_wait_for "Really Quit (Y/n)"
e2e_key y
e2e_wait "the program to end" test -s "$E2E_DIR/program.status"
[[ "$(cat "$E2E_DIR/program.status")" == 0 ]] || e2e_fail "exit status $(cat "$E2E_DIR/program.status")"
[[ -z $(find "$E2E_DIR" -name '*$$$' -o -name '*.@@@') ]] || e2e_fail "scratch files were left"

echo "PASS"
