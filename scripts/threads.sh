#!/usr/bin/env bash
# The long load test of the imports across threads: installs what is missing, builds, registers
# the server and its components in the build tree's Wine prefix and runs the threads for the
# minutes given (see README.md, Commands). Not part of the test run.
#
#     bash scripts/threads.sh --threads=8 --minutes=2 [--records=2000]
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

prepare_registered_server
wine "$BUILD_DIR/bin/orvane_threads.exe" "$@"
