#!/usr/bin/env bash
# The server's registration cycle through the registration tool, in a private copy of the build's
# Wine prefix: registering and unregistering there leaves the shared prefix, and the tests that
# run in it meanwhile, alone. Usage: registration_cycle.sh <build dir>
set -euo pipefail

build="$1"
shared_prefix="${WINEPREFIX:-$build/wine}"
export WINEPREFIX="$build/registration-wine"
export WINEARCH=win32
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

win_path() {
    local p="$1"
    echo "Z:${p//\//\\}"
}
server="$(win_path "$build/bin/VelmoraDadided.dll")"
checks="$build/bin/test_registration_cycle.exe"
log="$build/registration-cycle.log"

finish() {
    local rc=$?
    wineserver -k </dev/null >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX"
    cat "$log"
    exit $rc
}
trap finish EXIT
: >"$log"

# Every Wine program runs detached from this script's output: a background service started by the
# first program of a session must not hold it open.
run() {
    echo "== $*" >>"$log"
    "$@" </dev/null >>"$log" 2>&1
}
# Waits until every program of the prefix, also one started detached, has ended.
settle() {
    wineserver -w </dev/null >/dev/null 2>&1 || true
}

rm -rf "$WINEPREFIX"
if [ -f "$shared_prefix/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    cp -a "$shared_prefix/drive_c" "$shared_prefix/dosdevices" "$shared_prefix"/*.reg "$WINEPREFIX/"
else
    run wineboot -i
    settle
fi

run wine regsvr32 /s "$server"
run wine "$checks" --gtest_filter='Registered.*'
settle
run wine regsvr32 /s /u "$server"
# A registration tool that the unregistration started would have registered the server again.
settle
run wine "$checks" --gtest_filter='Unregistered.*'
settle
echo "REGISTRATION CYCLE PASSED" >>"$log"
