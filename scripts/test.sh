#!/usr/bin/env bash
# Builds and runs every test, in the default preset and under the sanitizers, then fuzzes the stage readers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)
for preset in default asan; do
  echo "== preset: $preset"
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
echo "== fuzz: stage-file readers"
bash scripts/fuzz.sh
