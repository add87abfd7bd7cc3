#!/usr/bin/env bash
# The program's command line: --help and --version answer on standard output
# and end with status 0 with no display at all (QT_QPA_PLATFORM=xcb would
# fail, had a platform plugin been loaded); an unknown option or argument
# ends with status 2 and says so on standard error, with or without a
# display; the window with no display says what to do and ends with status
# 1. --lang and --notation choose the run's language and notation, or are
# refused with status 2. --script FILE --export OUT
# runs a script in the window with no display (offscreen unless a platform is
# named) and writes OUT by its extension; a script or an export that cannot
# be done ends with status 2 and says which and why, and a full disk keeps
# the old file.
# Usage: commandline_test.sh PROGRAM VERSION
set -uo pipefail
program=$1
version=${2//./\\.}
failed=0
out=
err=

# run PLATFORM ARGS...: runs the program with no display; sets status, out, err.
# An empty PLATFORM names none.
run() {
  local platform=$1
  shift
  status=0
  local name=(QT_QPA_PLATFORM="$platform")
  [ -n "$platform" ] || name=(-u QT_QPA_PLATFORM)
  # A runtime folder of its own, which Qt would otherwise warn is missing.
  env -u DISPLAY -u WAYLAND_DISPLAY "${name[@]}" XDG_RUNTIME_DIR="$dir/runtime" \
    timeout 60 "$program" "$@" \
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
mkdir -m 700 "$dir/runtime"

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

# The command line is read before a display is looked for: with none at all,
# an unknown option is still told as such, not the toolkit's abort.
for platform in offscreen xcb ""; do
  run "$platform" --frobnicate
  expect "an unknown option, platform '$platform'" 2 '^$' "^Unknown option 'frobnicate'.*--help"
done
run xcb -platform offscreen -style=Fusion --frobnicate
expect "the toolkit's options beside an unknown one" 2 '^$' "^Unknown option 'frobnicate'"
run xcb -platform offscreen -style Fusion --measure-startup
expect "the toolkit's options are left to the toolkit" 0 '^$' ''
# With no display the window says what to do, and ends with no abort.
for platform in xcb ""; do
  run "$platform"
  expect "no display, platform '$platform'" 1 '^$' \
    "^plandrix: there is no display to open the window on.*--script FILE"
done
# A display named that cannot be reached.
status=0
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:5791 XDG_RUNTIME_DIR="$dir/runtime" \
  timeout 60 "$program" >"$dir/out" 2>"$dir/err" || status=$?
out=$(<"$dir/out")
err=$(<"$dir/err")
expect "a display that cannot be reached" 1 '^$' "no display to open the window on"
if [[ $err == *Reinstalling* ]]; then
  echo "FAIL the toolkit's advice to reinstall is shown" >&2
  failed=1
fi
run offscreen lesson.txt
expect "an argument" 2 '^$' "Unexpected argument 'lesson.txt'"
run offscreen --measure-startup
expect "--measure-startup opens the window and ends" 0 '^$' ''
# The cubic (x - 3)^3 for a worksheet, in each format, with no display and no
# platform named.
cat >"$dir/cubic.script" <<'SCRIPT'
menu mnuFunc 1
type Text8 1
type Text9 1
type Text10 -3
type Text13 3
type Text11 0
type Text12 0
click Command4
show Text13
SCRIPT
for format in png svg pdf; do
  run "" --script "$dir/cubic.script" --export "$dir/sheet.$format"
  expect "--export sheet.$format" 0 '^Text13=3$' '^$'
  run "" --script "$dir/cubic.script" --export "$dir/graph.$format" --graph --scale 1
  expect "--export graph.$format --graph --scale 1" 0 '^Text13=3$' '^$'
done
kinds=$(file -b "$dir/sheet.png" "$dir/graph.svg" "$dir/sheet.pdf")
if ! [[ $kinds =~ ^PNG\ image\ data,\ 1584\ x\ 1108.*SVG.*PDF\ document ]]; then
  printf 'FAIL the exported files are not what their names say:\n%s\n' "$kinds" >&2
  failed=1
fi

run offscreen --script "$dir/cubic.script" --export "$dir/sheet.jpg"
expect "an unknown extension" 2 '^$' "Cannot export to '.*sheet.jpg': its extension must be"
run offscreen --script "$dir/missing.script" --export "$dir/sheet.png"
expect "a missing script" 2 '^$' "^plandrix: cannot read '.*missing.script'\$"
run offscreen --script "$dir/runtime" --export "$dir/sheet.png"
expect "a folder for a script" 2 '^$' "^plandrix: cannot read '.*runtime'\$"
for scale in 0 nine 100; do
  run offscreen --script "$dir/cubic.script" --export "$dir/sheet.png" --scale "$scale"
  expect "--scale $scale" 2 '^$' "Bad --scale '$scale'"
done
run offscreen --export "$dir/sheet.png"
expect "--export without a script" 2 '^$' '--export needs --script or --worksheet'
run offscreen --graph
expect "--graph without --export" 2 '^$' '--graph, --scale and --theme need --export'
run offscreen --script "$dir/cubic.script" --theme light
expect "--theme without --export" 2 '^$' '--graph, --scale and --theme need --export'
run offscreen --script "$dir/cubic.script" --export "$dir/sheet.png" --theme sepia
expect "--theme sepia" 2 '^$' "Bad --theme 'sepia': give light or dark"
# The language and the notation for the run, with the window and with a
# script; a name they do not know is refused.
for lang in ar en fr; do
  for notation in mashriq international maghreb; do
    run offscreen --script "$dir/cubic.script" --export "$dir/$lang-$notation.png" \
      --lang "$lang" --notation "$notation"
    expect "--lang $lang --notation $notation with a script" 0 '^Text13=3$' '^$'
  done
  run offscreen --lang "$lang" --measure-startup
  expect "--lang $lang with the window" 0 '^$' ''
done
for lang in de AR english ""; do
  run offscreen --script "$dir/cubic.script" --lang "$lang"
  expect "--lang '$lang'" 2 '^$' "^Bad --lang '$lang': give ar, en or fr\..*--help"
done
for notation in western Maghreb ""; do
  run offscreen --notation "$notation" --measure-startup
  expect "--notation '$notation'" 2 '^$' \
    "^Bad --notation '$notation': give mashriq, international or maghreb\..*--help"
done
run offscreen --lang
expect "--lang with no value" 2 '^$' "Missing value after '--lang'"
# The white board on a picture: the sheet's corner is white, the dark one black.
for theme in light dark; do
  run offscreen --script "$dir/cubic.script" --export "$dir/$theme.png" --theme "$theme"
  expect "--theme $theme" 0 '^Text13=3$' '^$'
done
corner() { python3 -c 'import sys,zlib,struct
d=open(sys.argv[1],"rb").read(); i=8; raw=b""
while i<len(d):
    n,=struct.unpack(">I",d[i:i+4]); t=d[i+4:i+8]
    if t==b"IDAT": raw+=d[i+8:i+8+n]
    i+=12+n
print(zlib.decompress(raw)[1:4].hex())' "$1"; }
if [ "$(corner "$dir/light.png")" != ffffff ] || [ "$(corner "$dir/dark.png")" != 000000 ]; then
  echo "FAIL --theme: corners $(corner "$dir/light.png") and $(corner "$dir/dark.png")" >&2
  failed=1
fi

# A worksheet with no window: its exercises, then its answer key, on A4.
run "" --worksheet absolute --count 20 --seed 7 --export "$dir/sheet-7.pdf"
expect "--worksheet absolute" 0 '^$' '^$'
text=$(pdftotext -layout "$dir/sheet-7.pdf" - 2>/dev/null)
size=$(pdfinfo "$dir/sheet-7.pdf" 2>/dev/null | grep -c 'Page size: *595 x 842')
if ! [[ $text == *"Worksheet: Absolute-value equations"*"Seed (to repeat it): 7"*"20) The equation"*"Answer key"*"20) The solution set"* ]] || [ "$size" != 1 ]; then
  echo "FAIL the worksheet's PDF is not its exercises then its key on A4" >&2
  failed=1
fi
run "" --worksheet absolute --count 20 --seed 7 --export "$dir/again-7.pdf"
if [ "$(pdftotext "$dir/again-7.pdf" - 2>/dev/null)" != "$(pdftotext "$dir/sheet-7.pdf" - 2>/dev/null)" ]; then
  echo "FAIL the same seed made another worksheet" >&2
  failed=1
fi
# In French, with the Maghreb's comma and no line in another language; the
# English alone when asked, in the notation asked.
run "" --worksheet decimal --count 5 --seed 8 --level fractions --export "$dir/fr.pdf" --lang fr
expect "--worksheet --lang fr" 0 '^$' '^$'
text=$(pdftotext "$dir/fr.pdf" - 2>/dev/null)
if ! [[ $text == *"Fiche d"*"1) "*[0-9],[0-9]*"Corrigé"* ]] || [[ $text == *"Worksheet"* ]] ||
  [[ $text =~ [0-9]\.[0-9] ]] || [[ $text == *"حوّل"* ]]; then
  echo "FAIL the French worksheet is not in French with the decimal comma" >&2
  failed=1
fi
run "" --worksheet decimal --count 5 --seed 8 --level fractions --export "$dir/en.pdf" --lang en \
  --notation maghreb
expect "--worksheet --lang en --notation maghreb" 0 '^$' '^$'
text=$(pdftotext "$dir/en.pdf" - 2>/dev/null)
if ! [[ $text == *"Worksheet"*"1) Convert "*[0-9],[0-9]* ]] || [[ $text == *"حوّل"* ]]; then
  echo "FAIL the English worksheet is not in English in the Maghreb's notation" >&2
  failed=1
fi
run "" --worksheet decimal --count 5 --seed 8 --level rejected --export "$dir/recurring.pdf"
expect "--worksheet decimal --level rejected" 0 '^$' '^$'
faults=(
  "--worksheet quadratic --count 5 --seed 1 --export $dir/w.pdf|Bad --worksheet 'quadratic'"
  "--worksheet absolute --count 31 --seed 1 --export $dir/w.pdf|Bad --count '31'"
  "--worksheet absolute --seed 1 --export $dir/w.pdf|Bad --count ''"
  "--worksheet absolute --count 5 --export $dir/w.pdf|Bad --seed ''"
  "--worksheet absolute --count 5 --seed -3 --export $dir/w.pdf|Bad --seed '-3'"
  "--worksheet absolute --count 5 --seed 1 --level hard --export $dir/w.pdf|Bad --level 'hard'"
  "--worksheet absolute --count 5 --seed 1|--worksheet needs --export OUT.pdf"
  "--worksheet absolute --count 5 --seed 1 --export $dir/w.png|its extension must be .pdf"
  "--worksheet absolute --count 5 --seed 1 --export $dir/w.pdf --theme dark|not a worksheet"
  "--count 5 --seed 1|--count, --seed and --level need --worksheet"
)
for fault in "${faults[@]}"; do
  read -ra args <<<"${fault%%|*}"
  run "" "${args[@]}"
  expect "${fault%%|*}" 2 '^$' "${fault#*|}"
done
if [ -e "$dir/w.pdf" ] || [ -e "$dir/w.png" ]; then
  echo "FAIL a refused worksheet was written" >&2
  failed=1
fi

# A failing command names its line; an error a message box would show is one.
printf 'type Text1 1\nclick Command1\n' >"$dir/empty.script"
run offscreen --script "$dir/empty.script" --export "$dir/empty.png"
expect "a press that fails" 2 '^$' "^plandrix: .*empty.script:2: not-a-number: .*Text2"
printf 'type Text1 1\nfrobnicate\n' >"$dir/unknown.script"
run offscreen --script "$dir/unknown.script" --export "$dir/unknown.png"
expect "an unknown command" 2 '^$' "unknown.script:2: unknown command 'frobnicate'"
if [ -e "$dir/empty.png" ] || [ -e "$dir/unknown.png" ]; then
  echo "FAIL a failed script still wrote its export" >&2
  failed=1
fi
mkdir "$dir/taken.png"
run offscreen --script "$dir/cubic.script" --export "$dir/taken.png"
expect "an export that cannot be written" 2 '^Text13=3$' \
  'Could not save taken.png: the name is a folder\.$'

# A real disk that fills up part way (a small tmpfs, which only root may
# mount): each format says so, and the old file and its folder are as they
# were.
disk="$dir/disk"
mkdir "$disk"
if [ "$(id -u)" -eq 0 ] && mount -t tmpfs -o size=64k plandrix-test "$disk" 2>/dev/null; then
  trap 'umount "$disk"; rm -rf "$dir"' EXIT
  trap 'exit 1' INT TERM
  head -c 40960 /dev/zero >"$disk/filler"
  for format in png svg pdf; do
    printf 'the old %s\n' "$format" >"$disk/graph.$format"
  done
  for format in png svg pdf; do
    run "" --script "$dir/cubic.script" --export "$disk/graph.$format" --graph
    expect "--export graph.$format to a full disk" 2 '^Text13=3$' \
      "^plandrix: .*graph.$format.*Could not save graph.$format: the disk is full\.$"
    if [ "$(<"$disk/graph.$format")" != "the old $format" ]; then
      echo "FAIL the full disk changed the old graph.$format" >&2
      failed=1
    fi
  done
  leftovers=$(cd "$disk" && ls -A | tr '\n' ' ')
  if [ "$leftovers" != "filler graph.pdf graph.png graph.svg " ]; then
    echo "FAIL the full disk holds $leftovers" >&2
    failed=1
  fi
else
  echo "skip the full disk: a tmpfs cannot be mounted here"
fi

exit "$failed"
