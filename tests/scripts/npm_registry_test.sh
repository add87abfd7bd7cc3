#!/usr/bin/env bash
# The test script's check of the npm registry, which the page's test needs
# for npm ci: a registry out of reach ends it at once with status 1, naming
# the registry and the cause; one that answers lets it go on.
# Usage: npm_registry_test.sh SOURCE_DIR
set -uo pipefail
ROOT=$1
command -v npm >/dev/null && command -v python3 >/dev/null || { echo "skip: no npm or python3 here"; exit 77; }
. "$ROOT/scripts/setup.sh"
failed=0

# A port on this machine that nothing listens on: bound, then let go.
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
registry="http://127.0.0.1:$port/"
status=0
err=$(npm_config_registry=$registry timeout 60 bash -c \
  '. "$1/scripts/setup.sh"; plandrix_need_npm_registry; echo "went on"' _ "$ROOT" 2>&1) || status=$?
if [ "$status" -ne 1 ] || [[ $err == *"went on"* ]] ||
   ! [[ $err == *"need the npm registry ($registry) for npm ci"*"ECONNREFUSED"* ]]; then
  printf 'FAIL a registry out of reach: status %s (want 1)\n%s\n' "$status" "$err" >&2
  failed=1
else
  echo "ok   a registry out of reach"
fi

# A registry that answers npm's ping, on this machine.
dir=$(mktemp -d)
trap 'kill "$server" 2>/dev/null; rm -rf "$dir"' EXIT
mkdir -p "$dir/-"
echo '{}' >"$dir/-/ping"
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$dir" >"$dir/log" 2>&1 &
server=$!
for _ in $(seq 50); do
  port=$(grep -oE 'port [0-9]+' "$dir/log" | grep -oE '[0-9]+') && break
  sleep 0.1
done
status=0
out=$(npm_config_registry="http://127.0.0.1:$port/" timeout 60 bash -c \
  '. "$1/scripts/setup.sh"; plandrix_need_npm_registry; echo "went on"' _ "$ROOT" 2>&1) || status=$?
if [ "$status" -ne 0 ] || [[ $out != *"went on"* ]]; then
  printf 'FAIL a registry that answers: status %s (want 0)\n%s\n' "$status" "$out" >&2
  failed=1
else
  echo "ok   a registry that answers"
fi
exit "$failed"
