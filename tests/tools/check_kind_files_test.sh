#!/usr/bin/env bash
# The kind-files check (scripts/check-kind-files.sh) on copies of this tree: it passes on the tree as it is, and
# each case below, one change to a fresh copy, must make it fail with the case's words in its message (or pass,
# for a change it must allow).
set -uo pipefail
source_root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree

# What the check reads: the kinds' folder names, the shared files and the kinds' own files.
fresh_copy() {
  rm -rf "$tree"
  mkdir -p "$tree/game/puzzles" "$tree/content" "$tree/app" "$tree/bench"
  local kind
  for kind in "$source_root"/game/puzzles/*/; do mkdir "$tree/game/puzzles/$(basename "$kind")"; done
  cp -r "$source_root/scripts" "$tree/"
  cp -r "$source_root/content/README.md" "$source_root/content/assets.json" "$source_root/content/kinds" "$tree/content/"
  cp -r "$source_root/app/scripts" "$source_root/app/README.md" "$tree/app/"
  cp "$source_root"/bench/*_bench.cpp "$source_root/bench/README.md" "$tree/bench/"
}

# Puts a line into a file just above the line holding a marker text.
insert_above() {
  local file=$1 marker=$2 line=$3
  awk -v m="$marker" -v l="$line" 'index($0, m) && !done { print l; done = 1 } { print }' "$file" >"$file.new" &&
    mv "$file.new" "$file"
}

# name ~~ change (shell code run in the copy) ~~ expected: "pass", or words of the failure message
cases=(
  "the tree as it is~~true~~pass"
  "a kind's options back in compare-traces.sh~~insert_above scripts/compare-traces.sh 'runs=(' '  [hue]=\"--seconds 52\"'~~scripts/compare-traces.sh"
  "a kind's picture run back in snapshots.sh~~echo '\"\${run[@]}\" --script app/scripts/sudoku.txt --snapshot 45.5' >>scripts/snapshots.sh~~sudoku.txt"
  "a picture's name typed into snapshots.sh~~echo 'mv \"\$raw/snapshot_018.500.png\" \"\$out/title.png\"' >>scripts/snapshots.sh~~title.png"
  "a script that is not a kind's in compare-traces.sh~~insert_above scripts/compare-traces.sh 'runs=(' '  [entry_chain]=\"--seconds 30\"'~~[entry_chain]"
  "a kind's paragraph in content/README.md~~echo '- \`stages/data/HueData.csv\`: five stages.' >>content/README.md~~content/README.md:"
  "a kind named as a type in app/README.md~~echo 'The FillOneLine script draws its tutorial.' >>app/README.md~~names the kind fill_one_line"
  "a kind's row in bench/README.md's own part~~insert_above bench/README.md '<!-- bench.sh: the figures of its last run begin' '| \`folding_bench\` | a fold | under 0.1 ms |'~~bench/README.md:"
  "a kind in the generated figures~~insert_above bench/README.md '<!-- bench.sh: the figures of its last run end' '| folding_bench | BM_FoldingSwipeFold/4 | a fold | 40 µs | |'~~pass"
  "a kind's picture in the shared manifest~~sed -i 's#\"png\": \\[#\"png\": [{\"path\": \"img/game/hue/new.png\", \"width\": 2, \"height\": 2},#' content/assets.json~~img/game/hue/new.png"
  "a kind's sound in the shared manifest~~sed -i 's#\"sound\": \\[#\"sound\": [\"sound/sudoku/New.ogg\", #' content/assets.json~~names the kind sudoku"
  "a kind in fuzz.sh~~echo 'seeds+=(content/kinds/tangram/data/TangramColor.csv)' >>scripts/fuzz.sh~~names the kind tangram"
  "a kind folder without its README~~rm content/kinds/hue/README.md~~content/kinds/hue/README.md: missing"
  "a kind folder without its row~~rm content/kinds/pipe/data/PuzzleGameInfo.csv~~content/kinds/pipe/data/PuzzleGameInfo.csv: missing"
  "a new kind without its content folder~~mkdir game/puzzles/lava_flow~~content/kinds/lava_flow/README.md: missing"
  "a content folder of no kind~~mkdir -p content/kinds/lava && touch content/kinds/lava/README.md~~content/kinds/lava: no kind"
  "a benchmark without its facts~~echo 'BENCHMARK(BM_NewFrame);' >>bench/hue_bench.cpp~~BM_NewFrame is registered but has no"
  "facts of a benchmark that is gone~~sed -i 's#^BENCHMARK(BM_HueDragMove8x10)#// gone#' bench/hue_bench.cpp~~names BM_HueDragMove8x10, which the file does not register"
  "a header key misspelt~~sed -i '1i # Snapshots: 50 hue_more.png More.' app/scripts/hue.txt~~unknown header key \"Snapshots\""
  "a picture two headers name~~sed -i '1i # Snapshot: 50 title.png Again.' app/scripts/hue.txt~~title.png is also made by"
  "a header key below the header~~sed -i '8a # Options: --seconds 5' app/scripts/hue.txt~~Options below the header"
  "a header option the players give~~sed -i 's/^# Options: /# Options: --data-dir x /' app/scripts/hue.txt~~--data-dir is given by the script that plays it"
)

failed=0
for entry in "${cases[@]}"; do
  name=${entry%%~~*} rest=${entry#*~~}
  change=${rest%%~~*} expected=${rest#*~~}
  fresh_copy
  (cd "$tree" && eval "$change") || { echo "FAILED: $name: the change itself failed"; failed=1; continue; }
  output=$(bash "$tree/scripts/check-kind-files.sh" "$tree" 2>&1)
  status=$?
  if [ "$expected" = pass ]; then
    if [ $status -ne 0 ]; then echo "FAILED: $name: the check failed:"; echo "$output"; failed=1; continue; fi
  elif [ $status -eq 0 ]; then
    echo "FAILED: $name: the check passed"; failed=1; continue
  elif [[ $output != *"$expected"* ]]; then
    echo "FAILED: $name: no \"$expected\" in:"; echo "$output"; failed=1; continue
  fi
  echo "ok: $name"
done
exit $failed
