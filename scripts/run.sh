#!/usr/bin/env bash
# Installs what is missing, builds the suite and starts the locavant program.
# Without a display it runs the command-line tool on a bundled sample instead.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc 2>/dev/null || echo 2)"

if [ -x build/locavant/locavant ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  exec build/locavant/locavant
fi
echo "No display (or no GUI build): running locavant-cli on the bundled sample instead."
exec build/locavant/locavant-cli info --metric euclidean --demand data/samples/city25.euc --coverage 20
