#!/usr/bin/env bash
# The Windows suites' private display and Wine prefix, started before them
# and stopped after them by CTest's wine-session fixture, and described in
# SESSION for their emulator (cmake/wine-test.sh).
#   wine-session.sh start SESSION PREFIX | stop SESSION
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/display.sh"
. "$HERE/wine.sh"

start() {
    local session=$1 prefix=$2
    start_display
    wine_prefix "$prefix"
    wine_unmanaged
    printf 'export DISPLAY=%q WINEPREFIX=%q WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES=%q\nXVFB_PID=%q\n' \
        "$DISPLAY" "$prefix" "$WINEDLLOVERRIDES" "$XVFB_PID" >"$session"
    echo "wine-session: display $DISPLAY, prefix $prefix"
}

stop() {
    [ -f "$1" ] || return 0
    # shellcheck disable=SC1090
    . "$1"
    stop_wine
    stop_display
    rm -f "$1"
    echo "wine-session: stopped"
}

case "${1:-}" in
    start) start "$2" "$3" ;;
    stop) stop "$2" ;;
    *) echo "usage: wine-session.sh start SESSION PREFIX | stop SESSION" >&2; exit 2 ;;
esac
