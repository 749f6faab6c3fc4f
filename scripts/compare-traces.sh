#!/usr/bin/env bash
# Plays the main job and every runner script of app/scripts on the host runner (preset default) and on the
# runner of PRESET (a cross build under its emulator, or the Clang build of preset asan), with the same
# arguments, and fails unless the traces and snapshot pictures are identical: the same game on both
# processors, or from both compilers.
#   scripts/compare-traces.sh PRESET        (arm64, armhf or asan; both presets built)
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:?usage: scripts/compare-traces.sh PRESET}
# The emulator the cross build's toolchain file chose (cmake/toolchains).
[ -f "build/$preset/CMakeCache.txt" ] || { echo "build/$preset is not configured"; exit 2; }
qemu=$(sed -n 's/^LUMAREEF_QEMU:FILEPATH=//p' "build/$preset/CMakeCache.txt")
emulator=()
host=default
[ -n "$qemu" ] && emulator=("$qemu" -L /) && host=x86-64
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# What each script needs of the runner beyond it (see app/README.md); others run with the defaults.
declare -A script_options=(
  [color_tile]="--seconds 42 --setting Tutorial=10000 --setting GameClearData=15@0@0@0@1"
  [entry_chain]="--seconds 30 --setting Tutorial=10000"
  [number_link]="--seconds 42 --setting Tutorial=10000"
  [fill_one_line]="--seconds 42 --setting Tutorial=10000 --setting GameClearData=6@0@0@0@1"
  [fill_one_line_hint]="--seconds 48 --setting Tutorial=10000 --setting GameClearData=6@0@0@0@1"
  [hue]="--seconds 52 --setting Tutorial=10000 --setting GameClearData=10@0@0@0@1"
  [folding]="--seconds 42 --setting Tutorial=10000 --setting GameClearData=16@0@0@0@1"
  [snapshots]="--seconds 23 --snapshot 18.5,20.5,22.5"
  [snapshots_options]="--seconds 29.5 --setting Tutorial=10000 --snapshot 28.6,29.5"
  [snapshots_language]="--seconds 30.5 --setting Tutorial=10000 --snapshot 30.5"
  [snapshots_sudoku]="--seconds 41 --setting Tutorial=10000 --setting GameClearData=14@0@0@0@1 --snapshot 40.65"
  [sudoku]="--seconds 48 --setting Tutorial=10000 --setting GameClearData=14@0@0@0@1"
  [tap_and_back]="--seconds 24"
  [result_panel]="--seconds 38 --setting Tutorial=10000"
  [puzzle_list]="--seconds 32 --setting Tutorial=10000"
  [snapshots_lock_puzzle]="--seconds 31.5 --setting Tutorial=10000 --snapshot 31.5"
  [snapshots_hard_stage]="--seconds 40.5 --setting Tutorial=10000 --snapshot 40.5"
  [congrats]="--seconds 14 --setting Tutorial=10000 --setting GameClearData=7@2@0@0@0"
  [daily_mission]="--seconds 16 --setting Tutorial=10000 --setting UserFirstSetting=true --setting DailyMissionUpdateTime=1767614400 --setting DailyMission=0!1#1#1#0^2#1#1#0^3#1#1#0^4#1#1#0^5#1#0#0^6#1#0#0"
  [terms_agree]="--language ko"
  [snapshots_decorations]="--seconds 20 --setting Tutorial=10000 --setting UserFirstSetting=true --setting TreasureBoxTime=1767614000 --setting AquariumDeco=28!1@0@300#0#1%2@0@%3@0@^12!1@0@200#150#1%2@0@%3@0@^9!1@0@520#110#1%2@0@%3@0@^104!1@0@430#90#1%2@0@%3@0@ --snapshot 20"
  [aquarium_panel]="--seconds 12.5 --start-time 1796644800 --setting Tutorial=10000 --setting UserFirstSetting=true --setting NewsVersion=0 --setting RouletteFirstOpen=true --snapshot 12.5"
  [aquarium_fish]='--seconds 32 --setting Tutorial=10000 --setting AquariumFIsh=1!1@1#0#1^2!2@2#0#1^4!2@1#1#^7!3@3#0#1^10!1@1#0#1^13!2@1#0#1^101!3@3#0#1 --snapshot 31.5'
  [aquarium_touch]='--seconds 39 --setting Tutorial=10000 --setting AquariumFIsh=1!1@1#0#1^2!2@2#0#1^4!2@1#1#^7!3@3#0#1^10!1@1#0#1^13!2@1#0#1^101!3@3#0#1 --setting AquariumDeco=28!1@0@300#0#1%2@0@%3@0@^12!1@0@200#150#1%2@0@%3@0@^9!1@0@520#110#1%2@0@%3@0@^104!1@0@430#90#1%2@0@%3@0@ --snapshot 31.5'
  [first_clear]="--seconds 66 --setting Tutorial=10000"
  [idle_aquarium]="--seconds 392 --setting Tutorial=10000 --setting guide_06=true --setting guide_07=true"
  [feeding_twice]='--seconds 640 --setting Tutorial=10000 --setting AquariumFIsh=1!1@1#0#1^2!2@2#0#1^4!2@1#1#^7!3@3#0#1^10!1@1#0#1^13!2@1#0#1^101!3@3#0#1'
  [feeding]='--seconds 29 --setting Tutorial=10000 --setting AquariumFIsh=1!1@1#0#1^2!2@2#0#1^4!2@1#1#^7!3@3#0#1^10!1@1#0#1^13!2@1#0#1^101!3@3#0#1 --snapshot 29'
)
runs=("main job|")
for script in app/scripts/*.txt; do
  name=$(basename "$script" .txt)
  runs+=("$name|--script $PWD/$script ${script_options[$name]:-}")
done

# Both runs use the same data folder and snapshot folder (the paths appear in the trace), each made afresh.
play() {
  local side=$1 args=$2; shift 2
  rm -rf "$work/data" "$work/pictures" && mkdir -p "$work/pictures"
  # shellcheck disable=SC2086  # the options are words
  (cd "$work/pictures" && "$@" --content-root "$content_root" --data-dir "$work/data" \
     --start-time 1767614400 --time-zone UTC0 $args) >"$work/$side.trace" 2>&1 || echo "exit status $?" >>"$work/$side.trace"
  rm -rf "$work/$side.pictures" && mv "$work/pictures" "$work/$side.pictures"
}
content_root=$PWD/build/default/content-root
failed=0
for run in "${runs[@]}"; do
  name=${run%%|*} args=${run#*|}
  play host "$args" "$PWD/build/default/app/lumareef_run"
  play cross "$args" "${emulator[@]}" "$PWD/build/$preset/app/lumareef_run"
  if diff -u "$work/host.trace" "$work/cross.trace" >"$work/diff" && diff -r "$work/host.pictures" "$work/cross.pictures" >>"$work/diff"; then
    echo "-- $name: same trace on $host and $preset ($(wc -l <"$work/host.trace") lines)"
  else
    failed=$((failed + 1))
    echo "-- $name: the traces differ ($host first, then $preset):"
    head -n 40 "$work/diff"
  fi
done
echo "traces: $((${#runs[@]} - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
