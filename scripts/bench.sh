#!/usr/bin/env bash
# The import benchmark: installs what is missing, builds, registers the server and its components
# in the build tree's Wine prefix and prints the table of the import against a minimal parse, a
# bare scan, the XML load and a memory copy (see README.md, Performance); stderr says which stream
# and measurement it is on. Not part of the test run; takes about fifteen minutes (--quick: the
# smaller streams only, about two).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

prepare_registered_server
wine "$BUILD_DIR/bin/orvane_bench.exe" "$@"
