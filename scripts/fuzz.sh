#!/usr/bin/env bash
# Builds the stage-file fuzz targets with clang (libFuzzer, ASan, UBSan) in build/fuzz and runs each
# for a short while, all at once. Seeds come from the sample stage sources. FUZZ_SECONDS sets the time.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-20}
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ not found, skipped"
  exit 0
fi
targets=(fuzz_stages_line fuzz_stages_placement fuzz_stages_slide fuzz_stages_tile fuzz_stages_fold_bridge
  fuzz_cloud_save_text)
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG='-g -O1' \
  -DCMAKE_CXX_FLAGS='-fsanitize=fuzzer-no-link' -DLUMAREEF_SANITIZE=ON -DLUMAREEF_WERROR=OFF -DLUMAREEF_BENCH=OFF >/dev/null
cmake --build build/fuzz -j "$(nproc)" --target "${targets[@]}"

# Seeds: every stage source, marked (first byte 1) as a plain text for the harness to encipher.
corpus=build/fuzz/corpus
rm -rf "$corpus"
for target in "${targets[@]}"; do
  mkdir -p "$corpus/$target"
  for source in content/stages/data/*.csv content/data/TangramColor.csv; do
    [ -f "$source" ] || continue
    { printf '\001'; cat "$source"; } > "$corpus/$target/$(basename "$source")"
  done
done

# Seeds of the cloud-save reader: a whole text as the game writes it, and a few damaged ones.
cloud="$corpus/fuzz_cloud_save_text"
printf '(Version_1(GameClearData_0@3@0@0@0!4@12@0@0@1(AquariumFIsh_7!1@1#0#$2#0#$3#0#2%%2@1#0#$2#0#$3#0#%%3@1#0#$2#0#$3#0#(AquariumDeco_12!1@0@310#420#3%%2@2@%%3@0@(achievement_4!1@7!0(LastLoginDay_5(LastLoginTimestamp_1767614400(AttenceGift_1(TreasureBoxOpenCount_1(FoodCount_1(ADDExp_25(Coin_500(eventcoin_40(Review_1' >"$cloud/whole"
printf '(Coin_-5(achievement_23!1@7!-2(GameClearData_!!@@(LastLoginDay_99(Coin_99999999999' >"$cloud/damaged"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
pids=()
for target in "${targets[@]}"; do
  build/fuzz/tests/fuzz/"$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="build/fuzz/$target-" "$corpus/$target" >"build/fuzz/$target.log" 2>&1 &
  pids+=($!)
done
passed=0 failed=0
for i in "${!targets[@]}"; do
  if wait "${pids[$i]}"; then
    passed=$((passed + 1))
    echo "fuzz: ${targets[$i]} passed ($(grep -m1 -o 'stat::number_of_executed_units: [0-9]*' "build/fuzz/${targets[$i]}.log" || true))"
  else
    echo "fuzz: ${targets[$i]} FAILED; its log:"
    tail -n 60 "build/fuzz/${targets[$i]}.log"
    failed=$((failed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
