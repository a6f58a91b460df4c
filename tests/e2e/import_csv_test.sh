# A bank statement imported into the year the cash book made: refused while the cash book
# holds the folder, then added once, the year file holding the expected records, a second
# import adding nothing, another year chosen with --year, the entries on the main
# screen at the next start, and one more statement imported there through F8.
source "$(dirname "$0")/lib.sh"

YEAR=$(date +%Y)
YY=${YEAR: -2}

# Eight bytes of a whole number, least significant first.
int64_bytes() {
  local value=$1 i
  for ((i = 0; i < 8; i++)); do printf "\\x$(printf %02x $(((value >> (8 * i)) & 255)))"; done
}
record() { printf '%-8s%-2s' "$1" "$2"; int64_bytes "$3"; printf '%-40s' "$4"; }

cat >"$E2E_DIR/statement.csv" <<CSV
Buchungstag;Verwendungszweck;Betrag
02.03.$YEAR;"Bakery Schmidt";-4,80
28.02.$YEAR;Salary February;1.234,56
15.03.$YEAR;"Rent; March";-850,00
CSV
printf 'bakery BA\nsalary SA\n' >"$E2E_DIR/rules.txt"
import() { (cd "$E2E_DIR" && "$E2E_PROGRAM" --import-csv statement.csv --rules rules.txt --code MI "$@"); }

e2e_start
e2e_first_start E
before=$(cat "$E2E_DIR/${YEAR}LWK.DAT" | sha1sum)
import >"$E2E_DIR/held.out" 2>"$E2E_DIR/held.err"
status=$?
[[ $status == 1 ]] || e2e_fail "an import while the cash book runs exited $status"
grep -qF "another Ledgerwick is using the data folder" "$E2E_DIR/held.err" ||
  e2e_fail "the refused import said: $(cat "$E2E_DIR/held.err")"
[[ "$(cat "$E2E_DIR/${YEAR}LWK.DAT" | sha1sum)" == "$before" ]] || e2e_fail "the refused import wrote"
e2e_quit Escape

import >"$E2E_DIR/first.out" 2>"$E2E_DIR/first.err" || e2e_fail "the import exited $?: $(cat "$E2E_DIR/first.err")"
grep -qxF "${YEAR}LWK.DAT: 3 added, 0 already there, 0 bad rows left out" "$E2E_DIR/first.out" ||
  e2e_fail "the import said: $(cat "$E2E_DIR/first.out")"
{
  record "15-03-$YY" MI -8500000 "Rent; March"
  record "02-03-$YY" BA -48000 "Bakery Schmidt"
  record "28-02-$YY" SA 12345600 "Salary February"
} >"$E2E_DIR/expected.dat"
cmp -s "$E2E_DIR/expected.dat" "$E2E_DIR/${YEAR}LWK.DAT" ||
  e2e_fail "the year file differs: $(od -c "$E2E_DIR/${YEAR}LWK.DAT" | head -20)"

import >"$E2E_DIR/second.out" 2>&1 || e2e_fail "the second import exited $?"
grep -qxF "${YEAR}LWK.DAT: 0 added, 3 already there, 0 bad rows left out" "$E2E_DIR/second.out" ||
  e2e_fail "the second import said: $(cat "$E2E_DIR/second.out")"
cmp -s "$E2E_DIR/expected.dat" "$E2E_DIR/${YEAR}LWK.DAT" || e2e_fail "the second import changed the year"
[[ -z "$(cd "$E2E_DIR" && ls -A | grep -F '$$$')" ]] || e2e_fail "scratch files left: $(ls -A "$E2E_DIR")"

# --year takes another year than the clock's: refused while that year has no file, then
# its rows go into that year's file and the clock's year is left as it was.
LAST=$((YEAR - 1))
cat >"$E2E_DIR/last_year.csv" <<CSV
Date,Description,Amount
$LAST-11-30,Bookshop,-12.00
CSV
import_last() { (cd "$E2E_DIR" && "$E2E_PROGRAM" --import-csv last_year.csv --code MI --year "$LAST"); }
import_last >"$E2E_DIR/last.out" 2>"$E2E_DIR/last.err"
status=$?
[[ $status == 1 ]] || e2e_fail "an import into a year without its file exited $status"
grep -qF "there is no year $LAST " "$E2E_DIR/last.err" ||
  e2e_fail "the import into $LAST said: $(cat "$E2E_DIR/last.err")"
