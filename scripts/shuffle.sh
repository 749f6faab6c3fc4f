#!/usr/bin/env bash
# Runs every GoogleTest executable of a build whole, in one process, shuffled and repeated with fixed seeds, so
# that a test passing only on its own or only in file order fails here. The executables come from ctest's own
# test list. Usage: scripts/shuffle.sh <build dir>. SHUFFLE_SEED (default 1) is the first seed; each of the
# SHUFFLE_REPEAT rounds (default 3) draws the next.
set -euo pipefail
dir=$1
seed=${SHUFFLE_SEED:-1}
repeat=${SHUFFLE_REPEAT:-3}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# "<working directory><TAB><executable>" for each executable whose tests ctest runs one by one through a filter.
mapfile -t runs < <(ctest --test-dir "$dir" --show-only=json-v1 | jq -r '
  .tests[] | select((.command // [])[1] // "" | startswith("--gtest_filter="))
  | [((.properties // [])[] | select(.name == "WORKING_DIRECTORY") | .value), .command[0]] | @tsv' | sort -u)
[ ${#runs[@]} -gt 0 ] || { echo "no GoogleTest executables in $dir" >&2; exit 1; }
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
pids=()
for i in "${!runs[@]}"; do
  IFS=$'\t' read -r cwd exe <<<"${runs[$i]}"
  (cd "$cwd" && exec "$exe" --gtest_shuffle --gtest_random_seed="$seed" --gtest_repeat="$repeat" --gtest_brief=1) \
    >"$logs/$i.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!runs[@]}"; do
  exe=${runs[$i]##*$'\t'}
  if wait "${pids[$i]}"; then
    echo "shuffled x$repeat from seed $seed: $(basename "$exe") passed"
  else
    echo "shuffled x$repeat from seed $seed: $(basename "$exe") FAILED"
    cat "$logs/$i.log"
    failed=1
  fi
done
exit $failed
