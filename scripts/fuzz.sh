#!/usr/bin/env bash
# Builds every fuzz target with clang (libFuzzer, ASan, UBSan) in build/fuzz and runs them all at once: the
# stage-file readers, the cloud-save text, the CSV reader, the stored texts of the player's progress
# (placements, clear table, red dots, daily-mission board, word-event goods), the settings file and the
# stored floor outlines.
#
#   bash scripts/fuzz.sh        long random runs, FUZZ_SECONDS each (default 30): a fresh random seed every
#                               time, and what a target finds grows its corpus under build/fuzz/corpus, so a
#                               later run goes on from there.
#   bash scripts/fuzz.sh --ci   what CI runs (scripts/test.sh): the seed corpus, then FUZZ_RUNS inputs (default
#                               2000) made from it with the fixed seed 1; nothing is kept, so every run gives
#                               the same result and a failure means the change broke something.
#
# The seed corpus of a target: its folder in tests/fuzz/corpus, plus seeds made here from the sample content
# (the stage sources, the content and language tables) and from the store of a sample run.
# A crash leaves build/fuzz/<target>-crash-*. Fix it at its cause, and put the input into the target's folder
# in tests/fuzz/corpus (named for what it holds) in the same commit as the fix: CI then replays it for good.
set -euo pipefail
cd "$(dirname "$0")/.."
ci=0
[ "${1:-}" = "--ci" ] && ci=1
seconds=${FUZZ_SECONDS:-30}
runs=${FUZZ_RUNS:-2000}
jobs=${FUZZ_BUILD_JOBS:-$(nproc)}
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ not found, skipped"
  exit 0
fi
# Every target of tests/fuzz (one fuzz_*.cpp each); the stage-file readers' are fuzz_stages_*.
targets=() stage_targets=()
for source in tests/fuzz/fuzz_*.cpp; do
  target=$(basename "$source" .cpp)
  targets+=("$target")
  if [[ $target == fuzz_stages_* ]]; then stage_targets+=("$target"); fi
done
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG='-g -O1' \
  -DCMAKE_CXX_FLAGS='-fsanitize=fuzzer-no-link' -DLUMAREEF_SANITIZE=ON -DLUMAREEF_WERROR=ON -DLUMAREEF_BENCH=OFF >/dev/null
cmake --build build/fuzz -j "$jobs" --target "${targets[@]}" lumareef_run

# The made seeds, afresh every run: they follow the content.
seeds=build/fuzz/seeds
rm -rf "$seeds"
for target in "${targets[@]}"; do mkdir -p "$seeds/$target"; done
# Stage readers: every stage source and every kind's own table, marked (first byte 1) as a plain text for the
# harness to encipher.
for target in "${stage_targets[@]}"; do
  for source in content/stages/data/*.csv content/kinds/*/stages/data/*.csv content/kinds/*/data/*.csv; do
    [ -f "$source" ] || continue
    { printf '\001'; cat "$source"; } >"$seeds/$target/$(basename "$source")"
  done
done
# The CSV reader: every content table (a kind's named after its folder, since kinds share table names) and two
# language tables.
cp content/data/*.csv content/language/Language_en.csv content/language/Language_ar.csv "$seeds/fuzz_csv_reader/"
for table in content/kinds/*/data/*.csv; do
  kind=${table#content/kinds/} kind=${kind%%/*}
  cp "$table" "$seeds/fuzz_csv_reader/$kind-$(basename "$table")"
done
# The settings file: the store of a sample run to the aquarium, and its first half.
sample=$(mktemp -d)
build/fuzz/app/lumareef_run --hide-log --seconds 22 --start-time 1767614400 --time-zone UTC0 --data-dir "$sample" >/dev/null
cp "$sample/UserDefault.store" "$seeds/fuzz_settings_file/sample-run"
head -c 600 "$sample/UserDefault.store" >"$seeds/fuzz_settings_file/cut"
rm -rf "$sample"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
pids=()
for target in "${targets[@]}"; do
  # libFuzzer writes what it finds into the first folder only: the seed folders stay as they are.
  if [ "$ci" -eq 1 ]; then
    found=build/fuzz/ci/$target
    rm -rf "$found"
    # Compared values steer no mutation: they hold the harness's own temporary paths, which differ by run.
    mode=(-seed=1 -runs="$runs" -use_cmp=0)
  else
    found=build/fuzz/corpus/$target
    mode=(-max_total_time="$seconds")
  fi
  mkdir -p "$found"
  corpus=("$found" "$seeds/$target")
  [ -d "tests/fuzz/corpus/$target" ] && corpus+=("tests/fuzz/corpus/$target")
  build/fuzz/tests/fuzz/"$target" "${mode[@]}" -max_len=4096 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="build/fuzz/$target-" "${corpus[@]}" >"build/fuzz/$target.log" 2>&1 &
  pids+=($!)
done
passed=0 failed=0
for i in "${!targets[@]}"; do
  log=build/fuzz/${targets[$i]}.log
  if wait "${pids[$i]}"; then
    passed=$((passed + 1))
    echo "fuzz: ${targets[$i]} passed ($(grep -m1 -o 'stat::number_of_executed_units: [0-9]*' "$log" || true)," \
      "$(grep -o 'DONE *cov: [0-9]* ft: [0-9]*' "$log" | tail -n1 | sed 's/DONE *//'))"
  else
    echo "fuzz: ${targets[$i]} FAILED; its log:"
    tail -n 60 "$log"
    failed=$((failed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
