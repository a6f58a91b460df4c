#!/usr/bin/env bash
# Measures Ledgerwick against its floors and prints one table: each job of the benchmark
# program beside the plain floor it is held to, and each command-line form run as a whole
# process on a maximal folder beside a C floor that does the least of its work. A goal
# missed is only a figure here: speed is never a failure.
#
#   scripts/bench.sh [--min] [--runs N] [--repetitions N]
#
# --min reads the fastest repetition of a benchmark and the fastest run of a process instead
# of the median; --runs is how often each process and its floor run, in turns,
# --repetitions how often each benchmark repeats. The figures are noisy on a busy machine;
# the ratios, each to a floor measured in the same run, much less.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"
statistic=median
runs=50
repetitions=5
while [ $# -gt 0 ]; do
  case "$1" in
    --min) statistic=min ;;
    --runs) runs=$2; shift ;;
    --repetitions) repetitions=$2; shift ;;
    *) echo "usage: scripts/bench.sh [--min] [--runs N] [--repetitions N]" >&2; exit 2 ;;
  esac
  shift
done

# The jobs and what each is held to: the job, its floor (benchmarks added with "+"), and
# the goal as a ratio ("-" where none is set). A row of the table each.
benchmark_rows=(
  "BM_CashflowReport/32767|BM_PlainCashflowReport/32767|-"
  "BM_CashflowReport/32767|BM_PlainYearRewrite/32767|3"
  "BM_DelimitedExport/32767|BM_PlainDelimitedExport/32767|-"
  "BM_DelimitedExport/32767|BM_PlainYearRewrite/32767|2"
  "BM_NoteSearch/32767|BM_PlainNoteSearch/32767|-"
  "BM_NoteSearch/32767|BM_PlainReadAndSum/32767|5"
  "BM_BrowserLoad/100000|BM_PlainBrowserLoad/100000|-"
  "BM_BrowserLoad/100000|BM_PlainYearRewrite/32767|5"
  "BM_ImportCsv/10000|BM_PlainCsvParse/10000+BM_PlainYearReplacement/30000|1.5"
  "BM_ImportOfx/10000|BM_PlainOfxFloor/10000|1.5"
  "BM_ImportOfxXml/10000|BM_PlainOfxXmlFloor/10000|1.5"
  "BM_ImportQif/10000|BM_PlainQifRead/10000+BM_PlainYearReplacement/30000|1.5"
  "BM_YearlyTenYears/32767|BM_PlainReadTenYears/32767|1.5"
  "BM_BudgetScreen/32767|BM_PlainBudgetScreen/32767|-"
  "BM_MainScreenRedraw/32767|BM_PlainMainScreenRedraw/32767|-"
  "BM_ReadAndSumYearFile/32767|BM_PlainReadAndSum/32767|-"
  "BM_SortEntries/32767|BM_PlainSortEntries/32767|-"
  "BM_RemoveCategoryEntries/32767|BM_PlainRemoveCategoryEntries/32767|-"
  "BM_RecodeEntries/32767|BM_PlainRecodeEntries/32767|-"
  "BM_CategoryRegisterStart/32767|BM_PlainCategoryRegisterStart/32767|-"
  "BM_InsertEntryInOrder/32766|BM_PlainInsertEntryInOrder/32766|-"
  "BM_DeleteEntry/32767|BM_PlainDeleteEntry/32767|-"
  "BM_PlayMacro/32666|BM_PlainPlayMacro/32666|-"
  "BM_WriteYearJournal/32767|BM_PlainWriteYearJournal/32767|-"
)
# The command-line forms: the label, the folder (one year or ten), the command, its C
# floor, the goal for the wall time and the goal for the peak memory in MiB.
process_rows=(
  "--version|year|ledgerwick --version|floor-hello|1.5|-"
  "--report S 1 12|year|ledgerwick --report S 1 12|floor-report S|1.5|6"
  "--report F 1 12|year|ledgerwick --report F 1 12|floor-report F|1.5|6"
  "--export 1 12|year|ledgerwick --export 1 12|floor-export|-|-"
  "--monthly|year|ledgerwick --monthly|floor-monthly|2|-"
  "--journal|year|ledgerwick --journal|floor-journal|2|-"
  "--budget|year|ledgerwick --budget|floor-budget|2|-"
  "--yearly (ten years)|years|ledgerwick --yearly|floor-yearly|2|-"
)
# General ledger tools on the same year, held to the floor of the summary report.
tool_rows=(
  "ledger bal|year|ledger -f year.journal bal|floor-report S"
  "hledger bal|year|hledger -f year.journal bal|floor-report S"
)

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target ledgerwick ledgerwick-bench ledgerwick-floors >&2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/ledgerwick-bench-folder" "$work/year"
"$build/ledgerwick-bench-folder" "$work/years" 10
(cd "$work/year" && "$build/ledgerwick" --journal >year.journal)

