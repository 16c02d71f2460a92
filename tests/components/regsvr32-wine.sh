#!/usr/bin/env bash
# Registers the course components with the system's regsvr32 under Wine and takes them away again, as an
# installer does, and reads the registry after each step: first every name's class id and every class's
# library and threading model, then nothing left of either.
#
#     regsvr32-wine.sh <wine> <32|64> <folder of the libraries> <work folder> <Module=ProgID=CLSID>...
#
# WINEPREFIX and the other Wine settings come from the environment.
set -euo pipefail

wine=$1 view=$2 folder=$(realpath "$3") work=$(realpath -m "$4")
shift 4
mkdir -p "$work"

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

modules=()
for component in "$@"; do
    modules+=("${component%%=*}.dll")
done

# HKEY_CLASSES_ROOT of the libraries' own registry view, as UTF-8 text.
export_classes() {
    "$wine" reg export HKCR "$work/classes.reg" "/reg:$view" /y >/dev/null
    iconv -f UTF-16 -t UTF-8 "$work/classes.reg" | tr -d '\r' >"$work/$1.txt"
}

# The lines of one key, without its subkeys; nothing when the key is absent.
key() {
    awk -v key="[$2]" 'tolower($0) == tolower(key) { shown = 1; print; next }
                       /^\[/ { shown = 0 }
                       shown && NF' "$work/$1.txt"
}

# Whether a key or any key below it is there.
has_key_under() {
    awk -v key="[$2" 'index(tolower($0), tolower(key)) == 1 { found = 1 } END { exit !found }' "$work/$1.txt"
}

run_regsvr32() {
    (cd "$folder" && "$wine" regsvr32 /s "$@" "${modules[@]}") || fail "regsvr32 $* ${modules[*]} exited with $?"
}

# The library path as the export writes it: the Windows path on Wine's drive of the root folder, with
# doubled backslashes.
windows_folder=$(printf 'Z:%s' "$folder" | sed 's|/|\\\\|g')

run_regsvr32
export_classes registered
for component in "$@"; do
    IFS== read -r module progid clsid <<<"$component"
    echo "--- $module registered"
    name=$(key registered "HKEY_CLASSES_ROOT\\$progid\\CLSID")
    server=$(key registered "HKEY_CLASSES_ROOT\\CLSID\\$clsid\\InprocServer32")
    printf '%s\n%s\n' "$name" "$server"
    grep -qixF "@=\"$clsid\"" <<<"$name" || fail "$progid does not name the class $clsid"
    grep -qixF "@=\"$windows_folder\\\\$module.dll\"" <<<"$server" ||
        fail "the class $clsid does not name $module.dll in $folder"
    grep -qixF '"ThreadingModel"="Apartment"' <<<"$server" || fail "the class $clsid is not apartment-threaded"
done

run_regsvr32 /u
export_classes unregistered
for component in "$@"; do
    IFS== read -r module progid clsid <<<"$component"
    echo "--- $module unregistered"
    has_key_under unregistered "HKEY_CLASSES_ROOT\\$progid]" && fail "the key of $progid is left"
    has_key_under unregistered "HKEY_CLASSES_ROOT\\$progid\\" && fail "a key under $progid is left"
    has_key_under unregistered "HKEY_CLASSES_ROOT\\CLSID\\$clsid" && fail "the key of the class $clsid is left"
done

[ "$failures" -eq 0 ] || exit 1
echo "regsvr32 registered and unregistered ${#modules[@]} components."
