#!/usr/bin/env bash
# Builds the demo's served folder: make-demo.sh OUT BASE [TLSHOST]
#   OUT      folder to fill (created when missing)
#   BASE     address of the content service, e.g. http://127.0.0.1:8790/
#   TLSHOST  host:port of its TLS listener, named by the title pages as their
#            site (season and dubbing pages are https), e.g. 127.0.0.1:8791
# Copies site/, writes BASE and TLSHOST into the *.in files, draws one poster per card and
# makes a ten-second video (WebM, MP4) with ffmpeg, and the film that plays
# it seven times (HLS, MP4, WebM). Posters and video already present are kept.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: make-demo.sh OUT BASE [TLSHOST]" >&2
  exit 2
fi
out="$1"
base="$2"
tlshost="${3:-127.0.0.1:443}"
if ! [[ "$tlshost" =~ ^[A-Za-z0-9.-]+:[0-9]+$ ]]; then
  echo "make-demo: not a host:port: $tlshost" >&2
  exit 2
fi
case "$base" in */) ;; *) base="$base/" ;; esac
# The address is written into JSON and HTML: accept a plain web root only.
if ! [[ "$base" =~ ^https?://[A-Za-z0-9.:-]+/$ ]]; then
  echo "make-demo: not a plain http(s) root: $base" >&2
  exit 2
fi

mkdir -p "$out"
cp -R "$here/site/." "$out/"
mkdir -p "$out/browser"
cp -R "$here/browser/." "$out/browser/"
while IFS= read -r -d '' template; do
  sed -e "s|@BASE@|$base|g" -e "s|@TLSHOST@|$tlshost|g" "$template" > "${template%.in}"
  rm -f "$template"
done < <(find "$out" -name '*.in' -print0)

if ! command -v ffmpeg >/dev/null 2>&1; then
  echo "make-demo: ffmpeg not found; the demo runs without posters and video" >&2
  exit 0
fi

font=""
for candidate in /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf \
                 /usr/share/fonts/TTF/DejaVuSans-Bold.ttf; do
  if [ -f "$candidate" ]; then font="$candidate"; break; fi
done

mkdir -p "$out/posters"
textfile="$(mktemp)"
trap 'rm -f "$textfile"' EXIT
made=0
while IFS=$'\t' read -r slug title colour; do
  case "$slug" in ''|'#'*) continue ;; esac
  target="$out/posters/$slug.jpg"
  [ -s "$target" ] && continue
  filters="drawbox=x=0:y=280:w=iw:h=170:color=black@0.35:t=fill"
  if [ -n "$font" ]; then
    printf '%s' "$title" | fold -s -w 14 | sed 's/ *$//' > "$textfile"
    filters="$filters,drawtext=fontfile=$font:textfile=$textfile:fontcolor=white:fontsize=28:line_spacing=8:x=(w-text_w)/2:y=300"
    filters="$filters,drawtext=fontfile=$font:text='PELIMORA DEMO':fontcolor=white@0.55:fontsize=13:x=(w-text_w)/2:y=24"
  fi
  ffmpeg -nostdin -loglevel error -y -f lavfi -i "color=c=0x${colour#\#}:s=300x450" \
         -vf "$filters" -frames:v 1 -q:v 3 "$target"
  made=$((made + 1))
done < "$here/posters.tsv"

media="$out/media"
mkdir -p "$media/hls"
if [ ! -s "$media/demo.mp4" ]; then
  ffmpeg -nostdin -loglevel error -y \
         -f lavfi -i "testsrc2=s=640x360:r=25:d=10" -f lavfi -i "sine=f=440:d=10" \
         -c:v libx264 -preset veryfast -g 50 -pix_fmt yuv420p -c:a aac -b:a 96k -shortest \
         -movflags +faststart "$media/demo.mp4"
fi
if [ ! -s "$media/demo.webm" ]; then
  ffmpeg -nostdin -loglevel error -y \
         -f lavfi -i "testsrc2=s=640x360:r=25:d=10" -f lavfi -i "sine=f=440:d=10" \
         -c:v libvpx-vp9 -deadline realtime -cpu-used 8 -b:v 600k -c:a libopus -shortest "$media/demo.webm"
fi
# The film runs a little over a minute, the clip played again without
# encoding it anew: the native player offers a page's subtitle tracks only
# for a stream longer than 60 s whose tracks fit its length (the stream
# page's run to 59 s). Every definition of a title is this same film (HLS,
# MP4, WebM), so a change of resolution keeps the place. Files made for
# another count are made again.
film_plays=7
if [ "$(cat "$media/film-plays" 2>/dev/null)" != "$film_plays" ]; then
  rm -f "$media"/hls/* "$media/film.mp4" "$media/film.webm" "$media/hls-plays"
fi
if [ ! -s "$media/hls/index.m3u8" ]; then
  ffmpeg -nostdin -loglevel error -y -stream_loop $((film_plays - 1)) -i "$media/demo.mp4" -c copy -f hls \
         -hls_time 2 -hls_playlist_type vod -hls_segment_filename "$media/hls/seg%03d.ts" "$media/hls/index.m3u8"
fi
if [ ! -s "$media/film.mp4" ]; then
  ffmpeg -nostdin -loglevel error -y -stream_loop $((film_plays - 1)) -i "$media/demo.mp4" -c copy \
         -movflags +faststart "$media/film.mp4"
fi
if [ ! -s "$media/film.webm" ]; then
  ffmpeg -nostdin -loglevel error -y -stream_loop $((film_plays - 1)) -i "$media/demo.webm" -c copy "$media/film.webm"
fi
echo "$film_plays" > "$media/film-plays"
echo "make-demo: $out ready ($made posters drawn)"
