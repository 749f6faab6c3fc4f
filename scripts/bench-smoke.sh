#!/usr/bin/env bash
# Runs every benchmark program of a build once with a tiny minimum time: no figures are kept, only that each one
# runs to its end (a benchmark builds its game anew for every case and every run of a case, so a game that leaves
# something behind when it goes crashes here).
#   bash scripts/bench-smoke.sh [build dir, default build/default]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
programs=()
for program in "$build"/bench/*_bench; do
  [ -f "$program" ] && [ -x "$program" ] && programs+=("$program")
done
if [ ${#programs[@]} -eq 0 ]; then
  echo "no benchmark programs under $build/bench" >&2
  exit 1
fi
# Google Benchmark 1.7 reads the minimum time as plain seconds ("0.01"); the "0.01s" form came with 1.8.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
failed=0
for program in "${programs[@]}"; do
  echo "-- $(basename "$program")"
  # The figures and the machine banner are dropped; a failing program's last lines are shown.
  if ! "$program" --benchmark_min_time=0.01 > "$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "### $(basename "$program") failed ###" >&2
    failed=1
  fi
done
exit $failed
