#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks the desktop entry, the
# icon and the MIME type as a desktop would read them.
set -euo pipefail
build=$1
prefix=$2
program=${3:-0}   # 1 when the build has the desktop program
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

share=$prefix/share
fail() { echo "packaging: $*" >&2; exit 1; }
[ -f "$share/applications/bravik.desktop" ] || fail "no desktop entry"
[ -f "$share/icons/hicolor/scalable/apps/bravik.svg" ] || fail "no icon"
[ -f "$share/mime/packages/bravik.xml" ] || fail "no MIME type"
if [ "$program" = 1 ]; then
  [ -x "$prefix/bin/bravik" ] || fail "no bravik program"
fi

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$share/applications/bravik.desktop"
fi
grep -q '^MimeType=application/x-bravik-design;$' "$share/applications/bravik.desktop" || fail "entry does not open designs"
grep -q '^Icon=bravik$' "$share/applications/bravik.desktop" || fail "entry names another icon"

# The MIME database built from our file maps .D50 and .d50 names to the type.
if command -v update-mime-database >/dev/null; then
  update-mime-database "$share/mime"
  grep -qi '^[0-9]*:application/x-bravik-design:\*\.d50$' "$share/mime/globs2" || fail "no *.d50 glob in the MIME database"
fi
if command -v rsvg-convert >/dev/null; then
  rsvg-convert -w 48 "$share/icons/hicolor/scalable/apps/bravik.svg" -o "$prefix/icon48.png" || fail "icon does not render"
fi
echo "packaging: installed files are complete"
