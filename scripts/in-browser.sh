#!/usr/bin/env bash
# A tool that serves the table's drawn page (its port in a file), run
# against Chromium under openbox on a private display; its exit code is the
# result. The browser read check and capture, from ./run and from CTest.
#   in-browser.sh WORK TOOL [ARGS...]
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/display.sh"
. "$HERE/browser.sh"
BACKGROUND=()
cleanup() {
    local pid
    for pid in "${BACKGROUND[@]}" $WM_PID; do kill "$pid" 2>/dev/null || true; done
    stop_display
}
trap cleanup EXIT
trap 'exit 130' INT TERM

work=$1 tool=$2
shift 2
check_look_fonts "$(dirname "$tool")" "$@"
rm -rf "$work" && mkdir -p "$work"
scale=$(option_value --scale "$@")
start_display "$(browser_screen "$scale")"
start_window_manager "$work/openbox.log"
name=$(basename "$tool")
"$tool" --port-file "$work/page.port" "$@" > >(tee "$work/$name.log") 2>&1 &
served=$!
BACKGROUND+=("$served")
port=$(wait_for_port "$work/page.port" "$served" "$name" "$work/$name.log")
start_browser "$work" "http://127.0.0.1:$port/" "$scale"
wait "$served"
