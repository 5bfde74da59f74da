#!/usr/bin/env bash
# Installs the Debian packages Marquill needs and configures the build folder build/.
#   scripts/setup.sh fuzz   also installs clang and libFuzzer for scripts/fuzz.sh, and configures nothing
#   scripts/setup.sh tidy   also installs clang-tidy for scripts/clang_tidy.sh, and configures nothing
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ qt6-base-dev libqscintilla2-qt6-dev libgl-dev
          libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libgumbo-dev libtidy-dev tidy pkgconf gcc perl nodejs
          chromium desktop-file-utils appstream poppler-utils)
[ "${1:-}" = fuzz ] && packages+=(clang-14 libclang-rt-14-dev)
[ "${1:-}" = tidy ] && packages+=(clang-tidy-14)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends "${missing[@]}"
fi
case "${1:-}" in fuzz | tidy) exit 0 ;; esac

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
