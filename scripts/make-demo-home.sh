#!/usr/bin/env bash
# Lays out a demo home folder: the help pages and picture from data/home, the
# USER_RESULT folders and, on first use, a settings file. Existing results and
# settings in the folder are kept.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
home=${1:?usage: make-demo-home.sh HOME}

mkdir -p "$home/USER_RESULT/UNDO" "$home/USER_RESULT/ARCHIVE" "$home/USER_RESULT/IMAGES"
cp -r "$repo/data/home/." "$home/"
