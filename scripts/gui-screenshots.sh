#!/usr/bin/env bash
# Runs the screenshot tour twice: offscreen, and on a virtual X display (Xvfb) with a window
# manager (openbox), where it also pictures the whole screen so that the placement of the
# windows can be seen. Needs a build (build/tests/gui/gui_screenshot_tour) and, for the second
# run, the packages xvfb and openbox.
#   bash scripts/gui-screenshots.sh [out-folder]   (default: screenshots)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
tour="$root/build/tests/gui/gui_screenshot_tour"
out="${1:-screenshots}"
[ -x "$tour" ] || { echo "build the tour first: cmake --build build --target gui_screenshot_tour" >&2; exit 1; }

QT_QPA_PLATFORM=offscreen "$tour" "$out/offscreen"

command -v Xvfb >/dev/null && command -v openbox >/dev/null || {
  echo "Xvfb or openbox missing: apt-get install -y xvfb openbox" >&2; exit 1; }
display=":${GUI_SCREENSHOT_DISPLAY:-97}"
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp &
xvfb_pid=$!
trap 'kill ${wm_pid:-} "$xvfb_pid" 2>/dev/null || true' EXIT
sleep 1
DISPLAY="$display" openbox &
wm_pid=$!
sleep 1
DISPLAY="$display" QT_QPA_PLATFORM=xcb "$tour" "$out/xvfb-openbox"
