#!/usr/bin/env bash
# Takes the window's pictures in its languages and notations, each on a
# virtual display of its own (1024 x 768 mostly), into
# data/screenshots/i18n-*.png.
# Each picture is the driver's commands in the real window, so that it can
# be taken again whenever the window changes.
# Usage: scripts/screenshots.sh [BUILD_DIR]   (build by default; it builds
# the picture taker there first)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
cmake --build "$build" --target plandrix-screenshots >/dev/null
shots=$root/data/screenshots
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# shot NAME SIZE [--steps]: the commands on standard input, then the
# picture of a SIZE (as 1024x768) display.
shot() {
  local name=$1 size=$2
  shift 2
  cat >"$dir/$name.script"
  PLANDRIX_XVFB_SCREEN=${size}x24 QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 \
    "$root/tests/app/with_xvfb.sh" "$build/tests/app/plandrix-screenshots" \
    "$dir/$name.script" "$shots/i18n-$name-$size.png" "$@"
  echo "data/screenshots/i18n-$name-$size.png"
}

# English, in its international notation, with the cubic (x − 3)³ plotted.
shot english 1024x768 <<'SCRIPT'
menu mnuLanguage 1
menu mnuFunc 1
type Text8 1
type Text9 1
type Text10 -3
type Text13 3
type Text11 0
type Text12 0
click Command4
SCRIPT

# French in the Maghreb's notation: |2x − 3| = 5 solved, and its steps.
shot french-maghreb-steps 1024x768 --steps <<'SCRIPT'
menu mnuLanguage 2
type Text1 1
type Text2 2
type Text3 -3
type Text4 0
type Text5 5
click Command1
SCRIPT

# Arabic words with the Maghreb's left-to-right formulas and decimal comma.
shot arabic-maghreb 1024x768 <<'SCRIPT'
menu mnuLanguage 0
menu mnuNotation 2
SCRIPT

# French on the smallest display, with a number converted: the longest
# captions and button texts at their smallest.
shot french 800x600 <<'SCRIPT'
menu mnuLanguage 2
type txtTop 0,75
click cmdDecimal
SCRIPT

# English on a large display, the cubic plotted.
shot english 1920x1080 <<'SCRIPT'
menu mnuLanguage 1
menu mnuFunc 1
type Text8 1
type Text9 1
type Text10 -3
type Text13 3
type Text11 0
type Text12 0
click Command4
SCRIPT
