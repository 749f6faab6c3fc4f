#!/usr/bin/env bash
# Builds the benchmarks optimised, without sanitizers, in build/bench and runs them; then measures whole
# processes of the desktop runner making a cold first start on the sample content up to the aquarium:
# CPU time (user + system) and peak memory, best of BENCH_RUNS. Writes the run's figures, with what each
# benchmark measures and its target (the Bench lines of its bench/*_bench.cpp), into bench/README.md between its
# marker lines (scripts/bench-table.py); BENCH_README=FILE writes them there instead.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${BENCH_RUNS:-5}
readme=${BENCH_README:-bench/README.md}
# A benchmark without its facts, or a README without its markers, is found before the slow part.
python3 scripts/bench-table.py check bench "$readme"
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMAREEF_BENCH=ON >/dev/null
cmake --build build/bench -j "${BENCH_BUILD_JOBS:-$(nproc)}" --target benchmarks lumareef_run
figures=$(mktemp -d)
trap 'rm -rf "$figures"' EXIT
echo "== benchmarks"
for bench in build/bench/bench/*_bench; do
  "$bench" --benchmark_counters_tabular=true --benchmark_out="$figures/$(basename "$bench").json" \
    --benchmark_out_format=json
done

# The first start reaches the aquarium at 19.533 s of game time (the 15 s sign-in wait, then the title).
cpu_target=40 rss_target=64
echo "== whole process: cold start to the aquarium, best of $runs"
# CPU from the shell's `times` (to the millisecond; /usr/bin/time rounds to 10 ms), which counts the runner and
# the time command that reads its peak memory: ms, then peak resident KB.
to_ms() { awk '{ split($1, u, /[ms]/); split($2, s, /[ms]/); printf "%.0f", (u[1] * 60 + u[2] + s[1] * 60 + s[2]) * 1000 }'; }
best_cpu="" best_rss=""
for _ in $(seq "$runs"); do
  data=$(mktemp -d)
  cpu=$( (/usr/bin/time -f '%M' -o "$data/rss" build/bench/app/lumareef_run --hide-log --seconds 19.55 \
    --start-time 1767614400 --time-zone UTC0 --data-dir "$data" >"$data/trace"; times) | tail -n 1 | to_ms)
  rss=$(tail -n 1 "$data/rss")
  grep -q 'end: state 11 ' "$data/trace" || { echo "bench: the run did not end in the aquarium"; cat "$data/trace"; exit 1; }
  rm -rf "$data"
  if [ -z "$best_cpu" ] || [ "$cpu" -lt "$best_cpu" ]; then best_cpu=$cpu; fi
  if [ -z "$best_rss" ] || [ "$rss" -lt "$best_rss" ]; then best_rss=$rss; fi
done
rss_mb=$(awk -v k="$best_rss" 'BEGIN { printf "%.1f", k / 1024 }')
echo "cold start CPU: ${best_cpu} ms (target under $cpu_target ms)"
echo "cold start peak memory: ${rss_mb} MB (target under $rss_target MB)"
met() { awk -v f="$1" -v t="$2" 'BEGIN { print (f < t) ? "met" : "**missed**" }'; }
python3 scripts/bench-table.py write "$readme" "$figures" \
  --extra "\`lumareef_run\`|whole process|a cold first start to the aquarium, its CPU from the shell's \`times\` and its peak memory from \`/usr/bin/time\`, best of $runs (the process's own start and exit and the runner's trace included)|${best_cpu} ms CPU, ${rss_mb} MB peak|under $cpu_target ms CPU ($(met "$best_cpu" $cpu_target)), under $rss_target MB ($(met "$rss_mb" $rss_target))"
echo "== figures written to $readme"
