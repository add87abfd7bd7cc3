#!/usr/bin/env bash
# Makes the Debian package from a build with CPack, lists it, checks it with
# lintian (an error or a warning fails), and starts the program it holds.
# Usage: check_package.sh CPACK CPACK_CONFIG WORK_DIR VERSION
set -euo pipefail
cpack=$1
config=$2
work=$3
version=$4

fail() {
  echo "$*" >&2
  exit 1
}

rm -rf "$work"
mkdir -p "$work"
"$cpack" -G DEB --config "$config" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb="$work/plandrix_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $deb; cpack made: $(ls "$work")"

dpkg-deb -c "$deb" >"$work/contents"
cat "$work/contents"
for path in usr/bin/plandrix \
  usr/share/applications/io.github.plandrix.Plandrix.desktop \
  usr/share/metainfo/io.github.plandrix.Plandrix.metainfo.xml \
  usr/share/icons/hicolor/{32x32,64x64,128x128,256x256}/apps/io.github.plandrix.Plandrix.png \
  usr/share/man/man1/plandrix.1.gz \
  usr/share/plandrix/translations/plandrix_{en,fr}.qm \
  usr/share/doc/plandrix/copyright usr/share/doc/plandrix/changelog.gz; do
  grep -q " \./$path\$" "$work/contents" || fail "the package lacks /$path"
done
# Files and folders belong to root and no one may write them but root.
if grep -v '^[-d]rw[-x]r-[-x]r-[-x] root/root ' "$work/contents"; then
  fail "the entries above have other owners or permissions"
fi

for field in Package Version Section Maintainer Depends Description; do
  echo "$field: $(dpkg-deb -f "$deb" "$field" | head -n 1)"
done
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 fonts-liberation fonts-noto-ui-core fonts-dejavu-core; do
  [[ $depends == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done
# The change log's latest entry is this version.
changelog=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/plandrix/changelog.gz | gzip -dc)
[[ $changelog == "plandrix ($version) "* ]] ||
  fail "the change log's first entry is not for $version: ${changelog%%$'\n'*}"

lintian_status=0
lintian --fail-on error,warning --display-info "$deb" >"$work/lintian" 2>&1 || lintian_status=$?
echo "lintian (status $lintian_status):"
grep -v 'running with root privileges' "$work/lintian" || true
[ "$lintian_status" -eq 0 ] || fail "lintian found an error or a warning"

dpkg-deb -x "$deb" "$work/root"
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 60 \
  "$work/root/usr/bin/plandrix" --version) || fail "the packaged plandrix --version failed"
[ "$answer" = "Plandrix $version" ] || fail "the packaged program says: $answer"
echo "the packaged program says: $answer"
