#!/usr/bin/env bash
# Sets up, builds everything and runs every test (the window tests offscreen), then the static
# checks of .clang-tidy on the whole tree.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --build build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 300
scripts/clang_tidy.sh build
