#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite twice:
# once in the normal build and once under AddressSanitizer + UndefinedBehaviorSanitizer; then
# runs every reader's fuzz target for a few seconds (scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)

for preset in default asan; do
  echo "=== build and test: $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done

echo "=== fuzz the readers briefly"
bash scripts/fuzz.sh 5
