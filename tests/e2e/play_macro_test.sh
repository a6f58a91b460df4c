# Playing a macro from the main screen: F3, the offered name, today's date and the
# go-ahead; both entries then stand on the main screen, in the year file, and no scratch
# file is left.
source "$(dirname "$0")/lib.sh"

year=$(date +%Y)
entry_date=$(date +%m-%d-%y)

printf "' rent and salary\r\nRE\r\n-450.00\r\nrent\r\nSA\r\n1200\r\nsalary\r\n" >"$E2E_DIR/standard.mcr"

e2e_start
e2e_first_start a

e2e_key F3
e2e_wait_for " Ledgerwick Macro Menu "
e2e_key Enter
e2e_wait_for "Macro Name? standard.mcr"
e2e_key Enter
e2e_wait_for "Date?"
e2e_key Enter
e2e_wait_for "Ready to run macro file: STANDARD.MCR"
e2e_wait_for "on date: $entry_date"
e2e_wait_for "Continue? (Y/n)"
e2e_key y

e2e_wait_row 24 "        2  $year records for all categories  (Totaling \$        750.00)"
e2e_wait_for "$entry_date \$      1,200.00  SA  salary"
e2e_wait_for "$entry_date \$        450.00  RE  rent"

data="$E2E_DIR/${year}LWK.DAT"
[[ $(stat -c %s "$data") == 116 ]] || e2e_fail "the year file does not hold two entries"
[[ $(head -c 10 "$data") == "${entry_date}SA" ]] || e2e_fail "the salary is not first"
[[ -z $(find "$E2E_DIR" -name '*$$$') ]] || e2e_fail "a scratch file was left behind"

e2e_quit Escape
