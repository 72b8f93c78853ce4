#!/usr/bin/env bash
# The help pictures are rebuilt byte for byte: two runs of `epure-tasks help-pictures` write the same files,
# with no time stamp in them, and those are the files the repository keeps; a run over files that hold those
# bytes already leaves them untouched.
#
# usage: help_pictures_test.sh PATH/TO/epure-tasks
set -euo pipefail
tasks_tool=${1:?usage: help_pictures_test.sh PATH/TO/epure-tasks}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$tasks_tool" help-pictures "$work/first" >/dev/null
"$tasks_tool" help-pictures "$work/second" >/dev/null
status=0
count=0
for picture in "$work"/first/*.png; do
  name=$(basename "$picture")
  count=$((count + 1))
  cmp -s "$picture" "$work/second/$name" || { echo "$name: a second run wrote other bytes"; status=1; }
  if grep -q -a -e tIME -e 'date:' "$picture"; then echo "$name: holds a time stamp"; status=1; fi
  cmp -s "$picture" "$source_dir/data/home/HELP/img/$name" ||
    { echo "$name: the repository keeps other bytes than epure-tasks help-pictures writes"; status=1; }
done
touch -d '2001-01-01' "$work"/first/*.png
"$tasks_tool" help-pictures "$work/first" >/dev/null
touched=$(find "$work/first" -name '*.png' -newermt '2001-01-02')
[ -z "$touched" ] || { echo "a run over the same pictures rewrote: $touched"; status=1; }
[ "$count" -gt 0 ] || { echo "epure-tasks help-pictures wrote no picture"; status=1; }
echo "$count help pictures checked"
exit $status
