#!/usr/bin/env bash
# The program's command line: --help and --version answer on standard output
# and end with status 0 with no display at all (QT_QPA_PLATFORM=xcb would
# fail, had a platform plugin been loaded); an unknown option or argument
# ends with status 2 and says so on standard error.
# Usage: commandline_test.sh PROGRAM VERSION
set -uo pipefail
program=$1
version=${2//./\\.}
failed=0
out=
err=

# run PLATFORM ARGS...: runs the program with no display; sets status, out, err.
run() {
  local platform=$1
  shift
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM="$platform" timeout 60 "$program" "$@" \
    >"$dir/out" 2>"$dir/err" || status=$?
  out=$(<"$dir/out")
  err=$(<"$dir/err")
}

# expect NAME STATUS OUT_REGEX ERR_REGEX: the last run ended so; each regex
# (extended, bash's =~) is matched against the whole text.
expect() {
  if [ "$status" -eq "$2" ] && [[ $out =~ $3 ]] && [[ $err =~ $4 ]]; then
    echo "ok   $1"
    return
  fi
  printf 'FAIL %s: status %s (want %s)\n  standard output (want /%s/):\n%s\n' \
    "$1" "$status" "$2" "$3" "$out" >&2
  printf '  standard error (want /%s/):\n%s\n' "$4" "$err" >&2
  failed=1
}

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

for option in --version -v; do
  run xcb "$option"
  expect "$option" 0 "^Plandrix $version\$" '^$'
done
run xcb -platform offscreen --version
expect "a toolkit option before --version" 0 "^Plandrix $version\$" '^$'
for option in --help -h; do
  run xcb "$option"
  expect "$option" 0 '^Usage: [^ ]*plandrix \[options\].*-h, --help.*-v, --version' '^$'
  if [[ $out == *measure* ]]; then
    echo "FAIL $option shows --measure-startup, which is for timing only" >&2
    failed=1
  fi
done

run offscreen --frobnicate
expect "an unknown option" 2 '^$' "Unknown option 'frobnicate'.*--help"
run offscreen lesson.txt
expect "an argument" 2 '^$' "Unexpected argument 'lesson.txt'"
run offscreen --measure-startup
expect "--measure-startup opens the window and ends" 0 '^$' ''
exit "$failed"
