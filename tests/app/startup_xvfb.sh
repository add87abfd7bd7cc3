#!/usr/bin/env bash
# The real program under a virtual X display: it starts, greets twice, shows
# its window, and closes through its exit button (reached with the keyboard,
# along the designed focus order) without an error.
# Usage: startup_xvfb.sh PROGRAM
set -euo pipefail
program=$1

if [ -z "${PLANDRIX_INSIDE_XVFB:-}" ]; then
  export PLANDRIX_INSIDE_XVFB=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

log=$(mktemp)
trap 'rm -f "$log"; kill "$pid" 2>/dev/null || true' EXIT
QT_QPA_PLATFORM=xcb "$program" 2>"$log" &
pid=$!

# The visible windows of the program, as "id width" lines.
windows() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    echo "$id $(xdotool getwindowgeometry "$id" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')"
  done
}

# Waits for a small window (a message box, not the full-screen zoom or the
# main window) and dismisses it with Enter.
dismiss_greeting() {
  local tries id width
  for tries in $(seq 200); do
    while read -r id width; do
      if [ -n "$id" ] && [ "${width:-0}" -lt 900 ]; then
        xdotool windowfocus --sync "$id" 2>/dev/null || true
        xdotool key --clearmodifiers Return
        # Gone, or the next greeting has replaced it.
        for _ in $(seq 50); do
          xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -qx "$id" || return 0
          sleep 0.1
        done
        echo "greeting $1 did not close" >&2
        return 1
      fi
    done < <(windows)
    kill -0 "$pid" 2>/dev/null || { echo "program ended before greeting $1" >&2; return 1; }
    sleep 0.1
  done
  echo "greeting $1 never appeared" >&2
  return 1
}

dismiss_greeting 1
dismiss_greeting 2

main=$(xdotool search --sync --onlyvisible --name 'Zelvanu' | head -n 1)
[ -n "$main" ] || { echo "the main window did not appear" >&2; exit 1; }
xdotool windowfocus --sync "$main" 2>/dev/null || true
sleep 0.5
# txtBottom holds the caret; four tabs reach the exit button Command3.
xdotool key --clearmodifiers Tab Tab Tab Tab space

for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "the exit button did not close the program" >&2
  exit 1
fi
status=0
wait "$pid" || status=$?
trap - EXIT
if [ "$status" -ne 0 ] || grep -qiE 'error|critical|fatal' "$log"; then
  echo "the program ended with status $status:" >&2
  cat "$log" >&2
  rm -f "$log"
  exit 1
fi
rm -f "$log"
echo "started, greeted twice, closed"
