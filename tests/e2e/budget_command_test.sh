# Budgets and the years side by side from the real program: a budget set and refused,
# the table as text and comma-delimited, two years side by side, the exit statuses of
# bad command lines, and nothing written but the budget file.
source "$(dirname "$0")/lib.sh"

cd "$E2E_DIR" || exit 1
# Settings in month-first order with "$", and two years packed by perl (perl-base).
perl -e 'print pack("A28 x66 a a x594", "Pat Example", "\$", "A")' >PERSONAL.DAT
perl -e 'print pack("A2 A16" x 2, "FO", "Food", "SA", "Salary")' >2031CATS.DAT
perl -e 'print map { pack("A8 A2 q< A40", @$_) }
  ["02-10-31", "FO", -3_500_000, "Market"], ["01-15-31", "FO", -2_500_000, "Market"],
  ["01-28-31", "SA", 15_000_000, "Pay"]' >2031LWK.DAT
perl -e 'print pack("A2 A16", "FO", "Groceries")' >2030CATS.DAT
perl -e 'print pack("A8 A2 q< A40", "06-01-30", "FO", -1_000_000, "Market")' >2030LWK.DAT
before=$(ls -A)

"$E2E_PROGRAM" --set-budget fo -300 --year 2031 >set.out 2>set.err ||
  e2e_fail "--set-budget exited $?: $(cat set.err)"
grep -qxF "2031BUDG.DAT: FO Food -300.00 every month" set.out || e2e_fail "said: $(cat set.out)"
[[ $(stat -c %a 2031BUDG.DAT) == 600 && $(stat -c %s 2031BUDG.DAT) == 98 ]] ||
  e2e_fail "the budget file is $(stat -c '%a %s' 2031BUDG.DAT)"
"$E2E_PROGRAM" --set-budget SA 2000 --year 2031 >/dev/null || e2e_fail "an income budget: $?"
"$E2E_PROGRAM" --set-budget XX 10 --year 2031 >/dev/null 2>set.err
[[ $? == 1 ]] || e2e_fail "a code without a category was not refused with 1"
grep -qF 'there is no category "XX"' set.err || e2e_fail "said: $(cat set.err)"

"$E2E_PROGRAM" --budget --year 2031 --months 1-2 >budget.out || e2e_fail "--budget exited $?"
grep -qE '^FO Food +-600.00 +-600.00 +0.00 +100%$' budget.out || e2e_fail "$(cat budget.out)"
grep -qE '^SA Salary +4,000.00 +1,500.00 +2,500.00 +38%$' budget.out || e2e_fail "$(cat budget.out)"
"$E2E_PROGRAM" --budget --year 2031 --months 1 --csv >budget.out || e2e_fail "--csv exited $?"
grep -qxF $'"FO","Food","-300.00","-250.00","50.00","83"\r' budget.out ||
  e2e_fail "no Food line: $(cat -A budget.out)"

"$E2E_PROGRAM" --yearly >yearly.out || e2e_fail "--yearly exited $?"
grep -qE '^FO Food +-100 +-600$' yearly.out || e2e_fail "no Food row: $(cat yearly.out)"
grep -qE '^ +Net +-100 +900$' yearly.out || e2e_fail "no net row: $(cat yearly.out)"
"$E2E_PROGRAM" --yearly --csv >yearly.out || e2e_fail "--yearly --csv exited $?"
head -n 1 yearly.out | grep -qxF $'"Code","Category","2030","2031"\r' ||
  e2e_fail "header: $(head -n 1 yearly.out)"
rm set.out set.err budget.out yearly.out

for arguments in "--set-budget FO abc" "--set-budget FO -5 --month 13" "--yearly --year 2031" \
  "--budget --yearly" "--months 1-2" "--month 3" "--set-budget FO" "--budget --months 3-1"; do
  "$E2E_PROGRAM" $arguments >/dev/null 2>usage.err
  status=$?
  [[ $status == 2 ]] || e2e_fail "$arguments exited $status"
  grep -qF "Usage: ledgerwick" usage.err || e2e_fail "no usage for $arguments: $(cat usage.err)"
done
rm usage.err

help=$("$E2E_PROGRAM" --help) || e2e_fail "--help did not exit 0"
for form in "--budget [--year YYYY] [--months B-E] [--csv]" \
  "--set-budget CODE AMOUNT [--month M] [--year YYYY]" "--yearly [--csv]"; do
  grep -qF -- "ledgerwick $form" <<<"$help" || e2e_fail "--help does not list $form"
done
expected=$(printf '%s\n' $before 2031BUDG.DAT | LC_ALL=C sort)
[[ "$(ls -A | LC_ALL=C sort)" == "$expected" ]] || e2e_fail "files changed: $(ls -A)"
echo "PASS"
