#!/usr/bin/env bash
# Builds the game and its content root, then writes the standard snapshot set: PNGs of the 720 x 1280
# design screen (title, aquarium and exit popup on a cold first start, the options popup half-way through its
# opening and open, the language popup, the in-puzzle panel over NumberLink, a stage's result panel and the
# congratulation panel, on a start whose tutorial is finished, the terms popup of a Korean device). Usage: scripts/snapshots.sh [DIR] (default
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
"${run[@]}" --seconds 29.5 --setting Tutorial=10000 --script app/scripts/snapshots_options.txt --snapshot 28.6,29.5 \
  > "$out/trace_options.txt"
mv "$raw/snapshot_028.600.png" "$out/options_popup_opening.png"
mv "$raw/snapshot_029.500.png" "$out/options_popup.png"
# The language popup, from the options popup's language row.
"${run[@]}" --seconds 30.5 --setting Tutorial=10000 --script app/scripts/snapshots_language.txt --snapshot 30.5 \
  > "$out/trace_language.txt"
mv "$raw/snapshot_030.500.png" "$out/language_popup.png"
# A first start on a Korean device opens the terms popup at once and waits there.
"${run[@]}" --seconds 2 --language ko --snapshot 2 > "$out/trace_ko.txt"
mv "$raw/snapshot_002.000.png" "$out/terms_popup.png"
# The in-puzzle panel over NumberLink, with its next-unlock gauge slid in.
"${run[@]}" --seconds 33 --setting Tutorial=10000 --script app/scripts/snapshots_puzzle.txt --snapshot 33 \
  > "$out/trace_puzzle.txt"
mv "$raw/snapshot_033.000.png" "$out/puzzle_panel.png"
# The congratulation panel after the last pipe stage, its entrance over.
"${run[@]}" --seconds 14 --setting Tutorial=10000 --setting GameClearData=7@2@0@0@0 --script app/scripts/congrats.txt \
  --snapshot 14 > "$out/trace_congrats.txt"
mv "$raw/snapshot_014.000.png" "$out/congrats.png"
# Each kind is entered from the puzzle list, its cell's tap ending on the frame where its script's curtain
# starts; a kind whose clears rule a new player does not meet is opened with coins by the stored clear table.
# NumberLink's first stage in play (a corner, an open line's end cap, a lit pair) and after its clear.
# The clear is taken before the result guide walks in (0.5 s after the result panel shows, from the right). Then
# the result guide, just walked in over the result panel's header and greeting, the new fish and decoration shown;
# and the result panel as the back key takes its coins: its board in the result layout, the new fish and
# decoration and the sample event's clear-coin tag on its coin plate, the guide still over the header.
"${run[@]}" --seconds 41 --setting Tutorial=10000 --script app/scripts/number_link.txt --snapshot 35.5,39.7,40.6,41 \
  > "$out/trace_number_link.txt"
mv "$raw/snapshot_035.500.png" "$out/number_link_play.png"
mv "$raw/snapshot_039.700.png" "$out/number_link_clear.png"
mv "$raw/snapshot_040.600.png" "$out/result_guide.png"
mv "$raw/snapshot_041.000.png" "$out/result_panel.png"
# FillOneLine: the tutorial stage with two of its five runs drawn, and its clear lighting up.
"${run[@]}" --seconds 39 --setting Tutorial=10000 --setting GameClearData=6@0@0@0@1 \
  --script app/scripts/fill_one_line.txt --snapshot 34.5,38.3 \
  > "$out/trace_fill_one_line.txt"
mv "$raw/snapshot_034.500.png" "$out/fill_one_line_play.png"
mv "$raw/snapshot_038.300.png" "$out/fill_one_line_clear.png"
# ColorTile: the tutorial's first tap with its lasers fading and the shot tiles flying off, then the filled board of
# the clear.
"${run[@]}" --seconds 36 --setting Tutorial=10000 --setting GameClearData=15@0@0@0@1 \
  --script app/scripts/color_tile.txt --snapshot 32.2,35.8 \
  > "$out/trace_color_tile.txt"
mv "$raw/snapshot_032.200.png" "$out/color_tile_play.png"
mv "$raw/snapshot_035.800.png" "$out/color_tile_clear.png"
# Hue's first stage: a tile in mid-drag, then the clear's wave over the board in the result layout.
"${run[@]}" --seconds 44.2 --setting Tutorial=10000 --setting GameClearData=10@0@0@0@1 \
  --script app/scripts/hue.txt --snapshot 38.15,44.1 \
  > "$out/trace_hue.txt"
