#!/usr/bin/env bash
# The Windows tests' emulator: Wine on the test run's own display and prefix,
# which the wine-session fixture started and wrote into SESSION.
# Usage: wine-test.sh SESSION PROGRAM [ARGS...]
set -euo pipefail
session=$1
shift
if [ ! -f "$session" ]; then
    echo "wine-test: no Wine session in $session (run the Windows tests through ctest)" >&2
    exit 1
fi
# shellcheck disable=SC1090
. "$session"
exec wine "$@"
