# A setup change through the real terminal takes effect at once: the currency character
# set on Setup's list shows on the main screen as soon as Setup is left, and it and the
# passcode typed there are in the settings file.
source "$(dirname "$0")/lib.sh"

e2e_start
e2e_first_start a
e2e_wait_for "(Totaling \$          0.00)"

e2e_key F10
e2e_wait_for "Current User name: Your Name (run SETUP)"
e2e_wait_for "Currency Character = \$"
# Three Downs to the currency line; its field holds the one stored character.
e2e_key Down
e2e_key Down
e2e_key Down
e2e_key Enter
e2e_key '#'
e2e_key Enter
e2e_wait_for "Currency Character = #"

# The passcode line: the pointer starts again on the first line, two Downs away.
e2e_key Down
e2e_key Down
e2e_key Enter
e2e_wait_for "NOTE: make passcode of numbers 0 through 9 ONLY."
e2e_key 4
e2e_key 2
e2e_key Enter
e2e_wait_gone "NOTE: make passcode of numbers 0 through 9 ONLY."
e2e_wait_row 5 "     ║   Current passcode :                                            ║░"

e2e_key Escape
e2e_wait_for "(Totaling #          0.00)"

settings="$E2E_DIR/PERSONAL.DAT"
[[ $(stat -c %s "$settings") == 690 ]] || e2e_fail "the settings file is not one record"
[[ $(dd if="$settings" bs=1 skip=94 count=1 2>/dev/null) == "#" ]] || e2e_fail "currency byte"
# 42 as a 16-bit little-endian number at offset 31.
[[ $(od -An -tx1 -j31 -N2 "$settings" | tr -d ' \n') == 2a00 ]] ||
  e2e_fail "the passcode bytes are $(od -An -tx1 -j31 -N2 "$settings")"
[[ -z $(find "$E2E_DIR" -name '*$$$') ]] || e2e_fail "a scratch file was left behind"

e2e_quit Escape
