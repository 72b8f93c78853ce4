#!/usr/bin/env bash
# The first screen's resident memory and start-up time, side by side with the
# floor: a bare Qt program with the same two surfaces, and the same with the
# registration window's widgets. Runs under its own Xvfb, the programs one
# after another, ROUNDS times, and prints each run and the medians.
#
# usage: bench/memory/first_screen_memory.sh BUILD_DIR [ROUNDS]
#   BUILD_DIR holds epure, epure-tasks and bench/first_screen_floor.
# Needs Xvfb and xdotool.
set -euo pipefail
build=$(cd "${1:?usage: first_screen_memory.sh BUILD_DIR [ROUNDS]}" && pwd)
rounds=${2:-5}
repo=$(cd "$(dirname "$0")/../.." && pwd)
settle=6  # seconds from start to reading the memory: the start window opens after half a second

work=$(mktemp -d)
display=:$((200 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
"$repo/scripts/make-demo-home.sh" "$work/home" "$build/epure-tasks" >/dev/null

# Prints "RSS_KB SECONDS_TO_WINDOW" for one run of a program whose second
# window's title contains TITLE.
measure() {
  local title=$1 start pid shown
  shift
  start=$(date +%s.%N)
  DISPLAY=$display "$@" >/dev/null 2>&1 &
  pid=$!
  DISPLAY=$display timeout 20 xdotool search --sync --onlyvisible --name "$title" >/dev/null 2>&1 || true
  shown=$(date +%s.%N)
  sleep "$settle"
  echo "$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status") $(echo "$shown - $start" | bc)"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: >"$work/floor" && : >"$work/widgets" && : >"$work/epure"
printf '%-6s %-22s %-22s %-22s\n' round "bare floor (KB, s)" "widget floor (KB, s)" "epure (KB, s)"
for round in $(seq "$rounds"); do
  floor=$(measure first_screen_floor "$build/bench/first_screen_floor")
  widgets=$(measure first_screen_floor "$build/bench/first_screen_floor" widgets)
  epure=$(EPURE_HOME=$work/home measure "регистрация" "$build/epure")
  echo "$floor" >>"$work/floor"; echo "$widgets" >>"$work/widgets"; echo "$epure" >>"$work/epure"
  printf '%-6s %-22s %-22s %-22s\n' "$round" "$floor" "$widgets" "$epure"
done
for kind in floor widgets epure; do
  rss=$(cut -d' ' -f1 "$work/$kind" | median)
  start=$(cut -d' ' -f2 "$work/$kind" | median)
  echo "$kind: median RSS $rss KB, median start-up $start s"
  eval "${kind}_rss=$rss"
done
echo "epure / bare floor: $(echo "scale=3; $epure_rss / $floor_rss" | bc)"
echo "epure / widget floor: $(echo "scale=3; $epure_rss / $widgets_rss" | bc)"
