#!/usr/bin/env bash
# Builds and runs every test, in the default preset and under the sanitizers; then the 64-bit ARM build
# (preset arm64): every test executable whole under qemu-aarch64, and the runner's traces against x86-64's;
# then a short random-input soak under the sanitizers (SOAK_SECONDS, default 120) and every fuzz target
# for a short while (FUZZ_SECONDS, 30).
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
echo "== preset: arm64 (the phones' processor, cross-built; tests and runner under qemu-aarch64)"
cmake --preset arm64
cmake --build --preset arm64 -j "$jobs"
bash scripts/compare-traces.sh arm64
bash scripts/test-binaries.sh arm64
echo "== soak: random input under the sanitizers"
SOAK_PRESET=asan SOAK_NO_BUILD=1 SOAK_SECONDS=${SOAK_SECONDS:-120} SOAK_SEED=${SOAK_SEED:-1} bash scripts/soak.sh
echo "== fuzz: content, stage files, stored texts and the settings file"
FUZZ_SECONDS=${FUZZ_SECONDS:-30} bash scripts/fuzz.sh
