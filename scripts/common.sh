# Shared steps of the two commands: install, configure and build, and the Wine prefix with its
# server. Sourced by run.sh and test.sh.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
export BUILD_DIR
export WINEPREFIX="$BUILD_DIR/wine"
export WINEARCH=win32
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

install_packages() {
    bash "$ROOT/scripts/setup.sh"
}

# A build tree copied along with its checkout (cp -a) still names the old checkout in its CMake
# cache, which CMake refuses. Its cache and the build system made from it go (the objects with
# them: their dependency lists name the old sources too), so the build configures afresh here;
# the Wine prefix and the built programs stay.
forget_foreign_cache() {
    local cache="$BUILD_DIR/CMakeCache.txt" home
    [ -f "$cache" ] || return 0
    home="$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")"
    if [ -n "$home" ] && [ "$(cd "$home" 2>/dev/null && pwd -P)" = "$(cd "$ROOT" && pwd -P)" ]; then
        return 0
    fi
    echo "The build tree was configured for ${home:-another checkout}: configuring it afresh for $ROOT" >&2
    rm -f "$cache"
    find "$BUILD_DIR" -path "$WINEPREFIX" -prune -o -name CMakeFiles -type d -prune -exec rm -rf {} +
}

build_all() {
    forget_foreign_cache
    cmake -S "$ROOT" -B "$BUILD_DIR" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-i686.cmake" \
          -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$BUILD_DIR" -j "$(nproc)"
}

# Creates the private 32-bit prefix once; later runs reuse it.
ensure_prefix() {
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        mkdir -p "$WINEPREFIX"
        wineboot -i >/dev/null 2>&1 || true
        wineserver -w
    fi
}

# One persistent wine server for the whole run; stopped on every exit path, since a server left
# running would keep this command's output open.
start_wineserver() {
    trap stop_wineserver EXIT
    wineserver -p </dev/null >/dev/null 2>&1
    # The first program of a session starts Wine's background services, which inherit its
    # standard handles: start them here, detached from the output of the tests.
    wine cmd /c exit </dev/null >/dev/null 2>&1 || true
    # The desktop process likewise. Wine starts it for the first program that needs a window (a
    # COM apartment's window is enough), it inherits that program's output, and it ends only
    # once no program has used the desktop for a moment: under a busy test run the test that
    # started it did not end before its timeout. Started here, it is the session's desktop and
    # stays until the server is stopped.
    wine explorer.exe /desktop </dev/null >/dev/null 2>&1 &
}

stop_wineserver() {
    wineserver -k </dev/null >/dev/null 2>&1 || true
}

# The Windows form of an absolute path, as programs under Wine see it.
win_path() {
    local p="$1"
    echo "Z:${p//\//\\}"
}

# What a program of ours needs before it runs against the registered server: everything built,
# the prefix with its wine server, the server and its components registered.
prepare_registered_server() {
    install_packages
    build_all
    ensure_prefix
    start_wineserver
    wine regsvr32 /s "$(win_path "$BUILD_DIR/bin/VelmoraDadided.dll")"
    wine regsvr32 /s "$(win_path "$BUILD_DIR/bin/VxComponents.dll")"
}
