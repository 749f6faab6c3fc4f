#!/usr/bin/env bash
# The benchmark table (scripts/bench-table.py) on a small bench folder and Google Benchmark output made here:
# the facts come from the Bench lines, each figure from its run, a time target is marked met or missed, the
# README outside the marker lines is left byte for byte, and a second run replaces the first run's table.
set -uo pipefail
script=$(cd "$(dirname "$0")/../.." && pwd)/scripts/bench-table.py
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bench" "$work/json"
begin="<!-- bench.sh: the figures of its last run begin; edit the Bench lines of bench/*_bench.cpp, not this -->"
end="<!-- bench.sh: the figures of its last run end -->"

cat >"$work/bench/tile_bench.cpp" <<'EOF'
// A bench file of the test.
//
// Bench BM_TileTap: a tap on the board, with the frame
//     after it. Target: under 0.1 ms.
// Bench BM_TileFrame: one frame at N tiles. Target: under 2 µs.
// Bench BM_TileStart: the start, timed by itself. Target: under 100 ms CPU, under 64 MB.
BENCHMARK(BM_TileTap);
BENCHMARK(BM_TileFrame)->Arg(1)->Arg(2);
BENCHMARK(BM_TileStart);
EOF
cat >"$work/json/tile_bench.json" <<'EOF'
{"context": {"date": "2026-12-28T10:00:00+00:00", "num_cpus": 4, "mhz_per_cpu": 2000, "load_avg": [1.5, 1, 1]},
 "benchmarks": [
  {"name": "BM_TileTap", "run_name": "BM_TileTap", "run_type": "iteration", "iterations": 100,
   "real_time": 52.0, "cpu_time": 50.0, "time_unit": "us", "cells": 144},
  {"name": "BM_TileFrame/1", "run_name": "BM_TileFrame/1", "run_type": "iteration", "iterations": 100,
   "real_time": 1.2, "cpu_time": 1.0, "time_unit": "us"},
  {"name": "BM_TileFrame/2", "run_name": "BM_TileFrame/2", "run_type": "iteration", "iterations": 100,
   "real_time": 3.1, "cpu_time": 3.0, "time_unit": "us"},
  {"name": "BM_TileFrame_BigO", "run_name": "BM_TileFrame", "run_type": "aggregate", "aggregate_name": "BigO",
   "cpu_coefficient": 1.5, "real_coefficient": 1.6, "big_o": "N", "time_unit": "us"},
  {"name": "BM_TileStart/iterations:10/manual_time", "run_name": "BM_TileStart/iterations:10/manual_time",
   "run_type": "iteration", "iterations": 10, "real_time": 30.5, "cpu_time": 0.2, "time_unit": "ms", "peak_MB": 11.25}
 ]}
EOF
printf '%s\n' "# Benchmarks" "" "Kept as written." "" "$begin" "an old table" "$end" "" "Kept too." >"$work/README.md"

failed=0
expect() {
  if grep -qF -- "$1" "$work/README.md"; then echo "ok: $2"; else echo "FAILED: $2: no \"$1\" in:"; cat "$work/README.md"; failed=1; fi
}
run() {
  python3 "$script" write "$work/README.md" "$work/json" --bench-dir "$work/bench" \
    --extra '`runner`|whole process|a cold start|20 ms CPU|under 100 ms CPU (met)'
}
run || { echo "FAILED: the writer failed"; exit 1; }
expect '| tile_bench | `BM_TileTap` | a tap on the board, with the frame after it | 50 µs CPU, `cells` 144 | under 0.1 ms (met) |' \
  "a fact continued on a second line, a met target and a counter"
expect '|  | `BM_TileFrame/1` | one frame at N tiles | 1 µs CPU | under 2 µs (met) |' "a family's first row"
expect '|  | `BM_TileFrame/2` |  | 3 µs CPU | under 2 µs (**missed**) |' "a later row of the family, over its target"
expect '|  | `BM_TileFrame_BigO` |  | 1.5 µs · N (fitted) |  |' "the fitted curve"
expect '| `BM_TileStart/iterations:10/manual_time` | the start, timed by itself | 30.5 ms, `peak_MB` 11.25 | under 100 ms CPU, under 64 MB (met) |' \
  "a benchmark that times itself, by its own time"
expect '| `runner` | whole process | a cold start | 20 ms CPU | under 100 ms CPU (met) |' "a row measured outside"
expect 'Last run: 2026-12-28T10:00:00+00:00, 4 CPUs at 2000 MHz' "the date and the machine"
expect 'load average 1.5 to 1.5' "the load"
first=$(cat "$work/README.md")
if [ "$(head -n 4 "$work/README.md")" = "$(printf '%s\n' "# Benchmarks" "" "Kept as written." "")" ] &&
   [ "$(tail -n 2 "$work/README.md")" = "$(printf '%s\n' "" "Kept too.")" ] && ! grep -q "an old table" "$work/README.md"; then
  echo "ok: the text around the markers kept, the old table gone"
else
  echo "FAILED: the text around the markers changed:"; cat "$work/README.md"; failed=1
fi
run
if [ "$(cat "$work/README.md")" = "$first" ]; then echo "ok: a second run gives the same file"; else
  echo "FAILED: a second run changed the file:"; diff <(echo "$first") "$work/README.md"; failed=1
fi
printf '%s\n' "# Benchmarks" "no markers" >"$work/README.md"
if output=$(run 2>&1); then echo "FAILED: a README without markers was written"; failed=1
elif [[ $output == *"needs one line"* ]]; then echo "ok: a README without markers fails"
else echo "FAILED: unclear message: $output"; failed=1; fi
exit $failed