: >"$E2E_DIR/${LAST}LWK.DAT"
import_last >"$E2E_DIR/last.out" 2>"$E2E_DIR/last.err" ||
  e2e_fail "the import into $LAST exited $?: $(cat "$E2E_DIR/last.err")"
grep -qxF "${LAST}LWK.DAT: 1 added, 0 already there, 0 bad rows left out" "$E2E_DIR/last.out" ||
  e2e_fail "the import into $LAST said: $(cat "$E2E_DIR/last.out")"
record "30-11-${LAST: -2}" MI -120000 "Bookshop" >"$E2E_DIR/expected_last.dat"
cmp -s "$E2E_DIR/expected_last.dat" "$E2E_DIR/${LAST}LWK.DAT" ||
  e2e_fail "the year $LAST differs: $(od -c "$E2E_DIR/${LAST}LWK.DAT" | head -20)"
cmp -s "$E2E_DIR/expected.dat" "$E2E_DIR/${YEAR}LWK.DAT" || e2e_fail "the import into $LAST changed $YEAR"

# A card's statement: --negate turns its charges, written above zero, into expenses; the
# line before the header and the total after the rows are passed over with a note.
cat >"$E2E_DIR/card.csv" <<CSV
Card ending 1234
Transaction Date,Post Date,Description,Amount
03/21/$YEAR,03/22/$YEAR,Bookshop,23.99
Total,,,23.99
CSV
(cd "$E2E_DIR" && "$E2E_PROGRAM" --import-csv card.csv --code MI --negate --dry-run) \
  >"$E2E_DIR/card.out" 2>"$E2E_DIR/card.err" || e2e_fail "the card's dry run exited $?"
grep -qxF "add line 3: 22-03-$YY MI -23.99 Bookshop" "$E2E_DIR/card.out" ||
  e2e_fail "the card's dry run said: $(cat "$E2E_DIR/card.out")"
grep -qxF "ledgerwick: card.csv: line 1, before the header, passed over" "$E2E_DIR/card.err" ||
  e2e_fail "the card's dry run noted: $(cat "$E2E_DIR/card.err")"
grep -qxF "ledgerwick: card.csv: 1 line of totals, balances or titles passed over: line 4" \
  "$E2E_DIR/card.err" || e2e_fail "the card's dry run noted: $(cat "$E2E_DIR/card.err")"

rm -f "$E2E_DIR/program.status"
e2e_tmux kill-server
e2e_wait_folder_free
e2e_start
e2e_wait_for "Press any key to clear this screen"
e2e_key Space
e2e_wait_for "Fernwoodplace Ledgerwick version 1.9 for DOS"
e2e_key Space
e2e_wait_for "Rent; March"
e2e_screen_has "Bakery Schmidt" || e2e_fail "the main screen lacks an imported entry"

# The import screen: the statement named, no rules file, the first category of the
# list, the plan left with Esc, and Y.
printf 'Date,Description,Amount\n%s-03-20,Flower shop,-7.50\n' "$YEAR" >"$E2E_DIR/screen.csv"
e2e_key F8
e2e_wait_for "Import a bank statement"
e2e_key i
e2e_wait_for "Statement file to import:"
e2e_tmux send-keys -t lw -l "screen.csv"
e2e_key Enter
e2e_key Enter
e2e_wait_for "SELECT Category"
e2e_key Enter
e2e_wait_for "Import of screen.csv into $YEAR"
e2e_screen_has "20-03-$YY  BA" || e2e_fail "the plan lacks the entry: $(e2e_screen)"
e2e_key Escape
e2e_wait_for "Add 1 entry to $YEAR? (Y/n)"
e2e_key y
e2e_wait_for "Flower shop"
e2e_screen_has "4  $YEAR records" || e2e_fail "the main screen does not count the new entry"
e2e_quit Escape
echo "PASS"
