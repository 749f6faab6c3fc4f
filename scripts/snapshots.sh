#!/usr/bin/env bash
# Builds the game and its content root, then writes the standard snapshot set: PNGs of the 720 x 1280 design
# screen with a fixed clock, each run's trace beside them. The pictures are the ones the runner scripts'
# headers name (app/README.md, "Script header": each picture's time, file name and caption, the picture run's
# options and trace file), plus the terms popup of a first start on a Korean device, which needs no script.
#   scripts/snapshots.sh [DIR]     the set into DIR (default build/default/snapshots); JOBS limits the build's jobs
#   scripts/snapshots.sh --list    every picture with its time, script and caption; nothing is built or run
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/script-header.sh
source scripts/script-header.sh

# The run without a script: a first start on a Korean device opens the terms popup at once and waits there.
terms_trace=trace_ko.txt terms_time=2 terms_picture=terms_popup.png
terms_options=(--seconds 2 --language ko)
terms_caption="A first start on a Korean device: the terms popup, open at once and waiting."

# Every header first, so that a bad one or a name two runs would write stops the set before it starts.
scripts=() listing=()
declare -A made_by=([$terms_trace]="the Korean first start" [$terms_picture]="the Korean first start")
listing+=("$terms_picture	$terms_time s of a first start with --language ko: $terms_caption")
for script in app/scripts/*.txt; do
  header_read "$script" || exit 2
  [ ${#header_pictures[@]} -gt 0 ] || continue
  scripts+=("$script")
  for name in "$header_snapshot_trace" "${header_pictures[@]}"; do
    if [ -n "${made_by[$name]:-}" ]; then
      echo "$script: $name is also made by ${made_by[$name]}" >&2
      exit 2
    fi
    made_by[$name]=$script
  done
  for i in "${!header_pictures[@]}"; do
    listing+=("${header_pictures[$i]}	${header_times[$i]} s of $(basename "$script"): ${header_captions[$i]}")
  done
done
if [ "${1:-}" = --list ]; then
  printf '%s\n' "${listing[@]}"
  exit 0
fi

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

# Moves a picture the runner wrote (snapshot_SSS.mmm.png) to its name in the set.
keep() {
  [ -f "$raw/$1" ] || { echo "snapshots: the run made no $1 for $2" >&2; exit 1; }
  mv "$raw/$1" "$out/$2"
}

"${run[@]}" "${terms_options[@]}" --snapshot "$terms_time" >"$out/$terms_trace"
keep "$(LC_ALL=C printf 'snapshot_%07.3f.png' "$terms_time")" "$terms_picture"
made=("$terms_picture")
for script in "${scripts[@]}"; do
  header_read "$script"
  read -r -a options <<<"$header_snapshot_options"
  "${run[@]}" "${options[@]}" --script "$script" --snapshot "$(header_snapshot_times)" >"$out/$header_snapshot_trace"
  for i in "${!header_pictures[@]}"; do
    keep "$(header_raw_picture "$i")" "${header_pictures[$i]}"
    made+=("${header_pictures[$i]}")
  done
done
echo "snapshots in $out: ${made[*]} (trace*.txt: the runs' traces)"
