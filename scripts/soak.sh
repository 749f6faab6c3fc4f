#!/usr/bin/env bash
# The random-input soak: sessions of the whole game, each in a process of its own, driven by random touches,
# back keys, pauses, clock jumps and host callbacks, checked after every frame. Runs for SOAK_SECONDS
# (default 1800) in the SOAK_PRESET build (default asan; SOAK_BUILD_DIR names another build directory) from
# SOAK_SEED (default a new seed, printed). A failure prints its seed, its last events and how to replay it;
# its event log and the store it started from are kept in <build dir>/soak. SOAK_NO_BUILD=1 uses the build
# as it is. Each session reports its frame times after the start-up (p50, p99, max) and the heap in use at its
# start and end. SOAK_FLAT_HEAP=1 runs instead one session of ten minutes of game time (36000 frames, as fast as
# they go) in the default build and fails when its heap (all of it, the texture cache's decoded pixels included)
# moves by more than SOAK_HEAP_MB (default 2) after the first game minute; SOAK_HEAP_MB alone sets that limit
# for every session. Every SOAK_TOUR_EVERY-th session (default 3; 0 for none) is a player who goes into each puzzle
# kind in turn through the menus and plays on in it; the run lists per kind the times entered and the events played
# there, and fails on a kind never entered.
set -euo pipefail
cd "$(dirname "$0")/.."
flat=${SOAK_FLAT_HEAP:-0}
if [ "$flat" = 1 ]; then preset=${SOAK_PRESET:-default}; else preset=${SOAK_PRESET:-asan}; fi
dir=${SOAK_BUILD_DIR:-build/$preset}
seconds=${SOAK_SECONDS:-1800}
seed=${SOAK_SEED:-random}
frames=${SOAK_FRAMES:-8000}
heap=()
tour=()
[ "${SOAK_TOUR_EVERY:-3}" = 0 ] || tour=(--tour-every "${SOAK_TOUR_EVERY:-3}")
[ -z "${SOAK_HEAP_MB:-}" ] || heap=(--heap-limit-mb "$SOAK_HEAP_MB")
if [ "${SOAK_NO_BUILD:-0}" != 1 ]; then
  [ -n "${SOAK_BUILD_DIR:-}" ] || cmake --preset "$preset" >/dev/null
  cmake --build "$dir" -j "${SOAK_BUILD_JOBS:-$(nproc)}" --target lumareef_soak
fi
if [ "$flat" = 1 ]; then
  exec "$dir/tests/soak/lumareef_soak" --seed "$seed" --sessions 1 --frames "${SOAK_FRAMES:-36000}" \
    --damage-every 0 --heap-limit-mb "${SOAK_HEAP_MB:-2}" --report-dir "$dir/soak"
fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
exec "$dir/tests/soak/lumareef_soak" --seed "$seed" --seconds "$seconds" --sessions 1 --frames "$frames" \
  --progress 25 --report-dir "$dir/soak" "${heap[@]}" "${tour[@]}"
