#!/usr/bin/env bash
# An installed Epure works from any prefix: its files land where a desktop
# looks for them, and its first start makes the user's home folder (help
# pages, background picture, demo task store, USER_RESULT folders) from the
# installed data folder, never in the program's bin folder.
#
# usage: install_test.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: install_test.sh BUILD_DIR}
tmp=$(mktemp -d)
program_pid=
cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
expect_file() { [ -f "$1" ] || fail "missing file $1"; }
expect_dir() { [ -d "$1" ] || fail "missing folder $1"; }

prefix="$tmp/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/epure bin/epure-tasks share/epure/img.jpg share/epure/HELP/index.html \
            share/epure/tasks/section1/A1.task share/applications/epure.desktop \
            share/icons/hicolor/scalable/apps/epure.svg share/man/man1/epure-tasks.1.gz; do
  expect_file "$prefix/$file"
done
[ -x "$prefix/bin/epure" ] && [ -x "$prefix/bin/epure-tasks" ] || fail "the programs are not executable"
grep -qx 'Exec=epure' "$prefix/share/applications/epure.desktop" || fail "the desktop entry does not start epure"
grep -qx 'Icon=epure' "$prefix/share/applications/epure.desktop" || fail "the desktop entry names no icon"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/epure.desktop"
fi
# Whole texts first: grep -q ending a pipe early would fail it under pipefail.
man_page=$(gzip -dc "$prefix/share/man/man1/epure-tasks.1.gz")
grep -q '^\.TH EPURE-TASKS 1' <<<"$man_page" || fail "the man page is not one"
help_text=$("$prefix/bin/epure-tasks" --help)
grep -q 'epure-tasks report' <<<"$help_text" || fail "the installed epure-tasks has no report"

# Starts the installed program offscreen with the environment given, waits
# until it has made the home folder HOME_DIR, then ends it.
start_until_home_is_made() {
  local home_dir=$1
  shift
  env -u EPURE_HOME "$@" QT_QPA_PLATFORM=offscreen "$prefix/bin/epure" >"$tmp/program.log" 2>&1 &
  program_pid=$!
  for _ in $(seq 1 300); do
    [ -f "$home_dir/USER_RESULT/velkar.ini" ] && break
    kill -0 "$program_pid" 2>/dev/null || { cat "$tmp/program.log" >&2; fail "the program ended on its own"; }
    sleep 0.1
  done
  sleep 0.5  # the program goes on to its start window
  kill -0 "$program_pid" 2>/dev/null || { cat "$tmp/program.log" >&2; fail "the program ended after the first start"; }
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null || true
  program_pid=
  [ -f "$home_dir/USER_RESULT/velkar.ini" ] || { cat "$tmp/program.log" >&2; fail "no home folder made in $home_dir"; }
}

check_home() {
  local home_dir=$1
  expect_file "$home_dir/HELP/index.html"
  expect_file "$home_dir/HELP/HINT/hint1.html"
  cmp -s "$prefix/share/epure/img.jpg" "$home_dir/img.jpg" || fail "the background picture is not copied"
  for folder in USER_RESULT USER_RESULT/UNDO USER_RESULT/ARCHIVE USER_RESULT/IMAGES; do
    expect_dir "$home_dir/$folder"
  done
  # The demo lesson has variants: every workstation finds a whole store in its variant folder.
  for variant in 1 10; do
    expect_file "$home_dir/TASKS/variant-$variant/ANSWER_files/answer.dat"
    expect_file "$home_dir/TASKS/variant-$variant/DRAW_files/Razdel_1/A1.vlk"
    expect_file "$home_dir/TASKS/variant-$variant/STORY_files/Razdel_1/A1.txt"
  done
  "$prefix/bin/epure-tasks" check "$home_dir/TASKS" >/dev/null || fail "the demo store built at the first start has problems"
  # The settings file keeps Windows line ends.
  tr -d '\r' <"$home_dir/USER_RESULT/velkar.ini" | grep -q "^BasePath=\"\\?$home_dir/TASKS\"\\?\$" ||
    { cat "$home_dir/USER_RESULT/velkar.ini" >&2; fail "the settings do not point at the demo store"; }
  grep -q '^Kol=[1-9]' "$home_dir/USER_RESULT/velkar.ini" || fail "the number of hint pages is not set"
}

# A fresh XDG data folder.
start_until_home_is_made "$tmp/xdg/epure" HOME="$tmp/user" XDG_DATA_HOME="$tmp/xdg"
check_home "$tmp/xdg/epure"
[ ! -e "$prefix/bin/USER_RESULT" ] || fail "the home folder was made in the bin folder"

# The second start keeps what the first one made.
sed -i 's/^Computer=1\(\r\?\)$/Computer=17\1/' "$tmp/xdg/epure/USER_RESULT/velkar.ini"
touch "$tmp/xdg/epure/TASKS/teacher-was-here"
start_until_home_is_made "$tmp/xdg/epure" HOME="$tmp/user" XDG_DATA_HOME="$tmp/xdg"
expect_file "$tmp/xdg/epure/TASKS/teacher-was-here"
tr -d '\r' <"$tmp/xdg/epure/USER_RESULT/velkar.ini" | grep -q '^Computer=17$' || fail "the second start changed the settings"

# Without XDG_DATA_HOME the home is ~/.local/share/epure.
start_until_home_is_made "$tmp/user/.local/share/epure" -u XDG_DATA_HOME HOME="$tmp/user"
check_home "$tmp/user/.local/share/epure"
[ ! -e "$prefix/bin/USER_RESULT" ] || fail "the home folder was made in the bin folder"
echo "install test passed"
