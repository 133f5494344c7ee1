#!/usr/bin/env bash
# The long hostile-input campaign: installs what is missing, builds, registers the server and its
# components in the build tree's Wine prefix, and runs mutated page streams, group-tree streams
# and XML documents of every persistable class through the server, in batches of child processes
# (see README.md). Not part of the test run. Arguments (all optional):
#     --seed=<n> --page=<n> --tree=<n> --xml=<n> --batch=<n> --jobs=<n>
# The inputs of failed cases are written to build/campaign/.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

prepare_registered_server
mkdir -p "$BUILD_DIR/campaign"
wine "$BUILD_DIR/bin/orvane_campaign.exe" --out="$(win_path "$BUILD_DIR/campaign")" "$@"
