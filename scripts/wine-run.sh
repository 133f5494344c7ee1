#!/usr/bin/env bash
# Runs a Windows program under 32-bit Wine in the build tree's private prefix.
# BUILD_DIR selects the build tree (default: build/ beside this script's folder).
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
export WINEPREFIX="${WINEPREFIX:-$build/wine}"
export WINEARCH=win32
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml="
exec wine "$@"
