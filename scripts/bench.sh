#!/usr/bin/env bash
# Builds the benchmarks optimised, without sanitizers, in build/bench and runs them; then measures whole
# processes of the desktop runner making a cold first start on the sample content up to the aquarium:
# CPU time (user + system, target under 100 ms) and peak memory (target under 64 MB), best of BENCH_RUNS.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${BENCH_RUNS:-5}
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMAREEF_BENCH=ON >/dev/null
cmake --build build/bench -j "${BENCH_BUILD_JOBS:-$(nproc)}" --target startup_bench engine_frame_bench image_bench \
  path_finder_bench cipher_bench lumareef_run
echo "== benchmarks"
for bench in build/bench/bench/*_bench; do
  "$bench" --benchmark_counters_tabular=true
done

# The first start reaches the aquarium at 19.533 s of game time (the 15 s sign-in wait, then the title).
echo "== whole process: cold first start to the aquarium, best of $runs"
best_cpu="" best_rss=""
for _ in $(seq "$runs"); do
  data=$(mktemp -d)
  figures=$( { /usr/bin/time -f '%U %S %M' build/bench/app/lumareef_run --hide-log --seconds 19.55 \
    --start-time 1767614400 --time-zone UTC0 --data-dir "$data" >"$data/trace" ; } 2>&1 | tail -n 1)
  grep -q 'end: state 11 ' "$data/trace" || { echo "bench: the run did not end in the aquarium"; cat "$data/trace"; exit 1; }
  rm -rf "$data"
  read -r user sys rss <<<"$figures"
  cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.0f", (u + s) * 1000 }')
  if [ -z "$best_cpu" ] || [ "$cpu" -lt "$best_cpu" ]; then best_cpu=$cpu; fi
  if [ -z "$best_rss" ] || [ "$rss" -lt "$best_rss" ]; then best_rss=$rss; fi
done
rss_mb=$(awk -v k="$best_rss" 'BEGIN { printf "%.1f", k / 1024 }')
echo "cold start CPU: ${best_cpu} ms (target under 100 ms)"
echo "cold start peak memory: ${rss_mb} MB (target under 64 MB)"
