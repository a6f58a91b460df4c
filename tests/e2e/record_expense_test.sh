# Recording an expense through the real terminal: Ins, the category picker, adding a
# category, the date, the amount, the note and the save; the entry then stands on the
# main screen and in the year file.
source "$(dirname "$0")/lib.sh"

year=$(date +%Y)
entry_date=$(date +%m-%d-%y)

e2e_start
e2e_first_start a

e2e_key IC
e2e_wait_for "Expense or (i)ncome? (press I for income)"
e2e_key x
e2e_wait_for " SELECT Category "
e2e_key IC
e2e_wait_for " Category Name?"
e2e_key Food
e2e_key Enter
e2e_wait_for " Two-Letter code?"
e2e_key fd
e2e_key Enter
e2e_wait_for "║ ► FD Food        ║"
e2e_key Enter
e2e_wait_for "  FD   Food"
# The default date is today's, with the year of the open file.
e2e_wait_for "  $entry_date"
e2e_key Enter
e2e_wait_for "Amount            press ENTER for open item"
e2e_key 12.50
e2e_key Enter
e2e_wait_for "scroll through old notes..."
e2e_key lunch
e2e_key Enter
e2e_wait_for "SAVE? (Y/n)"
e2e_wait_for "\$         12.50"
e2e_key y

e2e_wait_row 24 "        1  $year records for all categories  (Totaling \$         12.50)"
e2e_wait_for "║ ► $entry_date \$         12.50  FD  lunch"
e2e_wait_for "│  FD Food         │"

data="$E2E_DIR/${year}LWK.DAT"
[[ $(stat -c %s "$data") == 58 ]] || e2e_fail "the year file does not hold one entry"
# The expense is stored as -125000 in eight little-endian bytes at offset 10.
[[ $(od -An -tx1 -j10 -N8 "$data" | tr -d ' \n') == b817feffffffffff ]] ||
  e2e_fail "the amount bytes are $(od -An -tx1 -j10 -N8 "$data")"
[[ $(head -c 10 "$data") == "${entry_date}FD" ]] || e2e_fail "date and code"
[[ -z $(find "$E2E_DIR" -name '*$$$') ]] || e2e_fail "a scratch file was left behind"

e2e_quit Escape
