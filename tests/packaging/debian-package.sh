#!/usr/bin/env bash
# Builds the Debian package of a build folder and looks into it: the installed layout, no path of the build
# or the sources left in any file, a menu entry and metainfo that validate, icons that decode, and no
# lintian error.
#
#     debian-package.sh <build folder> <source folder> <work folder>
set -euo pipefail

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

build=$(realpath "$1")
sources=$(realpath "$2")
work=$(realpath -m "$3")
rm -rf "$work"
mkdir -p "$work"

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$work/cpack.log")"
package=$(ls "$work"/coursehost_*_*.deb)
dpkg-deb -c "$package" >"$work/contents.txt"
echo "--- $(basename "$package")"
grep -v '/share/coursehost/demo/.' "$work/contents.txt"

tree=$work/tree
dpkg-deb -x "$package" "$tree"
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)
for part in usr/bin/coursehost usr/bin/ovchk usr/bin/coursehost-course usr/share/man/man1/coursehost-course.1.gz "usr/lib/$multiarch/libOVChkSys.so" \
    "usr/lib/$multiarch/libshapekit.so.1" "usr/lib/$multiarch/coursehost/ZVsys.chk" \
    "usr/lib/$multiarch/coursehost/components/InfoRequest.so" "usr/lib/$multiarch/cmake/shapekit/shapekitConfig.cmake" \
    usr/include/shapekit/shapekit.h usr/share/coursehost/demo usr/share/applications/com.orvane.coursehost.desktop \
    usr/share/metainfo/com.orvane.coursehost.metainfo.xml usr/share/doc/coursehost/copyright; do
    [ -e "$tree/$part" ] || fail "the package has no $part"
done
[ "$(objdump -p "$tree/usr/lib/$multiarch/libshapekit.so.1" | awk '/SONAME/ { print $2 }')" = libshapekit.so.1 ] ||
    fail "libshapekit.so.1 has another SONAME"
dpkg-deb -f "$package" Depends | grep -q 'libqt6multimedia6' || fail "no dependency found by the library scan"
dpkg-deb -f "$package" Depends | grep -q 'libavcodec59' || fail "no media libraries for the movies"

# The build folder is no part of the installed program: not as a search path, not in a compiled-in text.
leaks=0
while IFS= read -r -d '' file; do
    if strings -a "$file" | grep -q -e "$build" -e "$sources"; then
        echo "build path in ${file#"$tree"}: $(strings -a "$file" | grep -m1 -e "$build" -e "$sources")" >&2
        leaks=1
    fi
done < <(find "$tree" -type f -print0)
[ $leaks -eq 0 ] || fail "the package holds paths of the build"

desktop-file-validate "$tree/usr/share/applications/com.orvane.coursehost.desktop" ||
    fail "the menu entry does not validate"
appstreamcli validate --no-net --pedantic "$tree/usr/share/metainfo/com.orvane.coursehost.metainfo.xml" ||
    fail "the metainfo does not validate"
icon=$(sed -n 's/^Icon=//p' "$tree/usr/share/applications/com.orvane.coursehost.desktop")
for size in 16 32 48 256; do
    file=$tree/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
    [ "$(convert "$file" -format '%w %h' info:)" = "$size $size" ] || fail "icon $file is not $size x $size"
done

# The installation's script writes the system-wide store, which the packaged program reads; purging removes it.
control=$work/control
dpkg-deb -e "$package" "$control"
root=$work/root
DPKG_ROOT=$root "$control/postinst" configure
store=$root/etc/coursehost/registry.reg
help=$(env -u COURSEHOST_REGISTRY -u DISPLAY COURSEHOST_SYSTEM_REGISTRY="$store" XDG_DATA_HOME="$work/data" \
    "$tree/usr/bin/coursehost" --help)
grep -q "shared folder  /usr/lib/$multiarch/coursehost/components (from the registry)" <<<"$help" ||
    fail "the program does not read the store the installation wrote: $help"
echo "kept" >>"$store"
DPKG_ROOT=$root "$control/postinst" configure
grep -q '^kept$' "$store" || fail "a second configuration overwrote the administrator's store"
DPKG_ROOT=$root "$control/postrm" purge
[ ! -e "$root/etc/coursehost" ] || fail "purging left $root/etc/coursehost"

# lintian leaves a cache file in the temporary folder: it gets one of the work folder's.
mkdir -p "$work/tmp"
TMPDIR=$work/tmp lintian --tag-display-limit 0 "$package" >"$work/lintian.txt" 2>&1 || true
cat "$work/lintian.txt"
! grep -q '^E: ' "$work/lintian.txt" || fail "lintian reports errors"
echo "The package $(basename "$package") is sound."
