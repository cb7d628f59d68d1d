# Sourced by the session scripts: an X server of the session's own (Xvfb picks
# a free display and writes its number) and a session bus.
#   start_display_and_bus WORK   sets DISPLAY, XVFB_PID and the bus's variables
#   start_accessibility_bus      starts the accessibility bus and waits until
#                                its registry answers
start_display_and_bus() {
    local work="$1"
    Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3> "$work/display" \
        2> "$work/xvfb.log" &
    XVFB_PID=$!
    for _ in $(seq 600); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "Xvfb did not start"; return 1; }
    export DISPLAY=":$(cat "$work/display")"
    eval "$(dbus-launch --sh-syntax)"
    export DBUS_SESSION_BUS_ADDRESS DBUS_SESSION_BUS_PID
}

# The accessibility bus starts when its address is asked for, and its
# registry when something asks the bus for it; on a loaded machine the
# registry can take seconds to claim its name, and a program started before
# that never shows on the bus. So ask for both until the registry has claimed
# its name (a start already under way is not started twice), for at most two
# minutes, and say what was seen if it never does.
start_accessibility_bus() {
    local address="" started="" owner="" deadline=$((SECONDS + 120))
    while [ "$SECONDS" -lt "$deadline" ]; do
        address="$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress 2>&1 | tr -d ' ')" || true
        if [ -n "$address" ] && [ "${address#unix:}" != "$address" ]; then
            started="$(dbus-send --bus="$address" --reply-timeout=20000 --print-reply=literal \
                --dest=org.freedesktop.DBus / org.freedesktop.DBus.StartServiceByName \
                string:org.a11y.atspi.Registry uint32:0 2>&1)" || true
            owner="$(dbus-send --bus="$address" --print-reply=literal --dest=org.freedesktop.DBus / \
                org.freedesktop.DBus.NameHasOwner string:org.a11y.atspi.Registry 2>&1)" || true
            case "$owner" in *true*) return 0 ;; esac
        fi
        sleep 0.1
    done
    echo "the accessibility registry did not start (bus: ${address:-none};" \
        "start: ${started:-not asked}; owner: ${owner:-not asked})"
    return 1
}
