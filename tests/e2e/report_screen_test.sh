# F4 through the real terminal to a summary report of the whole year, shown in the text
# file browser; Esc goes back to the main screen and no scratch file is left.
source "$(dirname "$0")/lib.sh"

year=$(date +%Y)
entry_date=$(date +%m-%d-%y)

# One category and one expense of 12.50 (-125000 in eight little-endian bytes).
printf '%-2s%-16s' FD Food >"$E2E_DIR/${year}CATS.DAT"
{
  printf '%s' "${entry_date}FD"
  printf '\xb8\x17\xfe\xff\xff\xff\xff\xff'
  printf '%-40s' lunch
} >"$E2E_DIR/${year}LWK.DAT"

e2e_start
e2e_first_start a

e2e_report_whole_year
e2e_key n
e2e_wait_for "(S)ummary or (F)ull report ?"
e2e_key s
e2e_wait_for "Add one-line note to top of report? (y/N)"
e2e_key n

e2e_wait_for "Cashflow Record for Your Name (run SETUP)"
e2e_wait_for "For the period 01/${year: -2} through 12/${year: -2}, inclusive."
e2e_wait_for "Food            \$         12.50 (100.00 %) $(e2e_repeat '|' 34)"
e2e_wait_for " Total Money OUT -> \$         12.50"
[[ -f "$E2E_DIR/temp.\$\$\$" ]] || e2e_fail "the report file is not there while it is shown"

e2e_key Escape
e2e_wait_row 24 "        1  $year records for all categories  (Totaling \$         12.50)"
[[ -z $(find "$E2E_DIR" -name '*$$$' -o -name '*.@@@') ]] ||
  e2e_fail "scratch files were left: $(ls -A "$E2E_DIR")"

e2e_quit Escape
echo "PASS"
