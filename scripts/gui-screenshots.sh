#!/usr/bin/env bash
# Runs the screenshot tours of the three programs twice: offscreen, and on a virtual X display
# (Xvfb) with a window manager (openbox), where the tours also picture the whole screen so that
# the placement of the windows can be seen. Needs a build (the targets gui_screenshot_tour,
# matrifix_screenshot_tour and flowbench_screenshot_tour) and, for the second run, the packages
# xvfb and openbox.
#   bash scripts/gui-screenshots.sh [out-folder]   (default: screenshots)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-screenshots}"
tours=(
  "locavant:$root/build/tests/gui/gui_screenshot_tour"
  "matrifix:$root/build/tests/matrifix_gui/matrifix_screenshot_tour"
  "flowbench:$root/build/tests/flowbench_gui/flowbench_screenshot_tour"
)
for t in "${tours[@]}"; do
  [ -x "${t#*:}" ] || {
    echo "build the tours first: cmake --build build --target gui_screenshot_tour" \
      "matrifix_screenshot_tour flowbench_screenshot_tour" >&2
    exit 1
  }
done

for t in "${tours[@]}"; do
  QT_QPA_PLATFORM=offscreen "${t#*:}" "$out/offscreen/${t%%:*}"
done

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
for t in "${tours[@]}"; do
  DISPLAY="$display" QT_QPA_PLATFORM=xcb "${t#*:}" "$out/xvfb-openbox/${t%%:*}"
done
