#!/usr/bin/env bash
# Builds FFmpeg's libraries for Windows (mingw-w64) from Debian's own source package, once per source version,
# configure line and architecture, and prints the folder that holds them (bin/*.dll, lib/*.dll.a, include/,
# share/licenses/ffmpeg/).
#   scripts/build-ffmpeg-windows.sh i686|x86_64
# The libraries are kept outside the clone, in ${XDG_CACHE_HOME:-$HOME/.cache}/coursehost, so that a second
# run on the same machine reuses them; COURSEHOST_FFMPEG_CACHE names another folder. Everything but the printed
# folder goes to standard error.
set -euo pipefail

arch=${1-}
case $arch in
i686) ffmpeg_arch=x86 ;;
x86_64) ffmpeg_arch=x86_64 ;;
*)
    echo "usage: $0 i686|x86_64" >&2
    exit 2
    ;;
esac
cross=$arch-w64-mingw32-
cache=${COURSEHOST_FFMPEG_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/coursehost}
mkdir -p "$cache"

# Only what the course's movies and sounds need: the containers of the era's discs and their codecs, the
# picture and sound converters, shared libraries (the licence's terms for linking), Windows' own threads and
# the compiler's runtime linked in (no DLL of the compiler's to ship), nothing from the network.
configure_options=(
    --disable-everything --disable-programs --disable-doc --disable-network --disable-autodetect
    --disable-x86asm --disable-avdevice --disable-avfilter --disable-postproc
    --enable-shared --disable-static --enable-swscale --enable-swresample --enable-w32threads --disable-pthreads
    --enable-protocol=file --enable-demuxer=mov,avi,wav
    --enable-decoder=cinepak,svq1,svq3,rpza,smc,qtrle,mjpeg,msvideo1,msrle,h264,mpeg4,rawvideo,pcm_s16le,pcm_s16be,pcm_u8,pcm_s8,adpcm_ima_qt,adpcm_ms,adpcm_ima_wav,mace3,mace6,qdm2,mp3,pcm_alaw,pcm_mulaw
    --extra-ldflags=-static
)

# Debian's source package, fetched through a sources list and package lists of this cache's own, so the
# system's apt configuration is neither needed nor touched.
fetch_source() {
    local apt=$cache/apt
    mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$cache/source"
    cat >"$apt/sources.list" <<'EOF'
deb-src http://deb.debian.org/debian bookworm main
deb-src http://deb.debian.org/debian-security bookworm-security main
EOF
    local options=(-o "Dir::Etc::sourcelist=$apt/sources.list" -o "Dir::Etc::sourceparts=-"
        -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "APT::Sandbox::User=root")
    if ! ls "$cache"/source/ffmpeg_*.dsc >/dev/null 2>&1; then
        apt-get "${options[@]}" -qq update >&2
        (cd "$cache/source" && apt-get "${options[@]}" -qq source --download-only ffmpeg >&2)
    fi
}

# Every file the .dsc names, with the SHA-256 it gives; apt checked them too, this keeps a cache that was
# tampered with or cut short from being built.
verify_source() {
    local dsc=$1 folder
    folder=$(dirname "$dsc")
    awk '/^Checksums-Sha256:/ { on = 1; next } /^[^ ]/ { on = 0 } on && NF == 3 { print $1 "  " $3 }' "$dsc" |
        (cd "$folder" && sha256sum --quiet -c -) >&2
}

fetch_source
dsc=$(ls "$cache"/source/ffmpeg_*.dsc | sort -V | tail -1)
verify_source "$dsc"
version=$(sed -n 's/^Version: //p' "$dsc")
line_hash=$(printf '%s\n' "$ffmpeg_arch" "${configure_options[@]}" | sha256sum | cut -c1-12)
prefix=$cache/ffmpeg-${version//[:~]/_}-$line_hash-$arch
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

# Two builds at once (two presets, two clones) wait for each other instead of building the same thing twice.
exec 9>"$cache/ffmpeg-$arch.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi
echo "Building FFmpeg $version for $arch Windows in $prefix (once per version and configure line)" >&2
work=$(mktemp -d "$cache/ffmpeg-build-$arch.XXXXXX")
trap 'rm -rf "$work"' EXIT
dpkg-source -x "$dsc" "$work/src" >&2
rm -rf "$prefix"
(
    cd "$work/src"
    ./configure --prefix="$prefix" --enable-cross-compile --target-os=mingw32 --arch="$ffmpeg_arch" \
        --cross-prefix="$cross" "${configure_options[@]}"
    make -j"${COURSEHOST_FFMPEG_JOBS:-$(nproc)}"
    make install
) >"$work/build.log" 2>&1 || {
    tail -40 "$work/build.log" >&2
    exit 1
}
# Only the system's DLLs and each other's may be needed beside them.
for dll in "$prefix"/bin/*.dll; do
    if "${cross}objdump" -p "$dll" | awk '/DLL Name:/ { print $3 }' | grep -Eiv '^(kernel32|msvcrt|bcrypt|user32|advapi32|ole32|shell32|ws2_32|(avcodec|avformat|avutil|swscale|swresample)-[0-9]+)\.dll$'; then
        echo "$dll needs a DLL that is not shipped (above)" >&2
        exit 1
    fi
done
# The libraries are LGPL: their licence and the exact source they were built from go with them.
mkdir -p "$prefix/share/licenses/ffmpeg"
cp "$work/src/COPYING.LGPLv2.1" "$prefix/share/licenses/ffmpeg/COPYING.LGPLv2.1.txt"
cat >"$prefix/share/licenses/ffmpeg/SOURCE.txt" <<EOF
FFmpeg's libraries (avcodec, avformat, avutil, swscale, swresample), shared, under the GNU Lesser General
Public License 2.1 (COPYING.LGPLv2.1.txt). Built unchanged from Debian's source package ffmpeg $version
(https://sources.debian.org/src/ffmpeg/$version/), configured with:
--enable-cross-compile --target-os=mingw32 --arch=$ffmpeg_arch --cross-prefix=$cross ${configure_options[*]}
EOF
touch "$prefix/.complete"
echo "$prefix"
