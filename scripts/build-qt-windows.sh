#!/usr/bin/env bash
# Builds qtbase for 64-bit Windows once, from Debian's own qt6-base source (the
# same version as the host tools in qt6-base-dev-tools, which the cross build
# runs), into a cache outside the tree:
#   ~/.cache/distcalc/qt6-windows-x86_64     (DISTCALC_QT_WINDOWS overrides it)
# A cache that holds this version already is kept as it is. The build runs at
# the lowest priority and logs to ~/.cache/distcalc/qt6-windows-build.log; the
# first one takes about an hour on two cores.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
cache="${DISTCALC_CACHE:-$HOME/.cache/distcalc}"
prefix="${DISTCALC_QT_WINDOWS:-$cache/qt6-windows-x86_64}"
log="$cache/qt6-windows-build.log"
jobs="${JOBS:-$(nproc)}"

"$here/install-deps.sh" windows

version="$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)"
stamp="$prefix/distcalc-qt-version"
src_parent="$cache/qt6-base-source"
upstream="${version%%-*}"
src="$src_parent/qt6-base-${upstream#*:}"
# What the installed Qt carries beside itself: its licence, which travels with
# the DLLs in the zip and the installer, and fonts for the offscreen platform,
# which on Windows reads only Qt's own font folder (lib/fonts), not the
# system's: the metric twins of Arial and Times New Roman, so that tests on
# that platform measure text as the window shows it.
complete_cache() {
    if [ ! -f "$prefix/LICENSE.LGPL3.txt" ]; then
        cp "$src/LICENSES/LGPL-3.0-only.txt" "$prefix/LICENSE.LGPL3.txt"
    fi
    mkdir -p "$prefix/lib/fonts"
    cp /usr/share/fonts/truetype/liberation/LiberationSans-*.ttf \
        /usr/share/fonts/truetype/liberation/LiberationSerif-*.ttf "$prefix/lib/fonts/"
}

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$version" ]; then
    if [ ! -f "$prefix/LICENSE.LGPL3.txt" ] || [ ! -d "$prefix/lib/fonts" ]; then
        complete_cache
    fi
    echo "Qt $version for Windows is in $prefix"
    exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi

# A deb-src entry for every deb entry the machine already has, so that the
# source comes from the same archive as the packages.
ensure_deb_src() {
    if apt-get source --print-uris -qq qt6-base > /dev/null 2>&1; then
        return
    fi
    local list=/etc/apt/sources.list.d/distcalc-deb-src
    local found=no
    shopt -s nullglob
    local sources=(/etc/apt/sources.list.d/*.sources)
    shopt -u nullglob
    for f in "${sources[@]}"; do
        [ "$f" = "$list.sources" ] && continue
        sed -E 's/^Types:.*$/Types: deb-src/' "$f" | "${sudo_cmd[@]}" tee -a "$list.sources.new" > /dev/null
        echo | "${sudo_cmd[@]}" tee -a "$list.sources.new" > /dev/null
        found=yes
    done
    if [ "$found" = yes ]; then
        "${sudo_cmd[@]}" mv "$list.sources.new" "$list.sources"
    fi
    if [ -f /etc/apt/sources.list ] && grep -qE '^deb ' /etc/apt/sources.list; then
        sed -nE 's/^deb (.*)$/deb-src \1/p' /etc/apt/sources.list |
            "${sudo_cmd[@]}" tee "$list.list" > /dev/null
    fi
    echo "Added deb-src entries beside the machine's own apt sources"
    "${sudo_cmd[@]}" apt-get update -qq
}

if [ ! -f "$src/CMakeLists.txt" ]; then
    ensure_deb_src
    rm -rf "$src_parent"
    mkdir -p "$src_parent"
    echo "Fetching the source of qt6-base $version"
    (cd "$src_parent" && apt-get source -qq "qt6-base=$version")
fi

build="$cache/qt6-windows-build"
mkdir -p "$cache"
: > "$log"
echo "Building Qt $version for Windows into $prefix (log: $log)"
# Tablet events need wintab, which Debian's source leaves out. OpenGL stays on:
# the windows platform plugin does not build without it.
if ! nice -n 19 cmake -S "$src" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_accessibility=ON -DFEATURE_jpeg=ON \
    -DINPUT_libjpeg=qt -DINPUT_libpng=qt -DINPUT_freetype=qt -DINPUT_harfbuzz=qt \
    -DINPUT_pcre=qt >> "$log" 2>&1 ||
    ! nice -n 19 cmake --build "$build" -j "$jobs" >> "$log" 2>&1 ||
    ! nice -n 19 cmake --install "$build" >> "$log" 2>&1; then
    tail -n 30 "$log"
    echo "Building Qt for Windows failed; the whole log is $log" >&2
    exit 1
fi
complete_cache
echo "$version" > "$stamp"
echo "Qt $version for Windows is in $prefix"
