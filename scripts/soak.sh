#!/usr/bin/env bash
# The random-input soak: sessions of the whole game, each in a process of its own, driven by random touches,
# back keys, pauses, clock jumps and host callbacks, checked after every frame. Runs for SOAK_SECONDS
# (default 1800) in the SOAK_PRESET build (default asan; SOAK_BUILD_DIR names another build directory) from
# SOAK_SEED (default a new seed, printed). A failure prints its seed, its last events and how to replay it;
# its event log and the store it started from are kept in <build dir>/soak. SOAK_NO_BUILD=1 uses the build
# as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${SOAK_PRESET:-asan}
dir=${SOAK_BUILD_DIR:-build/$preset}
seconds=${SOAK_SECONDS:-1800}
seed=${SOAK_SEED:-random}
frames=${SOAK_FRAMES:-8000}
if [ "${SOAK_NO_BUILD:-0}" != 1 ]; then
  [ -n "${SOAK_BUILD_DIR:-}" ] || cmake --preset "$preset" >/dev/null
  cmake --build "$dir" -j "${SOAK_BUILD_JOBS:-$(nproc)}" --target lumareef_soak
fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
exec "$dir/tests/soak/lumareef_soak" --seed "$seed" --seconds "$seconds" --sessions 1 --frames "$frames" \
  --progress 25 --report-dir "$dir/soak"