# Older Google Benchmark takes a bare number of seconds, newer one with "s".
min_time=0.2s
"$build/ledgerwick-bench" --benchmark_list_tests --benchmark_min_time=$min_time >/dev/null 2>&1 ||
  min_time=0.2
echo "Running the benchmark program ($repetitions repetitions) ..." >&2
"$build/ledgerwick-bench" --benchmark_repetitions="$repetitions" --benchmark_min_time=$min_time \
  --benchmark_format=json --benchmark_out_format=json --benchmark_out="$work/bench.json" \
  >/dev/null

# Every repetition as "name<TAB>milliseconds", or "name<TAB>error".
if command -v python3 >/dev/null; then
  python3 - "$work/bench.json" >"$work/bench.tsv" <<'EOF'
import json, sys
scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
for run in json.load(open(sys.argv[1]))["benchmarks"]:
    if run.get("run_type", "iteration") != "iteration":
        continue
    name = run.get("run_name", run["name"])
    if run.get("error_occurred"):
        print(f"{name}\terror")
    else:
        print(f"{name}\t{run['real_time'] * scale[run['time_unit']]}")
EOF
elif command -v jq >/dev/null; then
  jq -r '.benchmarks[] | select((.run_type // "iteration") == "iteration")
    | [(.run_name // .name),
       (if .error_occurred then "error"
        else .real_time * ({"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1e3}[.time_unit]) end)]
    | @tsv' "$work/bench.json" >"$work/bench.tsv"
else
  echo "Neither python3 nor jq reads the benchmark's JSON; install one of them." >&2
  exit 1
fi

# A command and its floor, each a string of words, run in turns in `folder` after three
# turns to warm up, so that a busy machine slows both alike: a line "label<TAB>seconds<TAB>
# peak KiB" for each run, the floor's label "floor " and the label. A run is timed alone,
# started by posix_spawn (by bash without python3); the peak memory comes from
# /usr/bin/time in runs of their own, since a child's peak counts the memory of what
# started it, and python's is larger than a small program's.
# The peak memory in KiB of one run of the command in the folder, whatever its status.
peak_of() {
  local folder=$1
  shift
  (cd "$folder" && { /usr/bin/time -f %M "$@" 2>&1 >/dev/null || true; } | tail -n 1)
}

measure() {
  local label=$1 folder=$2 count=$3 command=$4 floor=$5
  local peaks=() floor_peaks=() run words floor_words
  read -ra words <<<"$command"
  read -ra floor_words <<<"$floor"
  if [ -x /usr/bin/time ]; then
    for ((run = 0; run < 3; ++run)); do
      peaks+=("$(peak_of "$folder" "${words[@]}")")
      floor_peaks+=("$(peak_of "$folder" "${floor_words[@]}")")
    done
  fi
  if command -v python3 >/dev/null; then
    python3 - "$label" "$count" "$folder" "$command" "${peaks[*]:--}" "$floor" \
      "${floor_peaks[*]:--}" <<'EOF'
import os, sys, time
label, count, folder = sys.argv[1], int(sys.argv[2]), sys.argv[3]
jobs = [(label, sys.argv[4].split(), sys.argv[5].split()),
        ("floor " + label, sys.argv[6].split(), sys.argv[7].split())]
os.chdir(folder)
silence = [(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
           (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)]
for run in range(3 + count):
    for name, command, peaks in jobs:
        start = time.perf_counter()
        child = os.posix_spawnp(command[0], command, os.environ, file_actions=silence)
        os.waitpid(child, 0)
        elapsed = time.perf_counter() - start
        if run >= 3:
            print(f"{name}\t{elapsed}\t{peaks[run % len(peaks)]}")
EOF
    return
  fi
  local start end
  for ((run = 0; run < 3 + count; ++run)); do
    start=$EPOCHREALTIME
    (cd "$folder" && "${words[@]}" >/dev/null 2>&1) || true
    end=$EPOCHREALTIME
    [ "$run" -lt 3 ] || awk -v l="$label" -v s="$start" -v e="$end" -v p="${peaks[run % 3]:--}" \
      'BEGIN { printf "%s\t%.6f\t%s\n", l, e - s, p }'
    start=$EPOCHREALTIME
    (cd "$folder" && "${floor_words[@]}" >/dev/null 2>&1) || true
    end=$EPOCHREALTIME
    [ "$run" -lt 3 ] || awk -v l="floor $label" -v s="$start" -v e="$end" \
      -v p="${floor_peaks[run % 3]:--}" 'BEGIN { printf "%s\t%.6f\t%s\n", l, e - s, p }'
  done
}

echo "Running each command-line form and its floor $runs times ..." >&2
: >"$work/process.tsv"
for row in "${process_rows[@]}"; do
  IFS='|' read -r label folder command floor _ _ <<<"$row"
  measure "$label" "$work/$folder" "$runs" "$build/$command" "$build/$floor" >>"$work/process.tsv"
done
# The general tools take a second or so a run: a tenth as many runs.
tool_runs=$((runs / 10 > 3 ? runs / 10 : 3))
for row in "${tool_rows[@]}"; do
  IFS='|' read -r label folder command floor <<<"$row"
  command -v "${command%% *}" >/dev/null || continue
  measure "$label" "$work/$folder" "$tool_runs" "$command" "$build/$floor" >>"$work/process.tsv"
done

# The table. Benchmark figures in ms, process times in ms, peak memory in MiB.
{
  printf 'B\t%s\n' "${benchmark_rows[@]}"
  printf 'P\t%s\n' "${process_rows[@]}"
  printf 'T\t%s\n' "${tool_rows[@]}"
} | awk -F'\t' -v statistic="$statistic" -v bench="$work/bench.tsv" \
  -v process="$work/process.tsv" '
function middle(values, n,    i, j, t) {
  for (i = 2; i <= n; ++i) {
    t = values[i]
    for (j = i - 1; j >= 1 && values[j] > t; --j) values[j + 1] = values[j]
    values[j + 1] = t
  }
  return n % 2 ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
}
function figure(table, name,    n, i, values, pick) {
  n = count[table, name]
  if (n == 0 || failed[table, name]) return ""
  for (i = 1; i <= n; ++i) values[i] = seen[table, name, i]
  if (table != "M" && statistic == "min") {
    pick = values[1]
    for (i = 2; i <= n; ++i) if (values[i] < pick) pick = values[i]
    return pick
  }
  return middle(values, n)
}
# The floor of a benchmark row: its parts added.
function floor_of(names,    parts, n, i, f, total) {
  n = split(names, parts, "+")
  total = 0
  for (i = 1; i <= n; ++i) {
    f = figure("B", parts[i])
    if (f == "") return ""
    total += f
  }
  return total
}
function row(job, value, base, goal) {
  if (value == "" || base == "" || base == 0) {
    printf "%-56s %10s %10s %7s %8s\n", job, value == "" ? "-" : sprintf("%.3f", value), \
      base == "" ? "-" : sprintf("%.3f", base), "-", goal
    return
  }
  printf "%-56s %10.3f %10.3f %6.2fx %8s\n", job, value, base, value / base, goal
}
BEGIN {
  while ((getline line < bench) > 0) {
    split(line, f, "\t")
    if (f[2] == "error") failed["B", f[1]] = 1
    else seen["B", f[1], ++count["B", f[1]]] = f[2]
  }
  while ((getline line < process) > 0) {
    split(line, f, "\t")
    n = ++count["P", f[1]]
    seen["P", f[1], n] = f[2] * 1000
    if (f[3] != "-") { m = ++count["M", f[1]]; seen["M", f[1], m] = f[3] / 1024 }
  }
  printf "%-56s %10s %10s %7s %8s\n", "job / floor", "figure", "floor", "ratio", "goal"
  printf "--- the benchmark program: ms, the %s of the repetitions\n", statistic
}
$1 == "B" {
  split($2, r, "|")
  floor_name = r[2]
  gsub(/\+/, " + ", floor_name)
  row(r[1] " / " floor_name, figure("B", r[1]), floor_of(r[2]), r[3] == "-" ? "-" : r[3] "x")
  next
}
$1 == "P" {
  if (!processes++) {
    print "--- whole processes against their C floors: wall ms, the " statistic " of the runs;"
    print "    peak MiB, the median"
  }
  split($2, r, "|")
  row("ledgerwick " r[1], figure("P", r[1]), figure("P", "floor " r[1]), \
    r[5] == "-" ? "-" : r[5] "x")
  row("ledgerwick " r[1] ", peak MiB", figure("M", r[1]), figure("M", "floor " r[1]), \
    r[6] == "-" ? "-" : "<" r[6] "MiB")
  next
}
$1 == "T" {
  split($2, r, "|")
  if (count["P", r[1]] == 0) next
  row(r[1] " on the --journal year / " r[4], figure("P", r[1]), figure("P", "floor " r[1]), "-")
}
'
