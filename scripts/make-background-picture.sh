#!/usr/bin/env bash
# Draws the background picture data/home/img.jpg (ImageMagick): a navy to
# cream gradient with the faint lines of an epure.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
out="$repo/data/home/img.jpg"

grid=()
for x in $(seq 0 64 1280); do grid+=(-draw "line $x,0 $x,1024"); done
for y in $(seq 0 64 1024); do grid+=(-draw "line 0,$y 1280,$y"); done

convert -size 1280x1024 gradient:'#10205a'-'#3a5a9a' \
  -stroke '#ffffff18' -strokewidth 1 "${grid[@]}" \
  -stroke '#ff6060a0' -strokewidth 3 -draw "line 0,512 1280,512" \
  -stroke '#fffbf090' -strokewidth 2 \
  -draw "line 240,200 900,430" -draw "line 300,820 980,640" \
  -draw "fill none circle 760,300 760,420" -draw "fill none ellipse 760,720 120,60 0,360" \
  -stroke '#fffbf060' -strokewidth 1 -draw "stroke-dasharray 12 8 line 760,150 760,900" \
  -draw "stroke-dasharray 12 8 line 900,150 900,900" \
  -quality 85 "$out"
echo "$out"
