#!/usr/bin/env bash
# A long random-use run on the sanitizer build: run.sh [SEEDS] [ACTIONS] [FIRST_SEED]
# Each seed runs in a process of its own, so that a crash is the seed's
# alone; the actions of a failed seed stay in build-test/monkey-runs/monkey-seed-N.scn
# (replay: ./build-test/scenario-run FILE). Prints the totals at the end.
set -uo pipefail
cd "$(dirname "$0")/../.."
seeds=${1:-10}
actions=${2:-10000}
first=${3:-1001}
out=${MONKEY_OUT:-build-test/monkey-runs}
monkey=${MONKEY:-./build-test/monkey}
mkdir -p "$out"
total=0 failed=0 start=$(date +%s)
for ((seed = first; seed < first + seeds; ++seed)); do
  result=$(QT_QPA_PLATFORM=offscreen "$monkey" --seed "$seed" --actions "$actions" \
             --out "$out/monkey-seed-$seed.scn" 2>"$out/monkey-seed-$seed.err")
  status=$?
  echo "$result"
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
awk -v s="$seeds" -v f="$first" -v n="$total" -v t="$seconds" -v x="$failed" 'BEGIN {
  printf "monkey: %d seeds (%d to %d), %d actions in %d s (%.0f actions/s), %d failures\n", s, f, f + s - 1, n, t, (t > 0 ? n / t : 0), x }'
[ "$failed" -eq 0 ]
