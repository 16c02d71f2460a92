# The registry of the Wine prefix in WINEPREFIX as the end-to-end installer scripts read it: the 32-bit view,
# which the 32-bit installers and program read and write. Sourced by those scripts (with learner.sh's fail).

# A key with its subkeys.
query() {
    wine reg query "$1" /s /reg:32 2>/dev/null | tr -d '\r'
}

# A value of a key ("(Default)" for its default value), empty when there is none.
value_of() {
    wine reg query "$1" /reg:32 2>/dev/null | tr -d '\r' | awk -F '    ' -v name="$2" '$2 == name {print $4}'
}

expect_value() {
    local got
    got=$(value_of "$1" "$2") || true
    [ "$got" = "$3" ] || fail "$1 $2 is '$got', not '$3'"
}
