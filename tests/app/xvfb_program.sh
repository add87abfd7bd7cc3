# What the window tests on a virtual X display share, sourced after
# "program" is set: starts it (its id in $pid, its messages in $log) and
# finds its windows by their role (WM_WINDOW_ROLE), which the program sets:
# plandrix-message for a message box, plandrix-zoom for the opening and
# closing rectangles, plandrix-main for the window itself, plandrix-steps,
# plandrix-values and plandrix-help for its other windows. Every wait is
# bounded.
for tool in Xvfb xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/setup.sh lists it)" >&2; exit 1; }
done

log=$(mktemp)
pid=
trap 'rm -f "$log"; [ -z "$pid" ] || kill "$pid" 2>/dev/null || true' EXIT
QT_QPA_PLATFORM=xcb "$program" 2>"$log" &
pid=$!

fail() {
  echo "$*" >&2
  if [ -s "$log" ]; then
    echo "the program's messages:" >&2
    cat "$log" >&2
  fi
  exit 1
}

# The program's visible windows with this role, one id a line.
with_role() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    if xprop -id "$id" WM_WINDOW_ROLE 2>/dev/null | grep -qx "WM_WINDOW_ROLE(STRING) = \"$1\""; then
      echo "$id"
    fi
  done
}

# Waits up to 60 s for a visible window with role $1 other than $2 and
# prints its id.
await_window() {
  local id
  for _ in $(seq 600); do
    for id in $(with_role "$1"); do
      if [ "$id" != "${2:-}" ]; then
        echo "$id"
        return 0
      fi
    done
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Waits up to 60 s until window $1 is no longer visible.
await_gone() {
  for _ in $(seq 600); do
    xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -qx "$1" || return 0
    sleep 0.1
  done
  return 1
}

# Dismisses the two greetings with Return and prints the main window's id.
get_past_greetings() {
  local greeting= n
  for n in 1 2; do
    greeting=$(await_window plandrix-message "$greeting") || fail "greeting $n never appeared"
    xdotool windowfocus --sync "$greeting" 2>/dev/null || true
    xdotool key --clearmodifiers Return
    await_gone "$greeting" || fail "greeting $n did not close on Return"
  done
  await_window plandrix-main || fail "the main window did not appear"
}
