#!/usr/bin/env bash
# Builds the whole suite in Release (-O3) with GCC or clang into build-release-<compiler>/, the
# way a packager would: a plain configure, warnings reported but not fatal.
#   bash scripts/build-release.sh [gcc|clang]
set -euo pipefail
cd "$(dirname "$0")/.."
compiler="${1:-gcc}"
bash scripts/install-deps.sh
case "$compiler" in
  gcc) cxx=g++ ;;
  clang)
    if ! command -v clang++ >/dev/null; then
      SUDO=""
      if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
      $SUDO apt-get update -qq
      DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends clang
    fi
    cxx=clang++ ;;
  *) echo "usage: $0 [gcc|clang]" >&2; exit 1 ;;
esac
dir="build-release-$compiler"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$cxx"
cmake --build "$dir" -j "$(nproc 2>/dev/null || echo 2)"
echo "release build with $compiler: $dir"
