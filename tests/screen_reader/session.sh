#!/usr/bin/env bash
# Runs a command inside a desktop session as a screen-reader user has it: an X
# server (Xvfb), a session bus, and the accessibility bus switched on the way a
# screen reader switches it on. Everything started here is stopped at the end.
#   session.sh COMMAND [ARG...]
set -euo pipefail

work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2> /dev/null || true
    done
    if [ -n "${DBUS_SESSION_BUS_PID:-}" ]; then
        kill "$DBUS_SESSION_BUS_PID" 2> /dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=display.sh
source "$(dirname "$0")/display.sh"
start_display_and_bus "$work"
pids+=("$XVFB_PID")
# The accessibility bus and its registry; then switch it on.
start_accessibility_bus
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true > /dev/null
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
"$@"
