#!/usr/bin/env bash
# Builds and runs every test, in the default preset and under the sanitizers; then a short random-input soak
# under the sanitizers (SOAK_SECONDS, default 120) and every fuzz target for a short while (FUZZ_SECONDS, 30).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)
for preset in default asan; do
  echo "== preset: $preset"
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
  # Every test executable whole, in one process, shuffled: no test may lean on another's leftovers.
  echo "== whole and shuffled: $preset"
  bash scripts/shuffle.sh "build/$preset"
done
echo "== soak: random input under the sanitizers"
SOAK_PRESET=asan SOAK_NO_BUILD=1 SOAK_SECONDS=${SOAK_SECONDS:-120} SOAK_SEED=${SOAK_SEED:-1} bash scripts/soak.sh
echo "== fuzz: content, stage files, stored texts and the settings file"
FUZZ_SECONDS=${FUZZ_SECONDS:-30} bash scripts/fuzz.sh
