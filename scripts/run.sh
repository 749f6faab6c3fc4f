#!/usr/bin/env bash
# Builds and runs the main job on the bundled sample content.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target lumareef_run
exec build/default/app/lumareef_run "$@"
