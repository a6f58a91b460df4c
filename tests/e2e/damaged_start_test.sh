# The real program started on damaged files: a year or category file cut inside a record
# or of random bytes, a settings file of random bytes of several lengths, a folder or a
# link to itself in the place of a file. Each start reaches the main screen, or ends with
# status 1 and a message that names the file; a damaged year or category file is left as
# it was.
source "$(dirname "$0")/lib.sh"

year=$(date +%Y)
dir=$E2E_DIR
OUT=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$OUT"' EXIT

good_year() {
  printf '%s-15-%sFD' 03 "${year:2}"
  printf '\xb8\x17\xfe\xff\xff\xff\xff\xff'
  printf '%-40s' lunch
}

# COUNT bytes of garbage, the same every run for a SEED.
garbage() { perl -e 'srand($ARGV[0]); print map { chr(int(rand(256))) } 1 .. $ARGV[1]' "$1" "$2"; }

# Makes the damage CASE on a data folder of one good year and one category.
damage() {
  case $1 in
    year_cut) { good_year; good_year | head -c 30; } >"${year}LWK.DAT" ;;
    year_random) garbage 1 5000 >"${year}LWK.DAT" ;;
    year_folder) rm "${year}LWK.DAT" && mkdir "${year}LWK.DAT" ;;
    year_loop) rm "${year}LWK.DAT" && ln -s "${year}LWK.DAT" "${year}LWK.DAT" ;;
    cats_cut) printf 'FDFood            TR' >"${year}CATS.DAT" ;;
    cats_random) garbage 2 777 >"${year}CATS.DAT" ;;
    cats_folder) rm "${year}CATS.DAT" && mkdir "${year}CATS.DAT" ;;
    settings_1 | settings_100 | settings_689 | settings_2000)
      garbage 3 "${1#settings_}" >PERSONAL.DAT
      ;;
    settings_folder) mkdir PERSONAL.DAT ;;
    settings_loop) ln -s PERSONAL.DAT PERSONAL.DAT ;;
  esac
}

# What lies at a path, to compare before and after.
state() {
  if [[ -L "$1" ]]; then
    echo "link $(readlink "$1")"
  elif [[ -d "$1" ]]; then
    echo folder
  elif [[ -f "$1" ]]; then
    sha1sum <"$1"
  else
    echo nothing
  fi
}

# Answers the start-up questions until the main screen shows or the program ends.
to_main_screen() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  while ((SECONDS < deadline)); do
    if [[ -s "$dir/program.status" ]] || e2e_screen_has "records for all categories"; then
      return 0
    elif e2e_screen_has "passcode please"; then
      # Garbage in the settings record is a passcode no one knows.
      e2e_key 0
      e2e_key Enter
      passcode=asked
    elif e2e_screen_has "select date format A or E"; then
      e2e_key A
    elif e2e_screen_has "Press any key to clear this screen" ||
      e2e_screen_has "Fernwoodplace Ledgerwick version 1.9 for DOS"; then
      e2e_key Space
    fi
    sleep 0.1
  done
  e2e_fail "$1: neither the main screen nor the end"
}

cases="year_cut year_random year_folder year_loop cats_cut cats_random cats_folder
  settings_1 settings_100 settings_689 settings_2000 settings_folder settings_loop"
for case in $cases; do
  e2e_tmux kill-server >/dev/null 2>&1
  e2e_wait_folder_free
  (cd "$dir" && rm -rf ./* && good_year >"${year}LWK.DAT" && printf 'FDFood            ' \
    >"${year}CATS.DAT" && damage "$case")
  case $case in
    year_*) file="${year}LWK.DAT" ;;
    cats_*) file="${year}CATS.DAT" ;;
    *) file=PERSONAL.DAT ;;
  esac
  before=$(state "$dir/$file")
  passcode=none
  e2e_start_command "'$E2E_PROGRAM' 2>stderr.txt; echo \$? >program.status"
  to_main_screen "$case"
  if [[ -s "$dir/program.status" && $passcode == asked ]]; then
    # Three wrong passcodes end the run, as they do on a whole file.
    outcome="passcode asked, the run ended after three tries"
  elif [[ -s "$dir/program.status" ]]; then
    status=$(cat "$dir/program.status")
    [[ "$status" == 1 ]] || e2e_fail "$case: exit status $status"
    grep -qF "$file" "$dir/stderr.txt" || e2e_fail "$case: the message does not name $file: $(cat "$dir/stderr.txt")"
    outcome="exit 1: $(head -c 200 "$dir/stderr.txt")"
  else
    e2e_quit Escape
    outcome="main screen"
  fi
  # The sign-on completes the settings record and writes the day of use into it; the
  # other files are left exactly as they were.
  if [[ $file != PERSONAL.DAT || $before == folder || $before == link* ]]; then
    [[ "$(state "$dir/$file")" == "$before" ]] || e2e_fail "$case: $file changed"
  fi
  left=$(cd "$dir" && ls -A | grep -E '\$\$\$$|\.@@@$')
  [[ -z "$left" ]] || e2e_fail "$case: scratch files left: $left"
  echo "$case: $outcome"
done

echo "PASS"
