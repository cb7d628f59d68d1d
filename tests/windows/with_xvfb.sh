#!/usr/bin/env bash
# Runs a command with a private virtual screen: Wine needs an X display even
# for Qt's offscreen platform, and the Windows program is driven on it.
#   with_xvfb.sh COMMAND [ARGUMENTS...]
# The screen is 1280x1024 at 96 dpi (Windows' 100 %); only the Xvfb started
# here is ended, by its process id.
set -euo pipefail

scratch="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3> "$scratch/display" \
    > "$scratch/xvfb.log" 2>&1 &
xvfb=$!
cleanup() {
    kill "$xvfb" 2> /dev/null || true
    wait "$xvfb" 2> /dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
if [ ! -s "$scratch/display" ]; then
    cat "$scratch/xvfb.log" >&2
    echo "with_xvfb.sh: Xvfb did not start" >&2
    exit 1
fi
DISPLAY=":$(head -n1 "$scratch/display")"
export DISPLAY
unset WAYLAND_DISPLAY
status=0
"$@" || status=$?
exit "$status"
