#!/usr/bin/env bash
# Runs the GUI monkey of each program (random clicks, typing, keys and dialog answers on every
# window it reaches, with state checks after each step) for SECONDS, offscreen, from a seed.
# One line per program; exits non-zero when any monkey finds a fault (its steps are in the log).
#   bash scripts/monkey.sh [SECONDS] [SEED]   (default 600 s each; the seed of the test suite)
# Needs a build: cmake --build build
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-600}"
seed="${2:-}"
case "$seconds" in '' | *[!0-9]*) echo "usage: $0 [SECONDS] [SEED]" >&2; exit 2 ;; esac
logs="$root/build/monkey"
mkdir -p "$logs"
status=0
for test in gui/gui_monkey_test matrifix_gui/matrifix_gui_monkey_test \
  flowbench_gui/flowbench_gui_monkey_test; do
  binary="$root/build/tests/$test"
  [ -x "$binary" ] || { echo "build the tests first: cmake --build build" >&2; exit 1; }
  name="$(basename "$test")"
  set +e
  # QtTest stops a test function after 5 minutes unless told otherwise.
  env MONKEY_SECONDS="$seconds" ${seed:+MONKEY_SEED="$seed"} QT_QPA_PLATFORM=offscreen \
    QTEST_FUNCTION_TIMEOUT=$(((seconds + 300) * 1000)) "$binary" -maxwarnings 0 2>&1 |
    grep -v "This plugin does not support" >"$logs/$name.log"
  rc=${PIPESTATUS[0]}
  set -e
  steps=$(sed -n 's/.*QINFO.* \([0-9]*\) steps$/\1/p' "$logs/$name.log" | tail -1)
  if [ "$rc" -eq 0 ]; then
    printf '%-28s %8s steps  ok\n' "$name" "${steps:-?}"
  else
    printf '%-28s %8s steps  FAILED (see %s)\n' "$name" "${steps:-?}" "$logs/$name.log"
    status=1
  fi
done
exit "$status"
