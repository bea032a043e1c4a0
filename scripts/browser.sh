# Chromium on a private display, and the servers it shows. Sourced by ./run
# and the check scripts; every process started is added to BACKGROUND.

# wait_for_port FILE PID WHAT LOG: prints the port a server wrote into FILE
# once it listened; a server that ends first, or says nothing for ten
# seconds, fails with its log's last lines.
wait_for_port() {
    local file=$1 pid=$2 what=$3 log=$4 i
    for i in $(seq 100); do
        [ -s "$file" ] && { cat "$file"; return 0; }
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "run: $what did not start listening (no $file); the end of $log:" >&2
    tail -n 5 "$log" >&2
    return 1
}

# start_browser WORK URL [SCALE]: Chromium with a profile of its own under
# WORK, drawing at the device scale factor SCALE (1 unless given).
start_browser() {
    # Root may run Chromium only without its sandbox.
    chromium --no-sandbox --force-device-scale-factor="${3:-1}" --user-data-dir="$1/profile" --no-first-run --no-default-browser-check --disable-gpu \
        --disable-background-networking --disable-component-update --disable-sync --password-store=basic \
        --window-position=0,0 --window-size=1120,960 "$2" >"$1/chromium.log" 2>&1 &
    BACKGROUND+=($!)
}

# check_look_fonts BIN ARGS...: every font the look that --look names draws
# the browser's page in (BIN/practice-table tells them) is installed;
# otherwise says which package holds it and fails (a browser would silently
# draw another font).
declare -A FONT_PACKAGE=(["Liberation Serif"]=fonts-liberation ["Liberation Sans"]=fonts-liberation
                         ["Liberation Mono"]=fonts-liberation ["DejaVu Sans"]=fonts-dejavu-core
                         ["DejaVu Serif"]=fonts-dejavu-core ["DejaVu Sans Mono"]=fonts-dejavu-core
                         ["C059"]=fonts-urw-base35 ["P052"]=fonts-urw-base35 ["URW Bookman"]=fonts-urw-base35
                         ["URW Gothic"]=fonts-urw-base35 ["Nimbus Sans"]=fonts-urw-base35
                         ["Nimbus Sans Narrow"]=fonts-urw-base35 ["Nimbus Roman"]=fonts-urw-base35)
check_look_fonts() {
    local bin=$1 look family package families
    shift
    look=$(option_value --look "$@")
    [ -n "$look" ] || return 0
    families=$("$bin/practice-table" --fonts --look "$look") || return 1
    while IFS= read -r family; do
        [ -z "$family" ] || [ -n "$(fc-list ":family=$family" family)" ] && continue
        package=${FONT_PACKAGE[$family]:-that holds it}
        echo "run: the look's font \"$family\" is not installed: install the Debian package $package" >&2
        return 1
    done <<<"$families"
}

# browser_screen [SCALE]: the size of a screen that holds the browser's
# window drawn at the device scale factor SCALE, as 1280x1024 holds it at 1.
browser_screen() {
    awk -v s="${1:-1}" 'BEGIN { printf "%dx%d\n", 1280 * s + 0.5, 1024 * s + 0.5 }'
}

# option_value NAME ARGS...: the value given to option NAME, if any.
option_value() {
    local name=$1
    shift
    while (($#)); do
        [ "$1" = "$name" ] && { echo "${2:-}"; return; }
        shift
    done
}
