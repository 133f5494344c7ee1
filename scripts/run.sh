#!/usr/bin/env bash
# Installs what is missing, builds the server, registers it in the build tree's Wine prefix and
# runs the client: without arguments it imports the sample report in samples/, else the page
# stream (and group-tree stream) given.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_packages
build_all
ensure_prefix
start_wineserver
wine regsvr32 /s "$(win_path "$BUILD_DIR/bin/VelmoraDadided.dll")"
wine regsvr32 /s "$(win_path "$BUILD_DIR/bin/VxComponents.dll")"
wine "$BUILD_DIR/bin/orvane_client.exe" "$@"
