#!/usr/bin/env bash
# BridgeVesper.exe against PracticeTable.exe under Wine on a private display:
# one pass at each resolution, whose driver presses the buttons with real
# input, checks the dialog's screenshots and has N deals played with
# AutoPlay. The practice table draws at the resolution's scale, so off 96
# dots per inch the program reads it with a picture pack of that scale,
# taken by the capture tool (FILE) from the same drawing. Each driver ends
# with its own line; the exit code says whether every pass passed. From
# ./run windows-demo and from CTest.
#   windows-demo.sh --bin DIR --news-server FILE --work DIR [--capture FILE] [--deals N] [--seed S]
#                   [--layout-b] [--speed K] [--expert] [--timeout S] [--resolutions "96 120 144 192"]
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/display.sh"
. "$HERE/wine.sh"
. "$HERE/browser.sh"
BACKGROUND=()
cleanup() {
    local pid
    for pid in "${BACKGROUND[@]}"; do kill "$pid" 2>/dev/null || true; done
    stop_wine
    stop_display
}
trap cleanup EXIT
trap 'exit 130' INT TERM

usage() {
    sed -n 's/^#   //p' "$0" >&2
    exit 2
}

BIN="" NEWS_SERVER="" CAPTURE="" WORK="" DEALS=3 SEED=1 TIMEOUT=900 RESOLUTIONS="96 120 144" EXPERT=0 TABLE_OPTIONS=()
parse_options() {
    while (($#)); do
        case "$1" in
            --bin) BIN=$2; shift 2 ;;
            --news-server) NEWS_SERVER=$2; shift 2 ;;
            --work) WORK=$2; shift 2 ;;
            --capture) CAPTURE=$2; shift 2 ;;
            --deals) DEALS=$2; shift 2 ;;
            --seed) SEED=$2; shift 2 ;;
            --timeout) TIMEOUT=$2; shift 2 ;;
            --resolutions) RESOLUTIONS=$2; shift 2 ;;
            --expert) EXPERT=1; shift ;;
            --layout-b) TABLE_OPTIONS+=(--layout-b); shift ;;
            --speed) TABLE_OPTIONS+=(--speed "$2"); shift 2 ;;
            *) usage ;;
        esac
    done
    [ -n "$BIN" ] && [ -n "$NEWS_SERVER" ] && [ -n "$WORK" ] || usage
}

# serve_news: the maker's news on a free loopback port (NEWS_PORT).
serve_news() {
    rm -f "$WORK/news.port"
    "$NEWS_SERVER" --port-file "$WORK/news.port" >"$WORK/news.log" 2>&1 &
    BACKGROUND+=($!)
    NEWS_PORT=$(wait_for_port "$WORK/news.port" "$!" news-server "$WORK/news.log")
}

# scale_of DPI: the display scale of a resolution, as the tools take it.
scale_of() { awk -v dpi="$1" 'BEGIN { printf "%g", dpi / 96 }'; }

# screen_for DPI: the private display, large enough for the table and the
# program at that resolution's scale.
screen_for() { awk -v dpi="$1" 'BEGIN { printf "%dx%d", 1280 * dpi / 96, 1024 * dpi / 96 }'; }

# pack_for DPI DIR: the picture pack of that resolution's scale in DIR.
pack_for() {
    local log="$2.log"
    [ -n "$CAPTURE" ] || { echo "windows-demo: $1 dots per inch needs --capture"; return 1; }
    # The capture exits 0 only with every piece and glyph of a sound pack.
    "$CAPTURE" --scale "$(scale_of "$1")" --out "$2" >"$log" 2>&1 ||
        { echo "windows-demo: the pack at $1 dots per inch is incomplete:"; tail -n 3 "$log"; return 1; }
}

# app_folder DIR DPI: the program's folder as a user has it, its settings file
# pointing the news strip at the news server (expert play on with --expert),
# with the picture pack of the resolution's scale off 96 dots per inch.
app_folder() {
    rm -rf "$1" && mkdir -p "$1/app" "$1/table"
    cp "$BIN/BridgeVesper.exe" "$BIN/Instructions.html" "$1/app/"
    [ "$2" -eq 96 ] || pack_for "$2" "$1/app/pictures" || return 1
    printf '[GENERAL]\r\nMinimizeToTray:=1\r\n[SPEED]\r\nPlaySpeed:=2\r\n[ENGINE]\r\nExpertPlay:=%s\r\n[LINKS]\r\nTickerAddress=http://127.0.0.1:%s/tickertext/ticker.txt\r\n' \
        "$EXPERT" "$NEWS_PORT" >"$1/app/Tarnlo.ini"
}

# one_pass DPI: both programs and the driver at one resolution; the
# driver's exit code is the result.
one_pass() {
    local dpi=$1 work="$WORK/$1" expert=() result=0 programs=()
    app_folder "$work" "$dpi" || return 1
    # A display of the desktop's own size, as a monitor is: on a larger one
    # the pointer starts outside Wine's desktop, where Wine does not move it.
    stop_display
    start_display "$(screen_for "$dpi")"
    wine_desktop "$dpi" "$(screen_for "$dpi")"
    wine "$BIN/PracticeTable.exe" --seed "$SEED" --left 0 --top 60 --out "$(winepath -w "$work/table")" \
        "${TABLE_OPTIONS[@]}" >/dev/null 2>&1 &
    programs+=($!)
    wine "$work/app/BridgeVesper.exe" >/dev/null 2>&1 &
    programs+=($!)
    [ "$EXPERT" = 0 ] || expert=(--expert)
    wine "$BIN/windows-demo-driver.exe" --log "$(winepath -w "$work/app/DebugLog.txt")" \
        --table "$(winepath -w "$work/table")" --shots "$(winepath -w "$WORK/screenshots")" \
        --dpi "$dpi" --deals "$DEALS" --timeout "$TIMEOUT" --close "${expert[@]}" 2>&1 | sed -u 's/\r$//' || result=$?
    stop_wine
    wait "${programs[@]}" 2>/dev/null || true
    ((result == 0)) || echo "windows-demo: the pass at $dpi dots per inch failed (exit $result)"
    return "$result"
}

# The screenshots as PNG files, to look at.
convert_screenshots() {
    local f
    for f in "$WORK"/screenshots/*.bmp; do
        if [ -e "$f" ]; then convert "$f" "${f%.bmp}.png" && rm "$f"; fi
    done
}

main() {
    parse_options "$@"
    local started=$SECONDS dpi failed=0
    mkdir -p "$WORK"
    rm -rf "$WORK/screenshots" && mkdir -p "$WORK/screenshots"
    start_display
    wine_prefix "$WORK/wineprefix"
    serve_news
    for dpi in $RESOLUTIONS; do
        one_pass "$dpi" || failed=1
    done
    convert_screenshots
    echo "windows-demo: resolutions $RESOLUTIONS, $([ "$failed" = 0 ] && echo passed || echo failed), wall $((SECONDS - started)) s"
    return "$failed"
}

main "$@"
