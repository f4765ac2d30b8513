#!/usr/bin/env bash
# A long random-use run on the sanitizer build: run.sh [SEEDS] [ACTIONS] [FIRST_SEED]
# Each seed runs in a process of its own, so that a crash is the seed's
# alone; the actions of a failed seed stay in build-test/monkey-runs/monkey-seed-N.scn
# (replay: ./build-test/scenario-run FILE). Prints the totals at the end,
# with how often the commands deep in the window ran (and ran to their end);
# every handler's counts, summed over the seeds, are in monkey-runs/handlers.txt.
set -uo pipefail
cd "$(dirname "$0")/../.."
seeds=${1:-10}
actions=${2:-10000}
first=${3:-1001}
out=${MONKEY_OUT:-build-test/monkey-runs}
monkey=${MONKEY:-./build-test/monkey}
mkdir -p "$out"
rm -f "$out"/stats-seed-*.txt
total=0 failed=0 start=$(date +%s)
for ((seed = first; seed < first + seeds; ++seed)); do
  result=$(QT_QPA_PLATFORM=offscreen "$monkey" --seed "$seed" --actions "$actions" --stats \
             --out "$out/monkey-seed-$seed.scn" 2>"$out/monkey-seed-$seed.err")
  status=$?
  grep -v '^monkey: \(handler\|road\)' <<<"$result"
  grep '^monkey: \(handler\|road\)' <<<"$result" >"$out/stats-seed-$seed.txt"
  line=$(head -1 <<<"$result")
  done_actions=$(sed -n 's/.*: \([0-9]*\) actions in.*/\1/p' <<<"$line")
  total=$((total + ${done_actions:-0}))
  if [ "$status" -ne 0 ]; then
    failed=$((failed + 1))
    echo "monkey: seed $seed FAILED (exit $status); actions in $out/monkey-seed-$seed.scn, output in $out/monkey-seed-$seed.err" >&2
    tail -5 "$out/monkey-seed-$seed.err" >&2
  else
    rm -f "$out/monkey-seed-$seed.err"
  fi
done
seconds=$(( $(date +%s) - start ))
# Handler runs and roads summed over the seeds (a seed that crashed has none).
cat "$out"/stats-seed-*.txt 2>/dev/null | awk '
  $2 == "handler" { runs[$3 " " $4] += $5; done[$3 " " $4] += $6 }
  $2 == "road" { started[$3] += $4; finished[$3] += $5 }
  END {
    for (k in runs) printf "%-24s %8d %8d\n", k, runs[k], done[k] > "/dev/stderr"
    for (k in started) printf "road %-20s %8d %8d\n", k, started[k], finished[k] > "/dev/stderr"
  }' 2>"$out/handlers.unsorted"
sort "$out/handlers.unsorted" >"$out/handlers.txt"
rm -f "$out/handlers.unsorted"
echo "monkey: runs (and runs to the end) of the deep commands, over all seeds:"
for h in "Label9 Click" "Label28 Click" "Label45 Click" "Label18 Click" "Label14 Click" "Label58 Click" \
         "Label21 Click" "Label32 Click" "Label44 Click" "Label48 Click" "Label51 Click" "Sg Click" \
         "Image9 MouseUp" "Image19 MouseUp" "Image8 MouseUp" "Image27 MouseUp" "Image6 MouseUp" "Shape1 MouseUp"; do
  awk -v h="$h" '$1 " " $2 == h { printf "monkey:   %-16s %7d (%d)\n", h, $3, $4; found = 1 }
                 END { if (!found) printf "monkey:   %-16s %7d (0)\n", h, 0 }' "$out/handlers.txt"
done
awk '$1 == "road" { printf "monkey:   road %-15s %5d begun, %d played to the end\n", $2, $3, $4 }' "$out/handlers.txt"
awk -v s="$seeds" -v f="$first" -v n="$total" -v t="$seconds" -v x="$failed" 'BEGIN {
  printf "monkey: %d seeds (%d to %d), %d actions in %d s (%.0f actions/s), %d failures\n", s, f, f + s - 1, n, t, (t > 0 ? n / t : 0), x }'
[ "$failed" -eq 0 ]
