#!/usr/bin/env bash
# Lays out a demo home folder: the help pages (and img.jpg when present) from
# data/home, the USER_RESULT folders, the demo task store built from
# data/tasks into HOME/TASKS and, on first use, a settings file that sends a
# new user straight to registration. Results and settings already in the
# folder are kept; only a BasePath naming a folder that no longer exists is
# pointed at HOME/TASKS again, and missing demo keys are added.
#
# usage: make-demo-home.sh HOME [PATH/TO/epure-tasks]
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
home=${1:?usage: make-demo-home.sh HOME [PATH/TO/epure-tasks]}
tasks_tool=${2:-}

if [ -z "$tasks_tool" ]; then
  for candidate in "$repo/build/epure-tasks" "$repo"/build*/epure-tasks; do
    if [ -x "$candidate" ]; then
      tasks_tool=$candidate
      break
    fi
  done
fi
if [ -z "$tasks_tool" ] || [ ! -x "$tasks_tool" ]; then
  echo "make-demo-home.sh: epure-tasks not found; build it (cmake --build build --target epure-tasks)" \
       "or pass its path as the second argument" >&2
  exit 1
fi

mkdir -p "$home"
home=$(cd "$home" && pwd)
mkdir -p "$home/USER_RESULT/UNDO" "$home/USER_RESULT/ARCHIVE" "$home/USER_RESULT/IMAGES"
cp -r "$repo/data/home/." "$home/"

store="$home/TASKS"
"$tasks_tool" build "$repo/data/tasks" "$store" >/dev/null
if ! report=$("$tasks_tool" check "$store"); then
  echo "make-demo-home.sh: the demo task store has problems:" >&2
  echo "$report" >&2
fi

shopt -s nullglob
hint_pages=("$home"/HELP/HINT/hint[0-9]*.html)
hint_count=${#hint_pages[@]}

# set_key FILE SECTION KEY VALUE MODE: MODE "always" replaces the key's value,
# "absent" writes it only when the key is missing. Other lines stay as they are.
set_key() {
  local file=$1 section=$2 key=$3 value=$4 mode=$5 updated
  updated=$(mktemp "$file.XXXXXX")
  awk -v section="[$section]" -v key="$key" -v value="$value" -v mode="$mode" '
    function finish_section() {
      if (inside && !done) { print key "=" value; done = 1 }
    }
    /^[ \t]*\[/ {
      finish_section()
      inside = ($0 == section)
      print
      next
    }
    inside && index($0, key "=") == 1 {
      if (mode == "always") print key "=" value; else print
      done = 1
      next
    }
    { print }
    END {
      finish_section()
      if (!done) { print ""; print section; print key "=" value }
    }
  ' "$file" >"$updated"
  mv "$updated" "$file"
}

# The stored BasePath without the quotes a settings writer may put around it.
read_base_path() {
  awk '/^[ \t]*\[/ { inside = ($0 == "[System]"); next }
       inside && index($0, "BasePath=") == 1 { print substr($0, 10); exit }' "$1" |
    sed -e 's/^"\(.*\)"$/\1/'
}

settings="$home/USER_RESULT/velkar.ini"
# Quoted, so that a comma in the path does not turn the value into a list.
quoted_store="\"$store\""
if [ ! -f "$settings" ]; then
  cat >"$settings" <<EOF
[System]
BasePath=$quoted_store

[Hint]
Kol=$hint_count

[Work]
Computer=1
Time=45
EOF
else
  stored=$(read_base_path "$settings")
  if [ -z "$stored" ] || [ ! -d "$stored" ]; then
    set_key "$settings" System BasePath "$quoted_store" always
  fi
  set_key "$settings" Hint Kol "$hint_count" absent
  set_key "$settings" Work Computer 1 absent
  set_key "$settings" Work Time 45 absent
fi
