#!/usr/bin/env bash
# Builds the .deb, unpacks it into a scratch root and checks what lands there.
set -euo pipefail
build="$1"
app_id="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G DEB -B "$scratch/out" > "$scratch/cpack.log") || { cat "$scratch/cpack.log"; exit 1; }
deb="$(ls "$scratch"/out/*.deb)"
root="$scratch/root"
dpkg -x "$deb" "$root"

fail() { echo "FAIL: $*"; exit 1; }

desktop="$root/usr/share/applications/$app_id.desktop"
[ -f "$desktop" ] || fail "no desktop entry at ${desktop#$root}"
exec_name="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")"
icon_name="$(sed -n 's/^Icon=//p' "$desktop")"
[ -x "$root/usr/bin/$exec_name" ] || fail "Exec=$exec_name is not in /usr/bin"
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon_name.svg" ] || fail "no scalable icon $icon_name"
for size in 16 24 32 48 64 128 256; do
    png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon_name.png"
    [ -f "$png" ] || fail "no ${size}px icon"
done
metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
[ -f "$metainfo" ] || fail "no metainfo"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch the desktop entry"

desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo" > "$scratch/appstream.log" || { cat "$scratch/appstream.log"; exit 1; }

depends="$(dpkg-deb -f "$deb" Depends)"
for needed in fonts-liberation libqt6widgets6 libqt6gui6 libqt6core6; do
    echo "$depends" | grep -q "$needed" || fail "Depends lacks $needed: $depends"
done
echo "1 passed, 0 failed"
