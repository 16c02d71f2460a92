#!/usr/bin/env bash
# Installs coursehost-setup.exe silently into a fresh Wine prefix of its own, checks the installed files, the
# registry and the Start-menu entry, runs the demo course's lesson from the installed folder as a learner does
# (demo-course-wine.sh), then uninstalls silently and checks that no file, registration or key is left.
#
#     installer-wine.sh <coursehost-setup.exe> <staged files> <course folder> <components list> <work folder>
#
# The staged files are the program folder's files as the installer packed them; the components list has a line
# "file ProgID class-id" for each component. What the registry holds after installing and after uninstalling is
# kept as <work>/registry-installed.txt and <work>/registry-uninstalled.txt, the lesson's run in <work>/course-run.
set -euo pipefail

setup=$(realpath "$1")
staged=$(realpath "$2")
course=$(realpath "$3")
components=$(realpath "$4")
work=$(realpath -m "$5")

here=$(dirname "$(realpath "$0")")
source "$here/learner.sh"
source "$here/wine-registry.sh"
on_virtual_display "$0" "$setup" "$staged" "$course" "$components" "$work"

# Wine's menu builder would copy the Start-menu entry into the desktop menu of whoever runs the test.
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
# A prefix takes more than a gigabyte: it is kept only when the run failed, to be looked into.
finish() {
    local status=$?
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    [ $status -ne 0 ] || rm -rf "$WINEPREFIX"
}
trap finish EXIT

uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zarvent'
maker_key='HKLM\Software\orvane'
shared_key="$maker_key\\ovshared"
start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Zarvent"

# Every key the installation writes, whether or not it is there.
record_registry() {
    local file prog_id class_id
    for key in "$maker_key" "$uninstall_key"; do
        echo "> reg query $key /s /reg:32"
        query "$key" || echo "(no such key)"
    done
    while read -r file prog_id class_id; do
        for key in "HKCR\\$prog_id" "HKCR\\CLSID\\$class_id"; do
            echo "> reg query $key /s /reg:32"
            query "$key" || echo "(no such key)"
        done
    done <"$components"
}

step "a fresh prefix"
mkdir -p "$WINEPREFIX"
wineserver -p
wine wineboot -i >"$work/wineboot.log" 2>&1
# A 32-bit program in a 64-bit prefix goes to the 32-bit program files.
if [ -d "$WINEPREFIX/drive_c/Program Files (x86)" ]; then
    program_files='C:\Program Files (x86)'
else
    program_files='C:\Program Files'
fi
folder="$program_files\\Orvane\\Zarvent"
unix_folder=$(winepath -u "$folder")

step "install silently"
started=$SECONDS
wine "$setup" /S || fail "the installer ended with status $?"
echo "installed in $((SECONDS - started)) s"

step "the installed files"
while read -r file; do
    cmp "$staged/$file" "$unix_folder/$file" || fail "$file is not installed as built"
done < <(cd "$staged" && find . -type f | sed 's|^\./||')
grep -q "Debian's source package ffmpeg" "$unix_folder/licences/ffmpeg/SOURCE.txt" ||
    fail "the media libraries' source is not named"
diff -r "$course" "$unix_folder/course" || fail "the installed course differs from the built one"
[ -f "$unix_folder/uninstall.exe" ] || fail "no uninstaller"
for entry in Zarvent "Uninstall Zarvent"; do
    [ -f "$start_menu/$entry.lnk" ] || fail "no Start-menu entry $entry"
done
grep -aq 'coursehost\.exe' "$start_menu/Zarvent.lnk" || fail "the Start-menu entry does not start coursehost.exe"

step "the registry"
record_registry >"$work/registry-installed.txt"
expect_value "$shared_key" sharedpath "$folder"
expect_value "$uninstall_key" DisplayName Zarvent
expect_value "$uninstall_key" InstallLocation "$folder"
expect_value "$uninstall_key" UninstallString "\"$folder\\uninstall.exe\""
while read -r file prog_id class_id; do
    expect_value "HKCR\\$prog_id\\CLSID" "(Default)" "$class_id"
    expect_value "HKCR\\CLSID\\$class_id\\InprocServer32" "(Default)" "$folder\\$file"
done <"$components"

step "the lesson, run from the installed folder"
mkdir -p "$work/course-run"
# It starts a server of its own on the prefix, and ends it.
wineserver -k
COURSEHOST_E2E_WINEPREFIX=$WINEPREFIX "$here/demo-course-wine.sh" "$folder\\coursehost.exe" "$work/course-run"
# The system check found the components registered where they were installed, and left them so.
wineserver -p
while read -r file prog_id class_id; do
    expect_value "HKCR\\CLSID\\$class_id\\InprocServer32" "(Default)" "$folder\\$file"
done <"$components"

step "uninstall silently"
# The uninstaller copies itself away and returns at once, the copy does the work: its end is the end of the
# prefix's last program, which a server that does not wait for more shows.
wineserver -k
started=$SECONDS
wine "$folder\\uninstall.exe" /S || fail "the uninstaller ended with status $?"
wineserver -w
echo "uninstalled in $((SECONDS - started)) s"

step "nothing left"
wineserver -p
record_registry >"$work/registry-uninstalled.txt"
[ ! -e "$unix_folder" ] || fail "left in the program folder: $(find "$unix_folder")"
[ ! -e "$(dirname "$unix_folder")" ] || fail "the maker's folder $(dirname "$unix_folder") is left"
[ ! -e "$start_menu" ] || fail "left in the Start menu: $(find "$start_menu")"
keys=("$maker_key" "$uninstall_key")
while read -r file prog_id class_id; do
    keys+=("HKCR\\$prog_id" "HKCR\\CLSID\\$class_id")
done <"$components"
for key in "${keys[@]}"; do
    if query "$key" >/dev/null; then
        fail "$key is left: $(query "$key")"
    fi
done
echo "The installer installed, ran the demo course and uninstalled without a trace."
