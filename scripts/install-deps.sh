#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  dpkg-dev file
  qt6-base-dev qt6-base-dev-tools libgl-dev
  # SVG export of a drawing.
  qt6-svg-dev
  # Qt's own dialog texts in Russian (the colour dialog, message box buttons).
  qt6-translations-l10n
  libjpeg62-turbo-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation2
  # The hardening steps: clang with libFuzzer and the sanitizer runtimes, and
  # llvm-symbolizer for the stacks of what a fuzz target finds.
  clang libclang-rt-14-dev llvm
)
if [ "${1:-}" = "--with-display-tools" ]; then
  packages+=(xvfb xauth x11-utils xdotool imagemagick)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update
"${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
