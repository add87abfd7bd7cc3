#!/usr/bin/env bash
# The real program under a virtual X display: F1, F2 and F3 reach the
# greeting, the steps and the values table from the program's other windows
# as well as from the main one, pressed as a user presses them (to the
# focused window, through the window system).
# Usage: functionkeys_xvfb.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${PLANDRIX_INSIDE_XVFB:-}" ]; then
  export PLANDRIX_INSIDE_XVFB=1
  exec "$here/with_xvfb.sh" "$0" "$@"
fi
. "$here/xvfb_program.sh"

# Presses key $2 in window $1 and waits for a window with role $3 (other
# than $4); prints its id.
press_for() {
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool key --clearmodifiers "$2"
  await_window "$3" "${4:-}" || fail "$2 from $(xprop -id "$1" WM_WINDOW_ROLE) opened no $3"
}

main=$(get_past_greetings) || exit 1
steps=$(press_for "$main" F2 plandrix-steps) || exit 1
values=$(press_for "$steps" F3 plandrix-values) || exit 1
for from in "$steps" "$values"; do
  greeting=$(press_for "$from" F1 plandrix-message) || exit 1
  xdotool windowfocus --sync "$greeting" 2>/dev/null || true
  xdotool key --clearmodifiers Return
  await_gone "$greeting" || fail "the greeting did not close on Return"
done
echo "F1, F2 and F3 reached from the main, steps and values windows"
