#!/usr/bin/env bash
# Sets up, builds and starts the editor; arguments are passed to it (a page to open).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec build/marquill "$@"
