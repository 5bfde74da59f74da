#!/usr/bin/env bash
# Sets up, builds the editor alone (not the tests or benchmarks) and starts it; arguments are
# passed to it (a page to open).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --build build --target marquill
exec build/marquill "$@"
