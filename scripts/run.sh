#!/usr/bin/env bash
# Installs what is needed, builds the program, lays out the demo home folder
# (help pages, the demo task store and settings) in build/home and starts Epure there.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DEPURE_BUILD_TESTS=OFF -DEPURE_BUILD_BENCHMARKS=OFF </dev/null
cmake --build build </dev/null

home="$repo/build/home"
scripts/make-demo-home.sh "$home"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: start Epure from a desktop session (DISPLAY is not set)." >&2
  exit 1
fi
EPURE_HOME="$home" exec build/epure "$@"
