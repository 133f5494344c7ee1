#!/usr/bin/env bash
# Installs what is missing, builds the server, registers it in the build tree's Wine prefix and
# runs the client: without arguments it imports the sample report in samples/, else the page
# stream (and group-tree stream) given.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

prepare_registered_server
wine "$BUILD_DIR/bin/orvane_client.exe" "$@"
