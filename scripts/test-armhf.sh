#!/usr/bin/env bash
# The 32-bit ARM check, outside CI (32-bit long and size_t): builds the default preset (the host's packer
# and runner) and the armhf preset, then runs every test executable whole under qemu-arm and compares the
# runner's traces with x86-64's.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)
for preset in default armhf; do
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
done
status=0
bash scripts/test-binaries.sh armhf || status=1
bash scripts/compare-traces.sh armhf || status=1
exit $status
