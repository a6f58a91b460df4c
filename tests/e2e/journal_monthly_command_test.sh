# The journal and the month-by-month table from the real program: piped into hledger
# where it is installed, the table's rows, the exit statuses and no file created.
source "$(dirname "$0")/lib.sh"

cd "$E2E_DIR" || exit 1
# A year of 2031 in records packed by perl (Debian's essential perl-base): settings in
# month-first order with "$", two categories, an expense, an income and an open item.
perl -e 'print pack("A28 x66 a a x594", "Pat Example", "\$", "A")' >PERSONAL.DAT
perl -e 'print pack("A2 A16" x 2, "FO", "Food  and  drink", "SA", "Salary")' >2031CATS.DAT
perl -e 'print map { pack("A8 A2 q< A40", @$_) }
  ["03-15-31", "FO", -1_124_000, "Market; fresh"], ["02-28-31", "SA", 25_000_000, "Pay"],
  ["01-09-31", "FO", 0, "(order) cheese"]' >2031LWK.DAT
before=$(ls -A)

"$E2E_PROGRAM" --journal --year 2031 >journal.out 2>journal.err ||
  e2e_fail "--journal exited $?: $(cat journal.err)"
grep -qxF '2031-03-15 (FO) Market, fresh' journal.out || e2e_fail "no March entry: $(cat journal.out)"
grep -qxF '2031-01-09 ! (FO) (order) cheese  ; open item' journal.out ||
  e2e_fail "no open item: $(cat journal.out)"
if command -v hledger >/dev/null; then
  balance=$(hledger -f - balance --flat --no-total <journal.out) || e2e_fail "hledger: $balance"
  for line in '$112.40  expenses:Food and drink' '$-2500.00  income:Salary' \
    '$2387.60  assets:cash'; do
    grep -qF -- "$line" <<<"$balance" || e2e_fail "hledger's balance lacks $line: $balance"
  done
else
  echo "hledger is not installed: the journal is not read back here"
fi
rm journal.out journal.err

"$E2E_PROGRAM" --monthly --year 2031 >monthly.out || e2e_fail "--monthly exited $?"
grep -qE '^FO Food  and  drink +0 +0 +-112( +0){9} +-112$' monthly.out ||
  e2e_fail "no Food row: $(cat monthly.out)"
grep -qE '^ +Net +0 +2,500 +-112( +0){9} +2,388$' monthly.out || e2e_fail "no net row: $(cat monthly.out)"
"$E2E_PROGRAM" --monthly --csv --year 2031 >monthly.out || e2e_fail "--monthly --csv exited $?"
grep -qF $'"SA","Salary","0.00","2500.00",' monthly.out || e2e_fail "no Salary line: $(cat monthly.out)"
rm monthly.out

for arguments in "--journal --year 2030" "--monthly --year 2030" "--monthly --csv --year 2029"; do
  "$E2E_PROGRAM" $arguments >missing.out 2>missing.err
  status=$?
  [[ $status == 1 ]] || e2e_fail "$arguments exited $status"
  grep -qF "there is no year" missing.err || e2e_fail "$arguments said: $(cat missing.err)"
  [[ ! -s missing.out ]] || e2e_fail "$arguments wrote $(cat missing.out)"
done
for arguments in "--journal --year 31" "--csv --year 2031" "--journal --monthly" \
  "--journal 2031" "--monthly --export 1 12"; do
  "$E2E_PROGRAM" $arguments >/dev/null 2>usage.err
  status=$?
  [[ $status == 2 ]] || e2e_fail "$arguments exited $status"
  grep -qF "Usage: ledgerwick" usage.err || e2e_fail "no usage for $arguments: $(cat usage.err)"
done
rm missing.out missing.err usage.err

help=$("$E2E_PROGRAM" --help) || e2e_fail "--help did not exit 0"
for form in "--journal [--year YYYY]" "--monthly [--year YYYY] [--csv]"; do
  grep -qF -- "ledgerwick $form" <<<"$help" || e2e_fail "--help does not list $form"
done
[[ "$(ls -A)" == "$before" ]] || e2e_fail "files changed: $(ls -A)"
echo "PASS"
