#!/usr/bin/env bash
# Builds the game and its content root, then writes the standard snapshot set: PNGs of the 720 x 1280
# design screen (title, aquarium and exit popup on a cold first start, the options popup half-way through its
# opening and open, and the language popup, on a start whose tutorial is finished, the terms popup of a Korean
# device). Usage: scripts/snapshots.sh [DIR] (default
# build/default/snapshots); JOBS limits the build's parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/default/snapshots}"
bash scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "${JOBS:-$(nproc)}" --target lumareef_run content_root
mkdir -p "$out"
raw="$(mktemp -d)"
trap 'rm -rf "$raw"' EXIT
# A fixed clock and time zone, so every run draws the same pictures.
run=(build/default/app/lumareef_run --content-root "$PWD/build/default/content-root" --start-time 1767614400
     --time-zone UTC0 --hide-log --snapshot-dir "$raw")
"${run[@]}" --seconds 23 --script app/scripts/snapshots.txt --snapshot 18.5,20.5,22.5 > "$out/trace.txt"
mv "$raw/snapshot_018.500.png" "$out/title.png"
# The aquarium of theme 1: backdrop with light stripes, floor cell and layers, water effects, rays, glow and
# the running event's skin.
mv "$raw/snapshot_020.500.png" "$out/aquarium.png"
mv "$raw/snapshot_022.500.png" "$out/exit_popup.png"
# The options popup opens from the aquarium panel once the tutorial no longer holds the buttons.
# Also half-way through its opening: the frame and every picture in it, button pictures included, half faded.
"${run[@]}" --seconds 29 --setting Tutorial=10000 --script app/scripts/snapshots_options.txt --snapshot 28.1,29 \
  > "$out/trace_options.txt"
mv "$raw/snapshot_028.100.png" "$out/options_popup_opening.png"
mv "$raw/snapshot_029.000.png" "$out/options_popup.png"
# The language popup, from the options popup's language row.
"${run[@]}" --seconds 30 --setting Tutorial=10000 --script app/scripts/snapshots_language.txt --snapshot 30 \
  > "$out/trace_language.txt"
mv "$raw/snapshot_030.000.png" "$out/language_popup.png"
# A first start on a Korean device opens the terms popup at once and waits there.
"${run[@]}" --seconds 2 --language ko --snapshot 2 > "$out/trace_ko.txt"
mv "$raw/snapshot_002.000.png" "$out/terms_popup.png"
echo "snapshots in $out: title.png aquarium.png exit_popup.png options_popup_opening.png options_popup.png" \
  "language_popup.png terms_popup.png" \
  "(trace*.txt: the runs' traces)"
