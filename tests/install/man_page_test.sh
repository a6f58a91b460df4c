#!/usr/bin/env bash
# The man page formats without a warning and names every option that the program's --help
# lists. Exits with 77 (a skip) where groff is not installed.
# Arguments: the program and the source directory.
set -euo pipefail
program=$1
page=$2/docs/ledgerwick.1

if ! command -v groff >/dev/null; then
  echo "SKIP: groff is not installed"
  exit 77
fi

warnings=$(groff -ww -z -man "$page" 2>&1)
if [[ -n "$warnings" ]]; then
  echo "FAIL: groff warns about the man page:" >&2
  echo "$warnings" >&2
  exit 1
fi

# Plain text on long lines, so that no option is broken across two.
text=$(groff -man -Tascii -rLL=250n -P-cbou "$page" 2>/dev/null)
options=$("$program" --help | grep -oE -- '(^|[^A-Za-z0-9-])--?[a-z][a-z0-9-]*' |
  sed -E 's/^[^-]+//' | sort -u)
[[ -n "$options" ]] || { echo "FAIL: --help lists no option" >&2; exit 1; }
missing=()
for option in $options; do
  grep -qE -- "(^|[^A-Za-z0-9-])$option([^A-Za-z0-9-]|\$)" <<<"$text" || missing+=("$option")
done
if ((${#missing[@]})); then
  echo "FAIL: the man page does not name ${missing[*]}, which --help lists" >&2
  exit 1
fi

# The synopsis shows each form of --help's usage as it is there, capitals or not (the
# help's own form is written differently), so that options taken together are not shown
# as alternatives.
forms() {
  awk '{ sub(/^Usage:/, ""); gsub(/[ \t]+/, " "); sub(/^ /, ""); sub(/ $/, "") }
    $1 == "ledgerwick" { if (form != "") print tolower(form); form = $0; next }
    NF { form = form " " $0 }
    END { if (form != "") print tolower(form) }'
}
synopsis=$(sed -n '/^ *SYNOPSIS$/,/^ *DESCRIPTION$/p' <<<"$text" | sed '1d;$d' | forms)
[[ -n "$synopsis" ]] || { echo "FAIL: the man page shows no synopsis" >&2; exit 1; }
while read -r form; do
  [[ "$form" == *--version* ]] && continue
  grep -qxF -- "$form" <<<"$synopsis" || {
    echo "FAIL: the man page's synopsis lacks \"$form\", which --help shows; it has:" >&2
    echo "$synopsis" >&2
    exit 1
  }
done < <("$program" --help | sed -n '/^Usage:/,/^$/p' | forms)
