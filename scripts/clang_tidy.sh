#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy on every source file of the tree (the editor, its
# Qt backend, the relay, pagesnip, the tests, benchmarks and fuzz targets), in parallel, from the
# compile commands of a configured and built build folder. Any finding fails.
#   scripts/clang_tidy.sh [BUILD_FOLDER]     (default build/; JOBS sets the parallel runs)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
root=$(pwd)
folders="base|platform|document|markup|resources|dialogs|settings|shell|pagesnip|relay|tests|bench|fuzz"
scripts/setup.sh tidy
[ -f "$build/compile_commands.json" ] || { echo "no $build/compile_commands.json: configure and build first"; exit 2; }

log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
run-clang-tidy-14 -p "$build" -j "${JOBS:-$(nproc)}" -quiet -header-filter="^$root/($folders)/" \
  "^$root/($folders)/|^$root/main\.cpp$" >"$log" 2>&1 || status=$?
# Keep the findings; leave out the command lines and the counts of warnings in system headers.
sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -v -e '^clang-tidy-14 ' -e '^[0-9]* warnings\? generated\.$' || true
if [ "$status" -ne 0 ]; then
  echo "clang-tidy: findings above"
  exit 1
fi
echo "clang-tidy: no findings"
