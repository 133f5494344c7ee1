#!/usr/bin/env bash
# Installs everything the build and the tests need on a Debian 12 machine (run as root).
# Idempotent: a second run finds everything in place and returns quickly.
set -euo pipefail

need=()
command -v i686-w64-mingw32-g++-posix >/dev/null 2>&1 || need+=(g++-mingw-w64-i686)
command -v i686-w64-mingw32-widl      >/dev/null 2>&1 || need+=(mingw-w64-tools)
command -v wine                       >/dev/null 2>&1 || need+=(wine)
dpkg -s wine32:i386  >/dev/null 2>&1 || need+=(wine32:i386)
dpkg -s libwine-dev  >/dev/null 2>&1 || need+=(libwine-dev)
command -v cmake     >/dev/null 2>&1 || need+=(cmake)
[ -f /usr/src/googletest/CMakeLists.txt ] || need+=(googletest)

if [ ${#need[@]} -eq 0 ]; then
    exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $SUDO dpkg --add-architecture i386
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
    wine wine32:i386 g++-mingw-w64-i686 mingw-w64-tools libwine-dev cmake googletest >/dev/null
