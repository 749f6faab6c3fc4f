#!/usr/bin/env bash
# Runs every test executable of a built preset whole, in one process each, in shuffled order (through
# the build's emulator in a cross build): a test that leans on another's leftovers fails here.
#   scripts/test-binaries.sh PRESET
# TEST_SEED fixes the shuffle (1..99999; printed either way), TEST_REPEAT the rounds (default 1, each
# shuffled anew from the seed), TEST_JOBS the executables run at once,
# TEST_SKIP names executables to leave out (space-separated).
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:?usage: scripts/test-binaries.sh PRESET}
build=build/$preset
seed=${TEST_SEED:-$((RANDOM % 99999 + 1))}
repeat=${TEST_REPEAT:-1}
# As the asan test preset sets them; a build without the sanitizers ignores them.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
jobs=${TEST_JOBS:-$(nproc)}
skip=" ${TEST_SKIP:-} "
logs=$build/test-binaries
rm -rf "$logs" && mkdir -p "$logs"

# One line per executable from CTest's own listing: working folder, a tab, then the command up to the
# executable (emulator included; the build's paths hold no spaces).
mapfile -t binaries < <(ctest --test-dir "$build" -N -V | awk '
  /^[0-9]+: Test command: / {
    cmd = ""; sub(/^[0-9]+: Test command: /, "")
    i = index($0, " \"--gtest_filter="); if (i) { cmd = substr($0, 1, i - 1); gsub(/"/, "", cmd) }
    next }
  /^[0-9]+: Working Directory: / {
    if (cmd != "" && !seen[cmd]++) { sub(/^[0-9]+: Working Directory: /, ""); print $0 "\t" cmd }
    cmd = "" }')
[ ${#binaries[@]} -gt 0 ] || { echo "no test executables in $build (build the preset first)"; exit 1; }
echo "== whole test executables of $preset, shuffled from seed $seed, $repeat round(s)"

run_one() {
  local dir=$1 name=$2; shift 2
  local start=$SECONDS status=0
  (cd "$dir" && timeout 1200 "$@" --gtest_shuffle --gtest_random_seed="$seed" --gtest_repeat="$repeat" \
     --gtest_brief=1) >"$logs/$name.log" 2>&1 || status=$?
  echo "$status $((SECONDS - start))" >"$logs/$name.result"
}

for entry in "${binaries[@]}"; do
  IFS=$'\t' read -r dir command <<<"$entry"
  read -ra words <<<"$command"
  name=$(basename "${words[-1]}")
  [[ $skip == *" $name "* ]] && { echo "-- $name: left out (TEST_SKIP)"; continue; }
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_one "$dir" "$name" "${words[@]}" &
done
wait

passed=0 failed=0
for result in "$logs"/*.result; do
  name=$(basename "$result" .result)
  read -r status seconds <"$result"
  if [ "$status" -eq 0 ]; then
    passed=$((passed + 1)); echo "-- $name: passed (${seconds}s)"
  else
    failed=$((failed + 1)); echo "-- $name: FAILED with status $status (${seconds}s); its output:"
    tail -n 60 "$logs/$name.log"
  fi
done
echo "executables: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
