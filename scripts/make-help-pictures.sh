#!/usr/bin/env bash
# Draws the small pictures of the construction tools for the help page
# data/home/HELP/tools.html with ImageMagick. The PNG files are kept in the
# repository; run this only after changing a picture. The files carry no
# time stamp, so a second run writes the same bytes.
#
# Each picture is a piece of the drawing: the axis in red across the middle,
# the given elements in black and what the tool builds in blue.
set -euo pipefail
out=${1:-$(cd "$(dirname "$0")/.." && pwd)/data/home/HELP/img}
mkdir -p "$out"

width=260
height=160
axis=80
given=black
built='#0000FF'
link='#808080'

# Drawing primitives; each appends to $draw.
reset() { draw=(-stroke red -strokewidth 1 -draw "line 4,$axis $((width - 4)),$axis"
                -stroke none -fill red -draw "text 6,$((axis - 4)) 'X'" -draw "text $((width - 14)),$((axis + 14)) '0'"); }
line() { draw+=(-stroke "$5" -strokewidth 1.5 -fill none -draw "line $1,$2 $3,$4"); }
dashed() { draw+=(-stroke "$5" -strokewidth 1 -fill none -draw "stroke-dasharray 5 4 line $1,$2 $3,$4"); }
circle() { draw+=(-stroke "$4" -strokewidth 1.5 -fill none -draw "circle $1,$2 $(echo "$1 + $3" | bc),$2"); }
point() {
  draw+=(-stroke "$4" -strokewidth 1 -fill white -draw "circle $1,$2 $(echo "$1 + 3" | bc),$2")
  label "$(echo "$1 + 5" | bc)" "$(echo "$2 - 4" | bc)" "$3" "$4"
}
label() {
  local text=$3
  local quoted
  if [[ $text == *\"* ]]; then quoted="'$text'"; else quoted="\"$text\""; fi
  draw+=(-stroke none -fill "$4" -draw "text $1,$2 $quoted")
}
save() {
  convert -size ${width}x${height} xc:white -font DejaVu-Sans -pointsize 12 "${draw[@]}" \
    -stroke '#000080' -strokewidth 1 -fill none -draw "rectangle 0,0 $((width - 1)),$((height - 1))" \
    -define png:exclude-chunks=date,time "$out/$1.png"
}

reset  # point by coordinates
dashed 150 40 150 120 "$link"
line 250 80 150 80 "$link"
label 195 94 "X" "$link"
label 154 62 "Z" "$link"
label 154 104 "Y" "$link"
point 150 40 'A"' "$built"
point 150 120 "A'" "$built"
save point

reset  # line through two points
point 200 30 'A"' "$given"
point 80 60 'B"' "$given"
point 200 130 "A'" "$given"
point 80 100 "B'" "$given"
line 200 30 80 60 "$built"
line 200 130 80 100 "$built"
save line

reset  # circle
point 130 120 "O'" "$given"
circle 130 120 30 "$built"
label 160 100 "R1'" "$built"
line 130 120 160 120 "$link"
label 138 134 "r" "$link"
save circle

reset  # parallel
line 220 20 140 60 "$given"
point 220 20 'A"' "$given"
point 140 60 'B"' "$given"
line 120 20 60 50 "$built"
point 120 20 'C"' "$given"
point 60 50 'D"' "$built"
save parallel

reset  # perpendicular
line 220 60 120 20 "$given"
point 220 60 'A"' "$given"
point 120 20 'B"' "$given"
line 150 70 170 20 "$built"
point 150 70 'C"' "$given"
point 170 20 'D"' "$built"
save perpendicular

reset  # vertical link line
dashed 140 40 140 150 "$link"
line 220 100 60 140 "$given"
point 220 100 "A'" "$given"
point 60 140 "B'" "$given"
point 140 40 'K"' "$given"
point 140 120 "K'" "$built"
save vertical

reset  # horizontal line
dashed 240 50 20 50 "$link"
line 160 20 60 70 "$given"
point 160 20 'A"' "$given"
point 60 70 'B"' "$given"
point 220 50 'K"' "$given"
point 100 50 'N"' "$built"
save horizontal

reset  # crossing of two lines
line 220 20 80 70 "$given"
line 200 70 60 20 "$given"
point 220 20 'A"' "$given"
point 80 70 'B"' "$given"
point 200 70 'C"' "$given"
point 60 20 'D"' "$given"
point 140 48.6 'K"' "$built"
save crosslines

reset  # distance between points
point 210 100 "A'" "$given"
point 90 140 "B'" "$given"
dashed 210 100 90 140 "$built"
label 128 112 "63,20" "$built"
save distance

reset  # segment of a given length
line 220 60 60 20 "$link"
point 220 60 'A"' "$given"
point 60 20 'B"' "$given"
point 132.7 38.2 'C"' "$built"
label 175 62 "L" "$built"
save segment

reset  # line and circle
circle 130 120 30 "$given"
line 40 100 230 135 "$given"
point 40 100 "A'" "$given"
point 230 135 "B'" "$given"
point 159.9 122.1 "K'" "$built"
point 101.3 111.3 "M'" "$built"
save linecircle

reset  # two circles
circle 110 120 30 "$given"
circle 160 120 35 "$given"
point 131.75 99.34 "K'" "$built"
point 131.75 140.66 "M'" "$built"
save circles

reset  # line at an angle: 45 degrees from A"B", the new point towards the line
line 40 70 230 70 "$given"
point 40 70 'A"' "$given"
point 230 70 'B"' "$given"
point 150 25 'P"' "$given"
dashed 121.7 53.3 105 70 "$link"
line 150 25 121.7 53.3 "$built"
draw+=(-stroke "$built" -strokewidth 1 -fill white -draw "circle 121.7,53.3 124.7,53.3")
label 100 50 'Q"' "$built"
draw+=(-stroke "$built" -strokewidth 1 -fill none -draw "arc 85,50 125,90 315,360")
label 128 66 "α" "$built"
save angleline

reset  # angle between two lines
line 220 70 60 30 "$given"
line 200 20 80 75 "$given"
point 220 70 'A"' "$given"
point 60 30 'B"' "$given"
point 200 20 'C"' "$given"
point 80 75 'D"' "$given"
label 150 44 "α" "$built"
label 8 150 "Угол между A\"B\" и C\"D\" = 38,70" "$built"
save angle
