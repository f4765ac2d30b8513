#!/usr/bin/env bash
# Start-up to the first frame, the program against a bare Qt window, in turn
# (A B A B ...), N runs each after a warm-up: bench/startup.sh [N]
# Whole processes: wall time, and CPU time (user + system) as the shell
# accounts it. Uses the display in DISPLAY, or the offscreen platform
# without one.
set -euo pipefail
cd "$(dirname "$0")/.."
n=${1:-20}
target=1.5
a=build-bench/bench/startup_window
b=build-bench/bench/startup_bare
if [ -z "${DISPLAY:-}" ]; then
  # Headless: an offscreen screen large enough for the window at its place.
  config=$(mktemp --suffix=.json)
  trap 'rm -f "$config"' EXIT
  echo '{"windowFrameMargins": false, "screens": [{"name": "OFF", "x": 0, "y": 0, "width": 1600, "height": 1000, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}' >"$config"
  export QT_QPA_PLATFORM="offscreen:configfile=$config"
fi
"$a" 2>/dev/null; "$b" 2>/dev/null
# One run: "wall cpu" in microseconds.
run() {
  local TIMEFORMAT='%3R %3U %3S' t
  t=$({ time "$1" >/dev/null 2>&1; } 2>&1)
  awk -v t="$t" 'BEGIN { split(t, f, " "); printf "%d %d\n", f[1] * 1e6, (f[2] + f[3]) * 1e6 }'
}
wa=() ca=() wb=() cb=()
for ((i = 0; i < n; ++i)); do
  read -r w c < <(run "$a"); wa+=("$w"); ca+=("$c")
  read -r w c < <(run "$b"); wb+=("$w"); cb+=("$c")
done
median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2)}'; }
awk -v wa="$(median "${wa[@]}")" -v wb="$(median "${wb[@]}")" -v ca="$(median "${ca[@]}")" -v cb="$(median "${cb[@]}")" \
    -v n="$n" -v target="$target" 'BEGIN {
  printf "start-up to the first frame, medians of %d runs each, program / bare Qt window (target <= %.1f):\n", n, target
  printf "  wall %7.1f ms / %7.1f ms  ratio %.2f  %s\n", wa / 1000, wb / 1000, wa / wb, wa / wb <= target ? "reached" : "NOT reached"
  printf "  cpu  %7.1f ms / %7.1f ms  ratio %.2f  %s\n", ca / 1000, cb / 1000, ca / cb, ca / cb <= target ? "reached" : "NOT reached" }'
