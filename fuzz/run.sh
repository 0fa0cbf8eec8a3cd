#!/usr/bin/env bash
# Runs each fuzz target for the given seconds over its seed corpus.
#   fuzz/run.sh BUILD_DIR SECONDS [TARGET...]
# Targets are the names in fuzz/corpus/ (all of them by default). New inputs
# go to BUILD_DIR/fuzz-corpus/<target>, a finding to BUILD_DIR/fuzz-findings/.
# Ends non-zero at the first target that finds a fault.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?build dir}
seconds=${2:?seconds}
shift 2
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for d in fuzz/corpus/*/; do targets+=("$(basename "$d")"); done
fi

mkdir -p "$build/fuzz-findings"
for t in "${targets[@]}"; do
  bin="$build/bin/${t}_fuzz"
  work="$build/fuzz-corpus/$t"
  log="$build/fuzz-findings/$t.log"
  mkdir -p "$work"
  echo "== $t: ${seconds} s"
  if ! "$bin" "$work" "fuzz/corpus/$t" -max_total_time="$seconds" -timeout=10 \
       -print_final_stats=1 -artifact_prefix="$build/fuzz-findings/$t-" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "== $t: FAULT FOUND (input and log in $build/fuzz-findings/)"
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  echo "== $t: ${runs} executions, ${rate}/s, no fault"
done
