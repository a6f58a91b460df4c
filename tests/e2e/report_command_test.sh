# The report and the export on standard output: a year built from the golden files,
# the output compared with them, the exit statuses and no file created.
source "$(dirname "$0")/lib.sh"

GOLDEN=$(realpath "$(dirname "$0")/../output/golden")
YEAR=$(date +%Y)

# The lines of a golden file's section, without its comments and empty lines.
golden_section() { sed -n "/^\[$2\]\$/,/^\[/p" "$1" | sed '1d;/^\[/d;/^#/d;/^$/d'; }
# Everything after the output section's heading.
golden_output() { sed -n "/^\[$2\]\$/,\$p" "$1" | sed '1d'; }
golden_setting() { golden_section "$1" settings | sed -n "s/^$2: //p"; }

# Eight bytes of a whole number, least significant first.
int64_bytes() {
  local value=$1 i
  for ((i = 0; i < 8; i++)); do printf "\\x$(printf %02x $(((value >> (8 * i)) & 255)))"; done
}

# An amount text (-12.5, 1200, .5) as ten-thousandths.
amount_raw() {
  local text=$1 sign=1 whole fraction
  [[ $text == -* ]] && sign=-1 && text=${text#-}
  whole=${text%%.*}
  fraction=
  [[ $text == *.* ]] && fraction=${text#*.}
  fraction=$(printf '%-4s' "$fraction" | tr ' ' 0)
  echo $((sign * (10#${whole:-0} * 10000 + 10#$fraction)))
}

# The settings, category and year files of a golden file, in the data directory.
build_year() {
  local golden=$1 date code amount note
  {
    printf '%-28s' "$(golden_setting "$golden" user)"
    head -c 66 /dev/zero
    printf '%s%s' "$(golden_setting "$golden" symbol)" "$(golden_setting "$golden" order)"
    head -c 594 /dev/zero
  } >"$E2E_DIR/PERSONAL.DAT"
  golden_section "$golden" categories | while read -r code name; do
    printf '%-2s%-16s' "$code" "$name"
  done >"$E2E_DIR/${YEAR}CATS.DAT"
  golden_section "$golden" entries | while IFS='|' read -r date code amount note; do
    printf '%-8s%-2s' "${date% }" "$(echo $code)"
    int64_bytes "$(amount_raw "$(echo $amount)")"
    printf '%-40s' "${note# }"
  done >"$E2E_DIR/${YEAR}LWK.DAT"
}

# The golden output for the clock's year and date.
for_today() {
  sed -e "s|Printed: 12-22-2026|Printed: $(date +%m-%d-%Y)|" -e "s|/26 |/${YEAR: -2} |g" \
    -e "s|/26,|/${YEAR: -2},|" -e "s|-2026\"|-$YEAR\"|"
}

build_year "$GOLDEN/summary_whole_year.txt"
[[ "$(golden_section "$GOLDEN/summary_whole_year.txt" entries)" == \
  "$(golden_section "$GOLDEN/export_whole_year.txt" entries)" ]] ||
  e2e_fail "the two golden files describe different years"
before=$(ls -A "$E2E_DIR")

cd "$E2E_DIR" || exit 1
"$E2E_PROGRAM" --report S 1 12 >report.out 2>report.err || e2e_fail "--report exited $?: $(cat report.err)"
golden_output "$GOLDEN/summary_whole_year.txt" report | for_today >report.expected
cmp -s report.out report.expected || e2e_fail "the report differs: $(diff report.expected report.out)"

"$E2E_PROGRAM" --export 1 12 >export.out 2>export.err || e2e_fail "--export exited $?: $(cat export.err)"
golden_output "$GOLDEN/export_whole_year.txt" export | for_today | sed 's/$/\r/' >export.expected
cmp -s export.out export.expected || e2e_fail "the export differs: $(diff export.expected export.out)"
rm report.out report.err report.expected export.out export.err export.expected

"$E2E_PROGRAM" --report S 1 13 >/dev/null 2>usage.err
status=$?
[[ $status == 2 ]] || e2e_fail "a month 13 exited $status"
grep -qF "Usage: ledgerwick" usage.err || e2e_fail "no usage for a month 13: $(cat usage.err)"
"$E2E_PROGRAM" --export 1 >/dev/null 2>usage.err
status=$?
[[ $status == 2 ]] || e2e_fail "an export without its end month exited $status"
rm usage.err

"$E2E_PROGRAM" --report S 1 12 --export 1 12 >/dev/null 2>usage.err
status=$?
[[ $status == 2 ]] || e2e_fail "--report with --export exited $status"
rm usage.err
help=$("$E2E_PROGRAM" --help) || e2e_fail "--help did not exit 0"
for form in "--report S|F BEGIN END [--year YYYY]" "--export BEGIN END [--year YYYY]"; do
  grep -qF -- "ledgerwick $form" <<<"$help" || e2e_fail "--help does not list $form"
done

"$E2E_PROGRAM" --report F 1 12 --year 1999 >missing.out 2>missing.err
status=$?
[[ $status == 1 ]] || e2e_fail "a year without a file exited $status"
grep -qF "no file 1999LWK.DAT" missing.err || e2e_fail "no message for the missing year: $(cat missing.err)"
[[ ! -s missing.out ]] || e2e_fail "a missing year wrote $(cat missing.out)"
rm missing.out missing.err

[[ "$(ls -A "$E2E_DIR")" == "$before" ]] || e2e_fail "files changed: $(ls -A "$E2E_DIR")"
echo "PASS"