mv "$raw/snapshot_038.150.png" "$out/hue_drag.png"
mv "$raw/snapshot_044.100.png" "$out/hue_clear.png"
# Sudoku after its tutorial: an error entry, pencil marks and a selection in mid-wave; then the tutorial stage
# cleared, its board in the result layout over the result panel.
"${run[@]}" --seconds 41 --setting Tutorial=10000 --setting GameClearData=14@0@0@0@1 \
  --script app/scripts/snapshots_sudoku.txt --snapshot 40.65 \
  > "$out/trace_sudoku_play.txt"
mv "$raw/snapshot_040.650.png" "$out/sudoku_play.png"
"${run[@]}" --seconds 46 --setting Tutorial=10000 --setting GameClearData=14@0@0@0@1 \
  --script app/scripts/sudoku.txt --snapshot 45.5 \
  > "$out/trace_sudoku_clear.txt"
mv "$raw/snapshot_045.500.png" "$out/sudoku_clear.png"
# The Folding tutorial stage: its first fold half-way through the flip, and the clear's flash over the full board.
"${run[@]}" --seconds 36 --setting Tutorial=10000 --setting GameClearData=16@0@0@0@1 \
  --script app/scripts/folding.txt --snapshot 33.45,35.5 \
  > "$out/trace_folding.txt"
mv "$raw/snapshot_033.450.png" "$out/folding_mid_flip.png"
mv "$raw/snapshot_035.500.png" "$out/folding_clear.png"
# The puzzle list opened by the aquarium panel's play button (puzzle_list.txt, before its cell is tapped); the
# locked-kind popup of HexaGlow's cell; the hard-stage banner at the start of NumberLink's stage 2, after the first
# stage was handed over as solved and its coins taken.
"${run[@]}" --seconds 29.9 --setting Tutorial=10000 --script app/scripts/puzzle_list.txt --snapshot 29.9 \
  > "$out/trace_puzzle_list.txt"
mv "$raw/snapshot_029.900.png" "$out/puzzle_list.png"
"${run[@]}" --seconds 31.5 --setting Tutorial=10000 --script app/scripts/snapshots_lock_puzzle.txt --snapshot 31.5 \
  > "$out/trace_lock_puzzle.txt"
mv "$raw/snapshot_031.500.png" "$out/lock_puzzle_popup.png"
"${run[@]}" --seconds 40.5 --setting Tutorial=10000 --script app/scripts/snapshots_hard_stage.txt --snapshot 40.5 \
  > "$out/trace_hard_stage.txt"
mv "$raw/snapshot_040.500.png" "$out/hard_stage_banner.png"
# The aquarium pictures below are of a player who has seen the entry chain's shop and puzzle guides: otherwise the
# shop guide stands over the floor, pointing at the aquarium-list button, until the first touch.
guides_seen=(--setting guide_06=true --setting guide_07=true)
# A later start with placed decorations (a fixed one hung from the top, the turning lighthouse, the glowing
# coral, an animated one on the floor) and a treasure chest due: it sinks in once the entry popups are closed
# and has landed, waiting, by 20 s, on the floor's left (x about 110), clear of the panel's buttons.
deco="28!1@0@300#0#1%2@0@%3@0@^12!1@0@200#150#1%2@0@%3@0@^9!1@0@520#110#1%2@0@%3@0@^104!1@0@430#90#1%2@0@%3@0@"
"${run[@]}" --seconds 20 --setting Tutorial=10000 "${guides_seen[@]}" --setting UserFirstSetting=true --setting "AquariumDeco=$deco" \
  --setting TreasureBoxTime=1767614000 --script app/scripts/snapshots_decorations.txt --snapshot 20 \
  > "$out/trace_decorations.txt"
mv "$raw/snapshot_020.000.png" "$out/aquarium_decorations.png"
# The aquarium panel alone once the entry chain has closed: coin bar, icon and experience bar, the roulette, unread
# news over the achievement button, the bottom buttons with their red dots and the sample event's tag on play.
"${run[@]}" --start-time 1796644800 --seconds 12.5 --setting Tutorial=10000 "${guides_seen[@]}" --setting UserFirstSetting=true \
  --setting NewsVersion=0 --setting RouletteFirstOpen=true --script app/scripts/aquarium_panel.txt --snapshot 12.5 \
  > "$out/trace_aquarium_panel.txt"
