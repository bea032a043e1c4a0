# The Wine environment, in one place. Sourced by ./run and the check scripts.

# wine_env PREFIX: what every Wine command of ours runs with.
wine_env() {
    export WINEPREFIX="$1" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
}

# boot_prefix PREFIX: makes a missing prefix in the background (BOOT_PIDS),
# while the builds run.
BOOT_PIDS=()
boot_prefix() {
    [ ! -d "$1" ] || return 0
    mkdir -p "$(dirname "$1")"
    (wine_env "$1" && wineboot -i >/dev/null 2>&1) &
    BOOT_PIDS+=($!)
}

wait_for_boots() {
    local pid
    for pid in "${BOOT_PIDS[@]}"; do wait "$pid" || true; done
    BOOT_PIDS=()
}

# wine_prefix PREFIX: the prefix made (or waited for), set up as Windows
# users meet it. Windows lays dialogs out in "MS Sans Serif" 8 with base
# units of 6 x 13 pixels, Wine's own face has 6 x 12: a face of Windows'
# size, so the program is proved against the metrics it meets on Windows.
wine_prefix() {
    wait_for_boots
    wine_env "$1"
    mkdir -p "$(dirname "$1")"
    [ -d "$1" ] || wineboot -i >/dev/null 2>&1 || true
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' /v "MS Sans Serif" \
        /d "DejaVu Sans Condensed" /f >/dev/null 2>&1
}

# wine_unmanaged: with no window manager on the display, Wine waits two
# seconds for one at each window it would leave to it; Wine manages them.
wine_unmanaged() {
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
}

# wine_desktop DPI SIZE: one virtual desktop of that size for every program,
# drawn by Wine with frames and captions, at that resolution.
wine_desktop() {
    wineserver -k 2>/dev/null || true
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    # The screen's own resolution, kept apart: left at the last pass's, it
    # scales the screen's size and the first window move of a new program.
    wine reg add 'HKCC\Software\Fonts' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d BridgeVesper /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v BridgeVesper /d "$2" /f >/dev/null 2>&1
    # The desktop the first of these started took the old resolution: the
    # programs start a new one.
    wineserver -k 2>/dev/null || true
}

stop_wine() { wineserver -k 2>/dev/null || true; }
