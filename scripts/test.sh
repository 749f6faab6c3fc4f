#!/usr/bin/env bash
# Builds and runs every test, in the default preset and under the sanitizers; then a short random-input soak
# under the sanitizers (SOAK_SECONDS, default 120) and every fuzz target over its seed corpus with a fixed seed
# (FUZZ_RUNS inputs more, default 2000), the same every run; scripts/fuzz.sh alone makes the long random runs.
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
echo "== platform alone: a tree with platform/ and its tests only, so nothing in it can reach the game"
platform_tree=$(mktemp -d)
trap 'rm -rf "$platform_tree"' EXIT
mkdir -p "$platform_tree/tests"
cp -r CMakeLists.txt platform "$platform_tree/"
cp -r tests/CMakeLists.txt tests/support tests/platform "$platform_tree/tests/"
cmake -S "$platform_tree" -B "$platform_tree/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLUMAREEF_PLATFORM_ONLY=ON
cmake --build "$platform_tree/build" -j "$jobs"
ctest --test-dir "$platform_tree/build" -j "$jobs" --output-on-failure --no-tests=error
echo "== soak: random input under the sanitizers"
SOAK_PRESET=asan SOAK_NO_BUILD=1 SOAK_SECONDS=${SOAK_SECONDS:-120} SOAK_SEED=${SOAK_SEED:-1} bash scripts/soak.sh
echo "== fuzz: content, stage files, stored texts and the settings file"
bash scripts/fuzz.sh --ci
