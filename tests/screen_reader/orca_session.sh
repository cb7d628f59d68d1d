#!/usr/bin/env bash
# Runs a command inside a desktop session as a blind user has it: an X server
# (Xvfb) with a window manager, a session bus, the accessibility bus switched on
# the way a desktop switches it on, and speech that goes to a silent sound card.
# Orca itself is started by the command (see orca_test.py). The session has a
# HOME and an XDG_RUNTIME_DIR of its own; every process that carries that
# runtime directory is ended by its PID at the end.
#   orca_session.sh COMMAND [ARG...]
set -euo pipefail

work="$(mktemp -d)"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

# Processes of this session: those whose environment holds our runtime directory.
session_pids() {
    local pid
    for environ in /proc/[0-9]*/environ; do
        pid="${environ#/proc/}"
        pid="${pid%/environ}"
        [ "$pid" != "$$" ] || continue
        if { tr '\0' '\n' < "$environ"; } 2> /dev/null | grep -qxF "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR"; then
            echo "$pid"
        fi
    done
}
cleanup() {
    local pids
    pids="$(session_pids)"
    # shellcheck disable=SC2086
    [ -z "$pids" ] || kill $pids 2> /dev/null || true
    sleep 0.5
    pids="$(session_pids)"
    # shellcheck disable=SC2086
    [ -z "$pids" ] || kill -KILL $pids 2> /dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Speech with no sound card: espeak-ng through ALSA into a null device.
sed -e '/^[[:space:]]*AudioOutputMethod/d' /etc/speech-dispatcher/speechd.conf \
    > "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
echo 'AudioOutputMethod "alsa"' >> "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
echo 'pcm.!default { type null }' > "$HOME/.asoundrc"

export LANG=ru_RU.UTF-8 LANGUAGE=ru LC_ALL=ru_RU.UTF-8

# shellcheck source=display.sh
source "$(dirname "$0")/display.sh"
start_display_and_bus "$work"
openbox > "$work/openbox.log" 2>&1 &
# The window manager must be up before the program maps its window, or the
# window is never activated: wait until it announces itself on the root window.
for _ in $(seq 600); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q "window id" && break
    sleep 0.1
done

# Accessibility on, as a desktop switches it on before anything starts.
gsettings set org.gnome.desktop.interface toolkit-accessibility true 2> /dev/null || true
start_accessibility_bus
for property in IsEnabled ScreenReaderEnabled; do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status "string:$property" \
        variant:boolean:true > /dev/null
done
unset QT_QPA_PLATFORM QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON
export ORCA_SESSION_DIR="$work"
"$@"
