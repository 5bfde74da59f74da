#!/usr/bin/env bash
# Sets up, builds the editor and the relay it starts (not the tests or benchmarks) and starts the
# editor; arguments are passed to it (a page to open).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --build build --target marquill marquill-relay
exec build/marquill "$@"
