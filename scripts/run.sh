#!/usr/bin/env bash
# Builds the game and its content root, then runs the game in the desktop runner (options: app/README.md).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target lumareef_run content_root
exec build/default/app/lumareef_run --content-root "$PWD/build/default/content-root" "$@"
