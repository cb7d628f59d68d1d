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

# Touching the registry starts the accessibility bus and its registry; on a
# loaded machine the registry can take seconds to claim its name, and a
# program started before that never shows on the bus. So wait (up to a
# minute) until the name has an owner on the accessibility bus.
start_accessibility_bus() {
    /usr/bin/python3 -c 'import pyatspi; pyatspi.Registry.getDesktop(0)' 2> /dev/null || true
    local address=""
    for _ in $(seq 600); do
        address="$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress 2> /dev/null | tr -d ' ')" || true
        if [ -n "$address" ] && dbus-send --bus="$address" --print-reply=literal \
            --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
            string:org.a11y.atspi.Registry 2> /dev/null | grep -q true; then
            return 0
        fi
        sleep 0.1
    done
    echo "the accessibility registry did not start"
    return 1
}
