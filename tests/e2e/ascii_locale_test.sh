# Outside a UTF-8 locale the screen shows plain ASCII stand-ins for code page 437, and a
# typed byte the locale cannot read is dropped without holding up the keys after it.
source "$(dirname "$0")/lib.sh"

e2e_start_command "env LANG=C LC_ALL=C '$E2E_PROGRAM'; echo \$? >program.status"
e2e_wait_for "select date format A or E"
e2e_key E

e2e_wait_for "Don't Forget..."
e2e_wait_row 1 "$(e2e_repeat '#' 80)"
e2e_wait_row 6 "$(e2e_repeat '#' 9)|   00-00-0000 your mom's birthday (for example)          |$(e2e_repeat '#' 12)"
[[ "$(e2e_row 25)" == " Ledgerwick 1.9 | "*"Today is: $(date +%d-%m-%Y)#" ]] || e2e_fail "title line"

e2e_key é
e2e_key x
e2e_wait_for "Fernwoodplace Ledgerwick version 1.9 for DOS"
e2e_key x
e2e_wait_for "records for all categories"
e2e_quit Escape

echo "PASS"
