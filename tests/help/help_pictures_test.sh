#!/usr/bin/env bash
# The help pictures are rebuilt byte for byte: two runs of the picture script write the same files, with no
# time stamp in them, and those are the files the repository keeps.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
command -v convert >/dev/null && command -v bc >/dev/null || { echo "no ImageMagick or bc: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash "$source_dir/scripts/make-help-pictures.sh" "$work/first"
bash "$source_dir/scripts/make-help-pictures.sh" "$work/second"
status=0
count=0
for picture in "$work"/first/*.png; do
  name=$(basename "$picture")
  count=$((count + 1))
  cmp -s "$picture" "$work/second/$name" || { echo "$name: a second run wrote other bytes"; status=1; }
  if grep -q -a -e tIME -e 'date:' "$picture"; then echo "$name: holds a time stamp"; status=1; fi
  cmp -s "$picture" "$source_dir/data/home/HELP/img/$name" ||
    { echo "$name: the repository keeps other bytes than the script writes"; status=1; }
done
[ "$count" -eq 14 ] || { echo "the script wrote $count pictures, not 14"; status=1; }
echo "$count help pictures checked"
exit $status
