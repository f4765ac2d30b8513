#!/usr/bin/env bash
# Start-up to the first frame, the program against a bare Qt window, in turn
# (A B A B ...), N runs each after a warm-up: bench/startup.sh [N]
# Uses the display in DISPLAY, or the offscreen platform without one.
set -euo pipefail
cd "$(dirname "$0")/.."
n=${1:-20}
a=build-bench/bench/startup_window
b=build-bench/bench/startup_bare
if [ -z "${DISPLAY:-}" ]; then
  # Headless: an offscreen screen large enough for the window at its place.
  config=$(mktemp --suffix=.json)
  trap 'rm -f "$config"' EXIT
  echo '{"windowFrameMargins": false, "screens": [{"name": "OFF", "x": 0, "y": 0, "width": 1600, "height": 1000, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}' >"$config"
  export QT_QPA_PLATFORM="offscreen:configfile=$config"
fi
"$a"; "$b"
ms() { local s e; s=$(date +%s%N); "$1"; e=$(date +%s%N); echo $(((e - s) / 1000)); }
ta=() tb=()
for ((i = 0; i < n; ++i)); do ta+=("$(ms "$a")"); tb+=("$(ms "$b")"); done
median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2)}'; }
ma=$(median "${ta[@]}") mb=$(median "${tb[@]}")
awk -v a="$ma" -v b="$mb" -v n="$n" 'BEGIN {
  printf "start-up to the first frame, median of %d: program %.1f ms, bare Qt window %.1f ms, ratio %.2f\n", n, a / 1000, b / 1000, a / b }'
