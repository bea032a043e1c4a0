# Private X displays, started in one place. Sourced by ./run and the check
# scripts; the caller stops what it started (stop_display).

# start_display [SIZE]: Xvfb on a display number it picks itself and writes
# back once it accepts clients; DISPLAY is set, XVFB_PID is its process.
# In a session of its own, so it may outlive the script that started it.
XVFB_PID=""
start_display() {
    local size=${1:-1280x1024} file i
    file=$(mktemp)
    setsid Xvfb -displayfd 1 -screen 0 "${size}x24" -nolisten tcp </dev/null >"$file" 2>/dev/null &
    XVFB_PID=$!
    for i in $(seq 100); do
        [ -s "$file" ] && break
        sleep 0.1
    done
    export DISPLAY=":$(head -n 1 "$file")"
    rm -f "$file"
    [ "$DISPLAY" != ":" ] || { echo "display: Xvfb did not start" >&2; return 1; }
}

stop_display() {
    [ -n "$XVFB_PID" ] || return 0
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
}

# start_window_manager LOG: openbox on the current display, as a desktop
# user has one (moves, minimising and activation go through it).
WM_PID=""
start_window_manager() {
    openbox --sm-disable >"$1" 2>&1 &
    WM_PID=$!
}
