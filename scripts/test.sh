#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test under Wine.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_packages
build_all
ensure_prefix
start_wineserver
cd "$BUILD_DIR"
# A test that fails is run once more before it counts as failed: under heavy parallel load Wine has
# been seen, rarely, to end a finished test program with a fault at process exit. The first
# failure's output stays in the log.
ctest --output-on-failure --repeat until-pass:2 -j "$(nproc)" "$@"
