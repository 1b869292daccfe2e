#!/usr/bin/env bash
# Builds the Debian package of the suite into build/packages/ (the default build, binaries
# stripped): the three programs, their command-line tools, desktop entries, icons, man pages,
# sample data and the Python package for the system's Python. Install it with: sudo apt install ./build/packages/locavant-suite_*.deb
#   bash scripts/package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=build
cmake --preset default >/dev/null
cmake --build "$build" --target locavant locavant-cli matrifix matrifix-cli flowbench flowbench-cli \
  locavant_python -j "$(nproc 2>/dev/null || echo 2)"
(cd "$build" && cpack -G DEB)
ls -l "$build"/packages/*.deb
# The Python package lands where the system's Python finds it.
dpkg-deb -c "$build"/packages/locavant-suite_*.deb | grep 'dist-packages/locavant/_core' >/dev/null ||
  { echo "package.sh: the Python module is missing from the package" >&2; exit 1; }
# Its picture writer beside it (the package is built with Qt, so plot works after installing).
dpkg-deb -c "$build"/packages/locavant-suite_*.deb | grep 'dist-packages/locavant/_picture' >/dev/null ||
  { echo "package.sh: the Python module's picture writer is missing from the package" >&2; exit 1; }
