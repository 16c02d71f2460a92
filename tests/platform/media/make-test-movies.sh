#!/usr/bin/env bash
# Makes the movies and sounds the media engine's tests play, with ffmpeg, into the folder given (made afresh):
# one movie per codec of the era's course discs, each 1 s at 10 frames a second of a four-colour test pattern
# (red top left, blue top and bottom right, green bottom left), with and without sound, at odd sizes; a
# sound; and hostile files (cut short, empty, a folder, garbage, a huge frame size, damaged halfway).
set -euo pipefail
out=$1
rm -rf "$out"
mkdir -p "$out"
cd "$out"

pattern() {
    echo "color=c=red:s=$1:r=10:d=1,format=rgb24,drawbox=x=iw/2:y=0:w=iw/2:h=ih:color=blue:t=fill,drawbox=x=0:y=ih/2:w=iw/2:h=ih/2:color=lime:t=fill"
}
# movie NAME SIZE SOUND(none|codec) VIDEO-OPTIONS...
movie() {
    local name=$1 size=$2 sound=$3
    shift 3
    local audio=(-an)
    [ "$sound" = none ] || audio=(-f lavfi -i "sine=frequency=440:sample_rate=22050:duration=1" -c:a "$sound")
    ffmpeg -loglevel error -y -f lavfi -i "$(pattern "$size")" "${audio[@]:0:4}" "$@" "${audio[@]:4}" \
        -t 1 "$name"
}
movie cinepak.mov 320x240 none -c:v cinepak
movie cinepak-odd.mov 324x236 pcm_s16le -c:v cinepak
movie svq1.mov 320x240 adpcm_ima_qt -c:v svq1
movie svq1-odd.mov 321x239 none -c:v svq1
movie rpza.mov 320x240 pcm_s16be -c:v rpza
movie smc.mov 320x240 none -c:v smc -pix_fmt pal8
movie smc-odd.mov 321x239 pcm_u8 -c:v smc -pix_fmt pal8
movie qtrle.mov 320x240 pcm_s16le -c:v qtrle
movie qtrle-555.mov 161x121 none -c:v qtrle -pix_fmt rgb555be
movie mjpeg.mov 321x239 pcm_s16le -c:v mjpeg -q:v 3 -pix_fmt yuvj420p
movie msvideo1.avi 320x240 pcm_u8 -c:v msvideo1
movie msvideo1-small.avi 164x124 none -c:v msvideo1
movie h264.mov 320x240 none -c:v libx264 -pix_fmt yuv420p
movie mpeg4.avi 320x240 adpcm_ms -c:v mpeg4 -q:v 3
movie mpeg4-odd.mov 321x239 pcm_mulaw -c:v mpeg4 -q:v 3

ffmpeg -loglevel error -y -f lavfi -i "sine=frequency=440:sample_rate=22050:duration=1" -c:a pcm_s16le sound.wav
ffmpeg -loglevel error -y -f lavfi -i "sine=frequency=660:sample_rate=44100:duration=0.5" -c:a adpcm_ms short.wav

# Hostile files.
: >empty.mov
mkdir folder.mov
head -c 20000 /dev/urandom >garbage.mov
ffmpeg -loglevel error -y -f lavfi -i "$(pattern 320x240)" -c:v mjpeg -movflags +faststart whole.mov
ffmpeg -loglevel error -y -f lavfi -i "$(pattern 320x240)" -c:v qtrle -movflags +faststart small.mov
head -c $(($(stat -c %s whole.mov) / 2)) whole.mov >truncated.mov
python3 - <<'EOF'
import os, random
data = bytearray(open("whole.mov", "rb").read())
# Damaged halfway: the second half of the pictures overwritten with noise (the header is at the front).
random.seed(23)
for i in range(len(data) // 2, len(data)):
    data[i] = random.randrange(256)
open("damaged.mov", "wb").write(data)
# A frame size of 60000 x 60000 in the picture's sample description (a codec that takes it from there).
data = bytearray(open("small.mov", "rb").read())
entry = data.index(b"stsd") + 4 + 8
data[entry + 32:entry + 36] = (60000).to_bytes(2, "big") * 2
tkhd = data.index(b"tkhd")
data[tkhd + 4 + 76:tkhd + 4 + 84] = (60000 << 16).to_bytes(4, "big") * 2
open("huge.mov", "wb").write(data)
EOF
rm whole.mov small.mov
