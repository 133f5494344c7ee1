#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test under Wine.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_packages
build_all
ensure_prefix
start_wineserver
cd "$BUILD_DIR"
ctest --output-on-failure -j "$(nproc)" "$@"
