#!/usr/bin/env bash
# Opens the calculator, or says in one sentence why it cannot.
set -euo pipefail
exe="$1"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No graphical display is available (neither DISPLAY nor WAYLAND_DISPLAY is set), so the window cannot open here."
    exit 1
fi
exec "$exe"