mv "$raw/snapshot_012.500.png" "$out/aquarium_panel.png"
# The daily-mission result panel over a mission stage of NumberLink: step 5's box open on the stored board, its bubble
# shown, its coins on their way to the counter, the letter notice closed.
"${run[@]}" --seconds 10.5 --setting Tutorial=10000 --setting UserFirstSetting=true \
  --setting DailyMissionUpdateTime=1767614400 \
  --setting 'DailyMission=0!1#1#1#0^2#1#1#0^3#1#1#0^4#1#1#0^5#1#0#0^6#1#0#0' \
  --script app/scripts/daily_mission.txt --snapshot 10.5 > "$out/trace_daily_mission.txt"
mv "$raw/snapshot_010.500.png" "$out/daily_mission_result.png"
# FillOneLine's stage 2 after a paid hint: the revealed two rows translucent under a partial path of the player's
# own up the left column.
"${run[@]}" --seconds 48 --setting Tutorial=10000 --setting GameClearData=6@0@0@0@1 \
  --script app/scripts/fill_one_line_hint.txt --snapshot 48 \
  > "$out/trace_fill_one_line_hint.txt"
mv "$raw/snapshot_048.000.png" "$out/fill_one_line_hint.png"
# The aquarium's fish: five restored fish and the whale wandering, and one just taken out of the inventory in its
# bubble at the centre.
fish_placed='1!1@1#0#1^2!2@2#0#1^4!2@1#1#^7!3@3#0#1^10!1@1#0#1^13!2@1#0#1^101!3@3#0#1'
"${run[@]}" --seconds 32 --setting Tutorial=10000 "${guides_seen[@]}" --setting "AquariumFIsh=$fish_placed" \
  --script app/scripts/aquarium_fish.txt --snapshot 31.5 > "$out/trace_aquarium_fish.txt"
mv "$raw/snapshot_031.500.png" "$out/aquarium_fish.png"
# A restored fish tapped (aquarium_touch.txt, fish and decorations placed): called to the front at (360, 720), its name
# under it and its info panel open.
"${run[@]}" --seconds 31.5 --setting Tutorial=10000 "${guides_seen[@]}" --setting "AquariumFIsh=$fish_placed" --setting "AquariumDeco=$deco" \
  --script app/scripts/aquarium_touch.txt --snapshot 31.5 > "$out/trace_aquarium_selected.txt"
mv "$raw/snapshot_031.500.png" "$out/aquarium_selected.png"
# A feeding: the same placed fish, the feed button (its gauge full, no feeding stored) pressed at 27 s; the can
# pours over the water, the pellets fall and the fish turn to swim for them.
"${run[@]}" --seconds 29 --setting Tutorial=10000 "${guides_seen[@]}" --setting "AquariumFIsh=$fish_placed" \
  --script app/scripts/feeding.txt --snapshot 29 > "$out/trace_feeding.txt"
mv "$raw/snapshot_029.000.png" "$out/feeding.png"
# After the first clear and the trip home from stage 2 (first_clear.txt), the puzzle guide stands beside the play
# button, its balloon open and its arrow bouncing on the button.
"${run[@]}" --seconds 56 --setting Tutorial=10000 --script app/scripts/first_clear.txt --snapshot 56 \
  > "$out/trace_puzzle_guide.txt"
mv "$raw/snapshot_056.000.png" "$out/aquarium_puzzle_guide.png"
echo "snapshots in $out: title.png aquarium.png exit_popup.png options_popup_opening.png options_popup.png" \
  "language_popup.png terms_popup.png puzzle_panel.png result_guide.png result_panel.png congrats.png number_link_play.png" \
  "number_link_clear.png fill_one_line_play.png fill_one_line_clear.png fill_one_line_hint.png" \
  "color_tile_play.png color_tile_clear.png hue_drag.png hue_clear.png sudoku_play.png sudoku_clear.png" \
  "folding_mid_flip.png folding_clear.png puzzle_list.png lock_puzzle_popup.png hard_stage_banner.png" \
  "aquarium_decorations.png aquarium_panel.png daily_mission_result.png aquarium_fish.png aquarium_selected.png" \
  "feeding.png aquarium_puzzle_guide.png" \
  "(trace*.txt: the runs' traces)"
