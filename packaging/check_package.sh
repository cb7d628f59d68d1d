#!/usr/bin/env bash
# Builds the .deb, checks it with Debian's own tools, unpacks it into a scratch
# root and checks what lands there.
#   check_package.sh BUILD_DIR APP_ID SOURCE_DIR MAINTAINER DEFAULT_MAINTAINER
set -euo pipefail
build="$1"
app_id="$2"
source_dir="$3"
maintainer="$4"
default_maintainer="$5"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

(cd "$build" && cpack -G DEB -B "$scratch/out" > "$scratch/cpack.log") || { cat "$scratch/cpack.log"; exit 1; }
deb="$(ls "$scratch"/out/*.deb)"

# Debian's package checker: no error and no warning. The placeholder contact
# is the one tag allowed, and only while the package carries it.
allowed='^$'
if [ "$maintainer" = "$default_maintainer" ]; then
    allowed='bogus-mail-host'
fi
lintian --fail-on none "$deb" > "$scratch/lintian.log" 2>&1 || true
if grep -E '^[EW]: ' "$scratch/lintian.log" | grep -Ev "$allowed" > "$scratch/tags"; then
    cat "$scratch/lintian.log"
    fail "lintian: $(wc -l < "$scratch/tags") error or warning tag(s)"
fi

root="$scratch/root"
dpkg -x "$deb" "$root"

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
grep -q "<project_license>MIT</project_license>" "$metainfo" || fail "the metainfo names no licence"
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo" > "$scratch/appstream.log" || { cat "$scratch/appstream.log"; exit 1; }

doc="$root/usr/share/doc/distcalc"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright" ||
    fail "the copyright file is not machine-readable"
zcat "$doc/changelog.gz" | head -1 | grep -q "^distcalc ($(dpkg-deb -f "$deb" Version))" ||
    fail "the changelog does not start with this version"

# Each manual page, English and Russian, names every option that --help lists,
# reads without warnings, and names no manual page that Debian does not ship.
help="$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$root/usr/bin/distcalc" --help)" ||
    fail "--help without a display did not exit 0"
for man_page in "$root/usr/share/man/man1/distcalc.1.gz" "$root/usr/share/man/ru/man1/distcalc.1.gz"; do
    name="${man_page#$root}"
    [ -f "$man_page" ] || fail "no manual page $name"
    zcat "$man_page" > "$scratch/distcalc.1"
    for option in $(echo "$help" | grep -oE '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,' | sort -u); do
        grep -qF -- "${option//-/\\-}" "$scratch/distcalc.1" || fail "$name lacks $option"
    done
    if LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$scratch/distcalc.1" 2>&1 >/dev/null | grep .; then
        fail "$name has formatting warnings"
    fi
    if grep -nE '\([1-9][a-z]*\)' "$scratch/distcalc.1"; then
        fail "$name refers to another manual page"
    fi
done
# In Russian man finds the Russian page (-L ru is what a ru_* locale selects;
# with -M man would not look into the language folders).
LC_ALL=C.UTF-8 MANPATH="$root/usr/share/man" MANWIDTH=80 man -L ru distcalc 2> /dev/null |
    grep -q 'ОПИСАНИЕ' || fail "man -L ru distcalc does not show the Russian page"
if echo "$help" | grep -E '[a-z0-9]\([0-9]\)'; then
    fail "--help refers to a manual page"
fi
[ -s "$doc/accuracy.ru.md" ] || fail "no Russian accuracy notes"

# The command line without a display: --version and --help exit 0, anything
# else exits 2 with one Russian line on standard error, and a start says in one
# Russian line that it needs a graphical session.
version="$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/distcalc" --version)" ||
    fail "--version without a display did not exit 0"
[ "$version" = "distcalc $(dpkg-deb -f "$deb" Version)" ] || fail "--version says '$version'"
for wrong in --frobnicate stray-file "-style"; do
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/distcalc" "$wrong" 2> "$scratch/err" || status=$?
    [ "$status" -eq 2 ] || fail "'$wrong' exited $status, not 2"
    [ "$(wc -l < "$scratch/err")" -eq 1 ] || fail "'$wrong' did not give one line on stderr"
    grep -q 'параметр\|аргумент' "$scratch/err" || fail "'$wrong' is not answered in Russian"
done
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/distcalc" 2> "$scratch/err" || status=$?
[ "$status" -eq 1 ] || fail "a start without a display exited $status, not 1"
[ "$(wc -l < "$scratch/err")" -eq 1 ] && grep -q 'графический сеанс' "$scratch/err" ||
    fail "a start without a display said: $(cat "$scratch/err")"

depends="$(dpkg-deb -f "$deb" Depends)"
for needed in fonts-liberation libqt6widgets6 libqt6gui6 libqt6core6 libcanberra0 sound-theme-freedesktop; do
    echo "$depends" | grep -q "$needed" || fail "Depends lacks $needed: $depends"
done
dpkg-deb -f "$deb" Recommends | grep -q qt6-wayland || fail "Recommends lacks qt6-wayland"
[ -f "$source_dir/LICENSE" ] || fail "no LICENSE at the top of the tree"
echo "1 passed, 0 failed"
