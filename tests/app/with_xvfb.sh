#!/usr/bin/env bash
# Runs COMMAND on a virtual X display of its own and returns its status.
# Usage: with_xvfb.sh COMMAND [ARGS...]
# The server picks a free display number itself (-displayfd), so that tests
# running side by side, or another user's, never race for one.
set -euo pipefail

dir=$(mktemp -d)
xvfb=
cleanup() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 "${PLANDRIX_XVFB_SCREEN:-1024x768x24}" -nolisten tcp \
  3>"$dir/display" 2>"$dir/log" &
xvfb=$!
# The number is written once the server accepts clients; 30 s at most.
for _ in $(seq 300); do
  [ -s "$dir/display" ] && break
  if ! kill -0 "$xvfb" 2>/dev/null; then
    echo "Xvfb did not start:" >&2
    cat "$dir/log" >&2
    exit 1
  fi
  sleep 0.1
done
display=$(head -n 1 "$dir/display")
if [ -z "$display" ]; then
  echo "Xvfb gave no display number within 30 s" >&2
  exit 1
fi

export DISPLAY=":$display"
unset WAYLAND_DISPLAY
status=0
"$@" || status=$?
exit "$status"
