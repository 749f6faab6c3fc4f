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
# The child's own resource use, to the microsecond (GNU time rounds to 10 ms): CPU in ms and peak resident KB.
measure() {  # trace file, command...
  python3 -c '
import resource, subprocess, sys
with open(sys.argv[1], "w") as trace:
    subprocess.run(sys.argv[2:], stdout=trace, check=False)
r = resource.getrusage(resource.RUSAGE_CHILDREN)
print(f"{(r.ru_utime + r.ru_stime) * 1000:.1f} {r.ru_maxrss}")' "$@"
}
best_cpu="" best_rss=""
for _ in $(seq "$runs"); do
  data=$(mktemp -d)
  measured=$(measure "$data/trace" build/bench/app/lumareef_run --hide-log --seconds 19.55 \
    --start-time 1767614400 --time-zone UTC0 --data-dir "$data")
  grep -q 'end: state 11 ' "$data/trace" || { echo "bench: the run did not end in the aquarium"; cat "$data/trace"; exit 1; }
  rm -rf "$data"
  read -r cpu rss <<<"$measured"
  if [ -z "$best_cpu" ] || awk -v a="$cpu" -v b="$best_cpu" 'BEGIN { exit !(a < b) }'; then best_cpu=$cpu; fi
  if [ -z "$best_rss" ] || [ "$rss" -lt "$best_rss" ]; then best_rss=$rss; fi
done
rss_mb=$(awk -v k="$best_rss" 'BEGIN { printf "%.1f", k / 1024 }')
echo "cold start CPU: ${best_cpu} ms (target under $cpu_target ms)"
echo "cold start peak memory: ${rss_mb} MB (target under $rss_target MB)"
met() { awk -v f="$1" -v t="$2" 'BEGIN { print (f < t) ? "met" : "**missed**" }'; }
python3 scripts/bench-table.py write "$readme" "$figures" \
  --extra "\`lumareef_run\`|whole process|a cold first start to the aquarium, the child's own CPU and peak memory from the kernel's accounting, best of $runs (the process's own start and exit and the runner's trace included)|${best_cpu} ms CPU, ${rss_mb} MB peak|under $cpu_target ms CPU ($(met "$best_cpu" $cpu_target)), under $rss_target MB ($(met "$rss_mb" $rss_target))"
echo "== figures written to $readme"
