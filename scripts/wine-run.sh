#!/usr/bin/env bash
# Runs a cross-built Windows program under Wine, headless, in a Wine prefix of
# the build's own (never the user's ~/.wine):
#   wine-run.sh PREFIX-DIR PROGRAM.exe [ARGUMENTS...]
# The MinGW runtime DLLs, and Qt's when DISTCALC_QT_WINDOWS names a Qt for
# Windows, are found through WINEPATH. The program's exit status is returned.
set -euo pipefail

prefix="$1"
shift
mkdir -p "$prefix"
export WINEPREFIX
WINEPREFIX="$(cd "$prefix" && pwd)"
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko: nothing here needs them, and their installers would ask.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
export WINEARCH=win64

windows_path() {
    local unix="$1"
    echo "Z:${unix//\//\\}"
}
dirs=(/usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib)
if [ -n "${DISTCALC_QT_WINDOWS:-}" ]; then
    dirs=("$DISTCALC_QT_WINDOWS/bin" "${dirs[@]}")
fi
winepath=""
for d in "${dirs[@]}"; do
    winepath+="${winepath:+;}$(windows_path "$d")"
done
export WINEPATH="$winepath${WINEPATH:+;$WINEPATH}"

# The first start creates the prefix; tests running side by side wait for it
# instead of creating it twice.
(
    flock 9
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        wine wineboot --init > /dev/null 2>&1 || true
        # Windows' Arial and Times New Roman are not here: their metric twins
        # stand in under the same names, as fontconfig does for the Linux build.
        for pair in "Arial=Liberation Sans" "Times New Roman=Liberation Serif"; do
            wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${pair%%=*}" \
                /t REG_SZ /d "${pair#*=}" /f > /dev/null 2>&1 || true
        done
        # Smoothed (grey) text, as Windows draws it by default; Wine's own
        # default is bare pixels, which no Windows user sees.
        wine reg add 'HKCU\Control Panel\Desktop' /v FontSmoothing /t REG_SZ /d 2 /f \
            > /dev/null 2>&1 || true
        wine reg add 'HKCU\Control Panel\Desktop' /v FontSmoothingType /t REG_DWORD /d 1 /f \
            > /dev/null 2>&1 || true
        wineserver --wait || true
    fi
) 9> "$WINEPREFIX.lock"

# Wine keeps QT_* variables (QT_QPA_PLATFORM, QT_SCALE_FACTOR) from the
# Windows program: set them in its own environment through cmd, which returns
# the program's exit status. No quotes: Wine would escape them for cmd, so
# the paths and arguments must hold no blanks.
qt_vars="$(env | grep -E '^QT_[A-Za-z0-9_]*=' || true)"
if [ -n "$qt_vars" ] && [ -f "$1" ]; then
    line=""
    while IFS= read -r assignment; do
        line+="set $assignment&& "
    done <<< "$qt_vars"
    line+="$(windows_path "$(readlink -f "$1")")"
    shift
    for argument in "$@"; do
        line+=" $argument"
    done
    exec wine cmd /c "$line"
fi
exec wine "$@"
