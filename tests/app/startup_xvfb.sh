#!/usr/bin/env bash
# The real program under a virtual X display: it starts, greets twice, shows
# its window, and closes through its exit button (reached with the keyboard,
# along the designed focus order) without an error.
# Usage: startup_xvfb.sh PROGRAM
# Each window is known by its role (xvfb_program.sh). Every wait is bounded.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${PLANDRIX_INSIDE_XVFB:-}" ]; then
  export PLANDRIX_INSIDE_XVFB=1
  exec "$here/with_xvfb.sh" "$0" "$@"
fi
. "$here/xvfb_program.sh"

main=$(get_past_greetings) || exit 1
xdotool windowfocus --sync "$main" 2>/dev/null || true
# txtBottom holds the caret; four tabs reach the exit button Command3.
xdotool key --clearmodifiers Tab Tab Tab Tab space

# The closing zoom, the beep, then the end: 60 s at most.
for _ in $(seq 600); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the exit button did not close the program"
status=0
wait "$pid" || status=$?
pid=
if [ "$status" -ne 0 ] || grep -qiE 'error|critical|fatal' "$log"; then
  fail "the program ended with status $status"
fi
echo "started, greeted twice, closed"
