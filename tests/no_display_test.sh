#!/usr/bin/env bash
# The real program started where no window can open: with neither an X11 nor
# a Wayland display and no platform chosen it says so in one Russian sentence
# and exits with a status of its own, not Qt's abort; a wrong argument is
# answered in Russian with status 2.
#   no_display_test.sh PROGRAM
set -uo pipefail
# Cyrillic letters are told in UTF-8, whatever the caller's locale.
export LC_ALL=C.UTF-8
program="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs the program in the scratch folder with core dumps allowed, so that a
# crash would leave a core file there, with no display but the variables in
# $settings; sets $status and $err.
settings=()
run() {
    (cd "$scratch" && ulimit -c unlimited &&
        exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${settings[@]}" "$program" "$@") \
        > "$scratch/out" 2> "$scratch/err"
    status=$?
    err="$(cat "$scratch/err")"
}

# One line on standard error, in Russian, nothing on standard output.
expect_one_russian_line() {
    local what="$1"
    [ "$(wc -l < "$scratch/err")" -eq 1 ] || fail "$what: not one line on stderr: $err"
    printf '%s' "$err" | grep -qP '\p{Cyrillic}' || fail "$what: the message is not Russian: $err"
    [ ! -s "$scratch/out" ] || fail "$what: wrote to stdout: $(cat "$scratch/out")"
    if compgen -G "$scratch/core*" > /dev/null; then
        fail "$what: left a core dump"
        rm -f "$scratch"/core*
    fi
}

for arguments in "" "-reverse" "-style fusion"; do
    # shellcheck disable=SC2086 # the arguments are split on purpose
    run $arguments
    what="no display, arguments '$arguments'"
    [ "$status" -ne 0 ] || fail "$what: exited 0"
    [ "$status" -lt 128 ] || fail "$what: killed by signal $((status - 128))"
    printf '%s' "$err" | grep -q 'графический сеанс' || fail "$what: says '$err'"
    expect_one_russian_line "$what"
done

# A display that leads nowhere, or a platform chosen that cannot open: Qt
# gives up, and the program says so in one Russian line instead of aborting.
for setting in DISPLAY=:8765 QT_QPA_PLATFORM=xcb QT_QPA_PLATFORM=no-such-platform; do
    settings=("$setting")
    run
    what="$setting"
    [ "$status" -ne 0 ] || fail "$what: exited 0"
    [ "$status" -lt 128 ] || fail "$what: killed by signal $((status - 128))"
    printf '%s' "$err" | grep -q 'окно не открылось' || fail "$what: says '$err'"
    expect_one_russian_line "$what"
done
settings=()

for wrong in --frobnicate stray-file -style; do
    run "$wrong"
    [ "$status" -eq 2 ] || fail "'$wrong' exited $status, not 2"
    printf '%s' "$err" | grep -qF "«$wrong»" || fail "'$wrong': the message does not name it: $err"
    expect_one_russian_line "'$wrong'"
done

if [ "$failures" -eq 0 ]; then
    echo "1 passed, 0 failed"
    exit 0
fi
echo "0 passed, 1 failed"
exit 1
