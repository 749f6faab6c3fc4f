#!/usr/bin/env bash
# Builds every fuzz target with clang (libFuzzer, ASan, UBSan) in build/fuzz and runs them all at once for
# FUZZ_SECONDS each (default 30): the stage-file readers, the cloud-save text, the CSV reader, the stored
# texts of the player's progress (placements, clear table, red dots, daily-mission board, word-event goods)
# and the settings file. Seeds come from the sample content and a sample run's store; what a target finds
# stays in its corpus folder under build/fuzz/corpus, and a crash leaves build/fuzz/<target>-crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-30}
jobs=${FUZZ_BUILD_JOBS:-$(nproc)}
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ not found, skipped"
  exit 0
fi
stage_targets=(fuzz_stages_line fuzz_stages_placement fuzz_stages_slide fuzz_stages_tile fuzz_stages_fold_bridge)
text_targets=(fuzz_cloud_save_text fuzz_placement_text fuzz_clear_table_text fuzz_red_dot_text fuzz_daily_mission_text
  fuzz_word_event_goods_text)
targets=("${stage_targets[@]}" "${text_targets[@]}" fuzz_csv_reader fuzz_settings_file)
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG='-g -O1' \
  -DCMAKE_CXX_FLAGS='-fsanitize=fuzzer-no-link' -DLUMAREEF_SANITIZE=ON -DLUMAREEF_WERROR=OFF -DLUMAREEF_BENCH=OFF >/dev/null
cmake --build build/fuzz -j "$jobs" --target "${targets[@]}" lumareef_run

# Seeds are added to what earlier runs found, so a longer run goes on from there.
corpus=build/fuzz/corpus
seed() {  # seed TARGET NAME TEXT
  mkdir -p "$corpus/$1"
  printf '%s' "$3" >"$corpus/$1/$2"
}
# Stage readers: every stage source, marked (first byte 1) as a plain text for the harness to encipher.
for target in "${stage_targets[@]}"; do
  mkdir -p "$corpus/$target"
  for source in content/stages/data/*.csv content/data/TangramColor.csv; do
    [ -f "$source" ] || continue
    { printf '\001'; cat "$source"; } >"$corpus/$target/$(basename "$source")"
  done
done
# The CSV reader: every content table and language table.
mkdir -p "$corpus/fuzz_csv_reader"
cp content/data/*.csv "$corpus/fuzz_csv_reader/"
cp content/language/Language_en.csv content/language/Language_ar.csv "$corpus/fuzz_csv_reader/"
# The cloud-save reader: a whole text as the game writes it, and a damaged one.
seed fuzz_cloud_save_text whole '(Version_1(GameClearData_0@3@0@0@0!4@12@0@0@1(AquariumFIsh_7!1@1#0#$2#0#$3#0#2%2@1#0#$2#0#$3#0#%3@1#0#$2#0#$3#0#(AquariumDeco_12!1@0@310#420#3%2@2@%3@0@(achievement_4!1@7!0(LastLoginDay_5(LastLoginTimestamp_1767614400(AttenceGift_1(TreasureBoxOpenCount_1(FoodCount_1(ADDExp_25(Coin_500(eventcoin_40(Review_1'
seed fuzz_cloud_save_text damaged '(Coin_-5(achievement_23!1@7!-2(GameClearData_!!@@(LastLoginDay_99(Coin_99999999999'
# The stored texts, each as the game writes it and with some damage.
seed fuzz_placement_text fish '1!1@1#0#$2#0#$3#0#2%2@1#2#1&3$2#0#$3#0#%3@1#0#$2#0#$3#0#^2!1@1#1#4'
seed fuzz_placement_text deco '101!1@0@310#420#3$-5#1e9#2%2@2@%3@0@^102!1@1@'
seed fuzz_clear_table_text whole '0@3@0@0@0!1@0@0@0@0!4@12@2@1@1!17@250@0@0@0'
seed fuzz_clear_table_text damaged '0@-3@x@@!!99@1@1@1@1!4@2147483648@0@0@0!@@@'
seed fuzz_red_dot_text whole '1@2!2@1!3@0!4@2!101@1!102@0'
seed fuzz_red_dot_text damaged '1@9!!@@2!x@1!3@-1'
seed fuzz_daily_mission_text whole '0^4^7!1#1#1#0^2#2#0#0^3#3#0#0^4#4#1#1'
seed fuzz_daily_mission_text damaged '0^^x^99!1#1#1^2#2#0#0#9^#^3#-3#1#1'
seed fuzz_word_event_goods_text whole 'A#3!B#0!C#12!Z#1!0#4!9#2147483647'
seed fuzz_word_event_goods_text damaged 'A#-3!B#!#7!AA#1!C#12#4!Z#99999999999'
# The settings file: the store of a sample run to the aquarium, and its first half.
mkdir -p "$corpus/fuzz_settings_file"
sample=$(mktemp -d)
build/fuzz/app/lumareef_run --hide-log --seconds 22 --start-time 1767614400 --time-zone UTC0 --data-dir "$sample" >/dev/null
cp "$sample/UserDefault.store" "$corpus/fuzz_settings_file/sample-run"
head -c 600 "$sample/UserDefault.store" >"$corpus/fuzz_settings_file/cut"
rm -rf "$sample"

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
