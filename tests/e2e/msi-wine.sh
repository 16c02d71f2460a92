#!/usr/bin/env bash
# Installs coursehost.msi with msiexec /qn into a fresh Wine prefix of its own, as a school's administrator
# does with the lab's share as LANSTUDENTS, checks the installed files, the components' registry rows, the
# shared folder's value, the Start-menu entry and the lab's policy (also as the installed program's --settings
# shows it), then removes it with msiexec /x and checks that nothing is left but the learners' records. A
# second installation without LANSTUDENTS writes no policy.
#
#     msi-wine.sh <coursehost.msi> <staged files> <course folder> <components list> <work folder>
#
# The components list has a line "file ProgID class-id" for each component.
set -euo pipefail

package=$(realpath "$1")
staged=$(realpath "$2")
course=$(realpath "$3")
components=$(realpath "$4")
work=$(realpath -m "$5")

here=$(dirname "$(realpath "$0")")
source "$here/learner.sh"
source "$here/wine-registry.sh"

export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
# A prefix takes more than a gigabyte: it is kept only when the run failed, to be looked into.
finish() {
    local status=$?
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    [ $status -ne 0 ] || rm -rf "$WINEPREFIX"
}
trap finish EXIT

policy_key='HKLM\Software\Policies\Orvane\Zarvent'
shared_key='HKLM\Software\orvane\ovshared'
lab='\\server\share\lab'

step "a fresh prefix"
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
wineserver -p
wine wineboot -i >"$work/wineboot.log" 2>&1
if [ -d "$WINEPREFIX/drive_c/Program Files (x86)" ]; then
    program_files='C:\Program Files (x86)'
else
    program_files='C:\Program Files'
fi
folder="$program_files\\Orvane\\Zarvent"
unix_folder=$(winepath -u "$folder")
msi=$(winepath -w "$package")
# Windows puts a per-machine package's entry in the common Start menu; Wine's msiexec puts it in the installing
# user's: either is the entry.
start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Zarvent"
user_start_menu=$(ls -d "$WINEPREFIX"/drive_c/users/*/AppData/Roaming | head -1)"/Microsoft/Windows/Start Menu/Programs/Zarvent"

step "msiexec /i /qn LANSTUDENTS=$lab"
started=$SECONDS
wine msiexec /i "$msi" /qn "LANSTUDENTS=$lab" /l*v "$(winepath -w "$work/install.log")" ||
    fail "msiexec /i ended with status $?"
echo "installed in $((SECONDS - started)) s"

step "the installed files"
while read -r file; do
    cmp "$staged/$file" "$unix_folder/$file" || fail "$file is not installed as built"
done < <(cd "$staged" && find . -type f | sed 's|^\./||')
diff -r "$course" "$unix_folder/course" || fail "the installed course differs from the built one"
[ -f "$start_menu/Zarvent.lnk" ] || start_menu=$user_start_menu
[ -f "$start_menu/Zarvent.lnk" ] || fail "no Start-menu entry"
grep -aq 'coursehost\.exe' "$start_menu/Zarvent.lnk" || fail "the Start-menu entry does not start coursehost.exe"

step "the registry"
expect_value "$shared_key" sharedpath "$folder\\"
expect_value "$policy_key" LanStudentsFolder "$lab"
while read -r file prog_id class_id; do
    expect_value "HKCR\\$prog_id\\CLSID" "(Default)" "$class_id"
    expect_value "HKCR\\CLSID\\$class_id" "(Default)" "$prog_id"
    expect_value "HKCR\\CLSID\\$class_id\\InprocServer32" "(Default)" "$folder\\$file"
    expect_value "HKCR\\CLSID\\$class_id\\InprocServer32" ThreadingModel Apartment
done <"$components"

step "the installed program's --settings"
wine "$folder\\coursehost.exe" --settings </dev/null >"$work/settings.txt" 2>/dev/null ||
    fail "coursehost.exe --settings ended with status $?"
tr -d '\r' <"$work/settings.txt"
tr -d '\r' <"$work/settings.txt" | grep -A1 -x "LanStudentsFolder = ${lab//\\/\\\\}" |
    grep -q 'from machine: HKLM\\Software\\Policies\\Orvane\\Zarvent' ||
    fail "--settings does not show the lab's policy"

step "msiexec /x /qn, with a learner's records in place"
records=$(ls -d "$WINEPREFIX"/drive_c/users/*/AppData/Roaming | head -1)/Orvane/Zarvent/Students/Anna
mkdir -p "$records"
echo progress >"$records/Progress.dat"
wine msiexec /x "$msi" /qn || fail "msiexec /x ended with status $?"

step "nothing left but the learner's records"
[ ! -e "$unix_folder" ] || fail "left in the program folder: $(find "$unix_folder")"
[ ! -e "$(dirname "$unix_folder")" ] || fail "the maker's folder $(dirname "$unix_folder") is left"
[ ! -e "$start_menu" ] || fail "left in the Start menu: $(find "$start_menu")"
keys=('HKLM\Software\Orvane' 'HKLM\Software\Policies\Orvane' "$shared_key")
while read -r file prog_id class_id; do
    keys+=("HKCR\\$prog_id" "HKCR\\CLSID\\$class_id")
done <"$components"
for key in "${keys[@]}"; do
    if query "$key" >/dev/null; then
        fail "$key is left: $(query "$key")"
    fi
done
[ "$(cat "$records/Progress.dat")" = progress ] || fail "the learner's records went with the package"

step "msiexec /i /qn without LANSTUDENTS writes no policy"
wine msiexec /i "$msi" /qn || fail "msiexec /i ended with status $?"
[ -f "$unix_folder/coursehost.exe" ] || fail "not installed"
if query "$policy_key" >/dev/null; then
    fail "a policy without LANSTUDENTS: $(query "$policy_key")"
fi
wine msiexec /x "$msi" /qn || fail "msiexec /x ended with status $?"
[ ! -e "$unix_folder" ] || fail "left in the program folder: $(find "$unix_folder")"
echo "The package installed with the lab's policy, showed it, and went without a trace but the records."
