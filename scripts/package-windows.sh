#!/usr/bin/env bash
# Makes the Windows zip and installer from a cross build of distcalc.exe:
#   package-windows.sh BUILD-DIR
# gives BUILD-DIR/distcalc-<version>-windows-x86_64.zip and
# BUILD-DIR/distcalc-<version>-setup.exe. The folder holds distcalc.exe, the Qt
# and MinGW runtime DLLs it loads (found by reading each file's imports), the
# windows platform plugin, the JPEG image plugin and the native style, Qt's
# Russian translation, the licences and where Qt's source is.
# DISTCALC_SIGN_COMMAND, when set, signs distcalc.exe, the installer and its
# uninstaller; "%1" in it stands for the file (see docs/windows.md).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
build="$(cd "$1" && pwd)"
qt="${DISTCALC_QT_WINDOWS:-$HOME/.cache/distcalc/qt6-windows-x86_64}"
version="$(cat "$build/distcalc-version.txt")"
name="distcalc-$version"
stage="$build/stage/$name"
mingw_dirs=(/usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib)

rm -rf "$build/stage"
mkdir -p "$stage/platforms" "$stage/imageformats" "$stage/styles" "$stage/translations"
cp "$build/distcalc.exe" "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/imageformats/qjpeg.dll" "$stage/imageformats/"
if [ -f "$qt/plugins/styles/qwindowsvistastyle.dll" ]; then
    cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
fi
cp "$root/packaging/windows/qt.conf" "$stage/"
if [ -f /usr/share/qt6/translations/qtbase_ru.qm ]; then
    cp /usr/share/qt6/translations/qtbase_ru.qm "$stage/translations/"
fi
rmdir --ignore-fail-on-non-empty "$stage/styles" "$stage/translations"

# Every DLL an .exe or DLL of the folder imports that is Qt's or MinGW's; the
# system's own (KERNEL32, USER32, ...) are found in none of these folders.
find_dll() {
    local d
    for d in "$qt/bin" "${mingw_dirs[@]}"; do
        if [ -f "$d/$1" ]; then
            echo "$d/$1"
            return
        fi
    done
}
changed=yes
while [ "$changed" = yes ]; do
    changed=no
    while IFS= read -r dll; do
        [ -f "$stage/$dll" ] && continue
        path="$(find_dll "$dll")"
        if [ -n "$path" ]; then
            cp "$path" "$stage/"
            changed=yes
        fi
    done < <(find "$stage" -name '*.exe' -o -name '*.dll' | while IFS= read -r f; do
        x86_64-w64-mingw32-objdump -p "$f" | sed -n 's/^\s*DLL Name: //p'
    done | sort -u)
done

# No debugging symbols: they would make the download several times larger.
find "$stage" -name '*.exe' -o -name '*.dll' | while IFS= read -r f; do
    x86_64-w64-mingw32-strip --strip-unneeded "$f"
done
if [ -n "${DISTCALC_SIGN_COMMAND:-}" ]; then
    sh -c "${DISTCALC_SIGN_COMMAND//%1/\"\$0\"}" "$stage/distcalc.exe"
fi

cp "$root/LICENSE" "$stage/LICENSE.txt"
cp "$qt/LICENSE.LGPL3.txt" "$stage/LICENSE.Qt.LGPL3.txt"
qt_version="$(cat "$qt/distcalc-qt-version")"
cat > "$stage/QT-SOURCE.txt" << NOTE
distcalc $version uses Qt ${qt_version%%+*} (qtbase), under the GNU LGPL version 3
(LICENSE.Qt.LGPL3.txt). The Qt DLLs and plugins here were built, unmodified
apart from Debian's patches, from Debian's qt6-base source package, version
$qt_version: "apt-get source qt6-base=$qt_version" on Debian 12, or
https://sources.debian.org/src/qt6-base/$qt_version/
The same Qt release is at https://download.qt.io/archive/qt/
You may replace these DLLs with your own build of a compatible Qt.
NOTE

zip="$build/$name-windows-x86_64.zip"
rm -f "$zip"
(cd "$build/stage" && zip -q -r -X "$zip" "$name")

# The installer's File and Delete lines, made from the folder itself, so the
# uninstaller removes exactly what was installed.
install_list="$build/stage/install-files.nsh"
uninstall_list="$build/stage/uninstall-files.nsh"
: > "$install_list"
: > "$uninstall_list"
while IFS= read -r dir; do
    rel="${dir#"$stage"}"
    rel="${rel#/}"
    win="${rel//\//\\}"
    echo "SetOutPath \"\$INSTDIR${win:+\\$win}\"" >> "$install_list"
    while IFS= read -r file; do
        echo "File \"$file\"" >> "$install_list"
        echo "Delete \"\$INSTDIR${win:+\\$win}\\$(basename "$file")\"" >> "$uninstall_list"
    done < <(find "$dir" -maxdepth 1 -type f | sort)
done < <(find "$stage" -type d | sort)
# Folders after their files, the deepest first.
find "$stage" -mindepth 1 -type d | sort -r | while IFS= read -r dir; do
    rel="${dir#"$stage"/}"
    echo "RMDir \"\$INSTDIR\\${rel//\//\\}\"" >> "$uninstall_list"
done

setup="$build/$name-setup.exe"
sign=()
if [ -n "${DISTCALC_SIGN_COMMAND:-}" ]; then
    sign=("-DSIGN_COMMAND=$DISTCALC_SIGN_COMMAND")
fi
makensis -V2 -INPUTCHARSET UTF8 \
    "-DVERSION=$version" "-DVERSION_QUAD=$version.0" "-DSTAGE=$stage" \
    "-DFILES_INSTALL=$install_list" "-DFILES_UNINSTALL=$uninstall_list" \
    "-DICON=$root/packaging/windows/distcalc.ico" "-DOUTFILE=$setup" "${sign[@]}" \
    "$root/packaging/windows/installer.nsi"
echo "$zip"
echo "$setup"
