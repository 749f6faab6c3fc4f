#!/usr/bin/env bash
# Checks that no shared file names a puzzle kind (scripts/check-kind-files.sh); then builds and runs every test,
# in the default preset (GCC) and under the sanitizers (preset asan, Clang), each test in its own process and each
# test executable whole and shuffled, and in the default preset every benchmark program once; then platform/
# alone; then the 64-bit ARM build (preset arm64): every test executable whole under qemu-aarch64, and the
# runner's traces against x86-64's; then a short random-input soak under the sanitizers (SOAK_SECONDS, default
# 120) and every fuzz target over its seed corpus with a fixed seed (FUZZ_RUNS inputs more, default 2000), the
# same every run; scripts/fuzz.sh alone makes the long random runs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# Before any build: a puzzle kind's facts in its own files, none in a shared one (also a CTest test).
bash scripts/check-kind-files.sh
jobs=$(nproc)
for preset in default asan; do
  echo "== preset: $preset"
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
  # Every test executable whole, in one process, shuffled: no test may lean on another's leftovers. Three
  # orders in the quick build; one under the sanitizers, which are there for memory faults, not for orders.
  rounds=3
  [ "$preset" = asan ] && rounds=1
  TEST_SEED=${TEST_SEED:-1} TEST_REPEAT=${TEST_REPEAT:-$rounds} bash scripts/test-binaries.sh "$preset"
  # Every benchmark program once, with a tiny minimum time (only the default preset builds them); then the
  # instruction counts under callgrind (the cold start, the aquarium frames), each within its budget.
  if [ "$preset" = default ]; then
    bash scripts/bench-smoke.sh build/default
    bash scripts/instruction-budget.sh build/default
  fi
done
# The Clang build with the sanitizers plays the same game as the GCC build: the same traces and pictures.
bash scripts/compare-traces.sh asan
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
echo "== preset: arm64 (the phones' processor, cross-built; tests and runner under qemu-aarch64)"
cmake --preset arm64
cmake --build --preset arm64 -j "$jobs"
bash scripts/compare-traces.sh arm64
TEST_SEED=${TEST_SEED:-1} bash scripts/test-binaries.sh arm64
echo "== soak: random input under the sanitizers, every third session a tour of the puzzle kinds"
SOAK_PRESET=asan SOAK_NO_BUILD=1 SOAK_SECONDS=${SOAK_SECONDS:-120} SOAK_SEED=${SOAK_SEED:-1} \
  SOAK_TOUR_EVERY=${SOAK_TOUR_EVERY:-3} bash scripts/soak.sh
echo "== fuzz: content, stage files, stored texts and the settings file"
bash scripts/fuzz.sh --ci
