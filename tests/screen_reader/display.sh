# Sourced by the session scripts: an X server of the session's own (Xvfb picks
# a free display and writes its number) and a session bus.
#   start_display_and_bus WORK   sets DISPLAY, XVFB_PID and the bus's variables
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
