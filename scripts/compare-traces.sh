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

# Each script with the options of its header's Options line (app/README.md); none: the defaults.
# shellcheck source=scripts/script-header.sh
source scripts/script-header.sh
runs=("main job|")
for script in app/scripts/*.txt; do
  header_read "$script" || exit 2
  runs+=("$(basename "$script" .txt)|--script $PWD/$script $header_options")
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
