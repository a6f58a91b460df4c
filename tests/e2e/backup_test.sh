# A backup to a folder: LEDGERWICK_DRIVE_A names it in the program's environment, F7 and
# the letter a copy every .dat, .mcr and .nts file there, a line for each and "Done!"; a
# letter without a folder says which variable to set.
source "$(dirname "$0")/lib.sh"

backup="$E2E_DIR/backup"
mkdir "$backup"
printf "RE\r\n-450\r\nrent\r\n" >"$E2E_DIR/Standard.MCR"
printf "notes" >"$E2E_DIR/notes.txt"
printf "2026 notes\r\n" >"$E2E_DIR/2026_LWK.NTS"

e2e_start_command "LEDGERWICK_DRIVE_A='$backup' '$E2E_PROGRAM'; echo \$? >program.status"
e2e_first_start a

e2e_key F7
e2e_wait_for "Target drive? (A, B, etc.) (ESC to abort)"
e2e_key q
e2e_wait_for "LEDGERWICK_DRIVE_Q is not set to a backup folder"
e2e_key Space
e2e_wait_for "records for all categories"
[[ -z $(ls -A "$backup") ]] || e2e_fail "an unmapped letter copied files"

e2e_key F7
e2e_wait_for "Target drive? (A, B, etc.) (ESC to abort)"
e2e_key a
e2e_wait_for "Done!"
e2e_wait_row 2 "working..."
e2e_wait_for "PERSONAL.DAT"
e2e_wait_for "Standard.MCR"
e2e_wait_for "        1 file(s) copied"
e2e_wait_for "2026_LWK.NTS"

expected=$(cd "$E2E_DIR" && find . -maxdepth 1 -type f \( -iname '*.dat' -o -iname '*.mcr' -o -iname '*.nts' \) | sort)
actual=$(cd "$backup" && find . -maxdepth 1 -type f | sort)
[[ "$expected" == "$actual" ]] || e2e_fail "backup holds |$actual|, expected |$expected|"
for file in $expected; do
  cmp -s "$E2E_DIR/$file" "$backup/$file" || e2e_fail "$file differs from its backup"
done

e2e_wait_for "records for all categories"
e2e_quit Escape
