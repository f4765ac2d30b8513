#!/usr/bin/env bash
# Builds the formula fuzzer and the reader of the work files with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) into build-fuzz/ and runs it.
#   fuzz/run.sh smoke   a few seconds of each over its checked-in corpus
#   fuzz/run.sh long    a long run of the formula fuzzer (FUZZ_SECONDS, default
#                       1800); what it finds is kept in build-fuzz/corpus
#   fuzz/run.sh work    a long run of the work-file reader, kept in
#                       build-fuzz/work-corpus
# Exits non-zero when the fuzzer finds a failing input (saved in build-fuzz/).
set -euo pipefail

mode=${1:-smoke}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"

cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j 2 >/dev/null

fuzzer="$build/expr_fuzz"
common=(-dict="$root/fuzz/expr.dict" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$build/"
        -print_final_stats=1)
work=(-dict="$root/fuzz/work.dict" -timeout=10 -rss_limit_mb=2048 -max_len=8192 -artifact_prefix="$build/work-"
      -print_final_stats=1)

case "$mode" in
smoke)
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    "$fuzzer" "${common[@]}" -max_total_time="${FUZZ_SECONDS:-5}" "$scratch" "$root/fuzz/corpus" 2>&1 | tail -n 12
    mkdir "$scratch/work"
    "$build/work_fuzz" "${work[@]}" -max_total_time="${FUZZ_SECONDS:-5}" "$scratch/work" "$root/fuzz/work-corpus" \
        2>&1 | tail -n 12
    ;;
work)
    mkdir -p "$build/work-corpus"
    "$build/work_fuzz" "${work[@]}" -max_total_time="${FUZZ_SECONDS:-1800}" "$build/work-corpus" \
        "$root/fuzz/work-corpus"
    ;;
long)
    mkdir -p "$build/corpus"
    "$fuzzer" "${common[@]}" -max_total_time="${FUZZ_SECONDS:-1800}" "$build/corpus" "$root/fuzz/corpus"
    ;;
*)
    echo "usage: $0 smoke|long|work" >&2
    exit 2
    ;;
esac
