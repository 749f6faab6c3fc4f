#!/usr/bin/env bash
# Checks that a puzzle kind is added or changed in its own files only: everything about each kind of
# game/puzzles/ is found from its own places (its content folder content/kinds/<kind>/, its runner scripts'
# headers, the Bench lines of its bench file), and the shared files below hold no line of any kind.
#   scripts/check-kind-files.sh [ROOT]     (default: this tree; a copy of it to check, for the check's own test)
# Fails with one line per problem, naming the file, the line and the kind.
set -euo pipefail
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)

# The files every kind shares: none may hold a kind's name or a kind's line (the lists are generated, or read
# from the kinds' own files).
shared_files=(
  scripts/snapshots.sh
  scripts/compare-traces.sh
  scripts/script-header.sh
  scripts/bench.sh
  scripts/bench-table.py
  scripts/fuzz.sh
  content/README.md
  app/README.md
)
# Shared, with a generated part the check leaves out: the figures between bench.sh's marker lines.
bench_readme=bench/README.md
# The shared manifest: checked by its entries' paths (a shared sheet's frames may name every kind's icon).
shared_manifest=content/assets.json
# The scripts that play every runner script: they name none of them, nor a picture or trace file of a header.
players=(scripts/snapshots.sh scripts/compare-traces.sh)

problems=0
problem() {
  echo "check-kind-files: $*" >&2
  problems=$((problems + 1))
}

mapfile -t kinds < <(find "$root/game/puzzles" -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort)
[ ${#kinds[@]} -gt 0 ] || { problem "game/puzzles: no kind folder"; exit 1; }

# The names a kind goes by: its folder (number_link), run together (numberlink), as a type (NumberLink), and its
# stage files (NumberLink.csv). Single-word folder names (hue, pipe) are English words too: lower-case they
# count only as part of a file name, a path or a table key (hue_drag.png, kinds/hue/, [hue]).
patterns=() kind_of=()
boundary='[^A-Za-z0-9]'
for kind in "${kinds[@]}"; do
  IFS=_ read -r -a words <<<"$kind"
  camel="" compact=""
  for word in "${words[@]}"; do camel+="${word^}" compact+="$word"; done
  names=("$camel")
  if [ ${#words[@]} -gt 1 ]; then
    names+=("$kind" "$compact")
  else
    patterns+=("(^|$boundary)$kind[_./=]|[/_]$kind(\$|$boundary)|\\[$kind\\]") kind_of+=("$kind")
  fi
  for stage in "$root/content/kinds/$kind"/stages/data/*.csv; do
    if [ -f "$stage" ]; then names+=("$(basename "$stage" .csv)"); fi
  done
  for name in "${names[@]}"; do
    patterns+=("(^|$boundary)$name(\$|$boundary)") kind_of+=("$kind")
  done
done

# Prints "KIND<tab>LINE:TEXT" for each line of stdin naming a kind: one grep over all the names finds the lines,
# then each found line is matched name by name.
all_patterns=$(IFS='|'; echo "${patterns[*]}")
kind_lines() {
  local found i
  found=$(grep -nE -- "$all_patterns" || true)
  [ -n "$found" ] || return 0
  for i in "${!patterns[@]}"; do
    grep -E -- "^[0-9]+:.*(${patterns[$i]})" <<<"$found" | sed "s/^/${kind_of[$i]}	/" || true
  done
}

report_kind_lines() {
  local file=$1 kind found
  while IFS=$'\t' read -r kind found; do
    if [ -n "$found" ]; then problem "$file:${found%%:*}: names the kind $kind: \"${found#*:}\"; a kind's facts live in its own files"; fi
  done
}

# 1. The shared files.
# (Read through process substitution, not a pipe, so that the count of problems stays in this shell.)
for file in "${shared_files[@]}"; do
  [ -f "$root/$file" ] || { problem "$file: missing"; continue; }
  report_kind_lines "$file" < <(kind_lines <"$root/$file")
done
if [ -f "$root/$bench_readme" ]; then
  # The generated lines become empty, so that the line numbers stay the file's.
  report_kind_lines "$bench_readme" < <(awk '
    /^<!-- bench.sh: the figures of its last run begin/ { skip = 1 } { print skip ? "" : $0 }
    /^<!-- bench.sh: the figures of its last run end/ { skip = 0 }' "$root/$bench_readme" | kind_lines)
fi
# One line per entry of the shared manifest: the paths it makes.
manifest_paths=$(python3 -c '
import json, sys
manifest = json.load(open(sys.argv[1], encoding="utf-8"))
for entries in manifest.values():
    for entry in entries if isinstance(entries, list) else []:
        paths = [entry] if isinstance(entry, str) else [entry[k] for k in ("path", "plist", "json") if k in entry]
        print(" ".join(paths))
' "$root/$shared_manifest")
report_kind_lines "$shared_manifest entry" < <(kind_lines <<<"$manifest_paths")
while IFS= read -r path; do
  if [ -n "$path" ]; then problem "$shared_manifest: $path: a kind's pictures (img/game/) belong in its folder's assets.json"; fi
done < <(grep -oE '(^| )img/game/[^ ]+' <<<"$manifest_paths" | sed 's/^ //' || true)

# 2. The players name no script and no file a header names.
# shellcheck source=scripts/script-header.sh
source "$root/scripts/script-header.sh"
script_names=() made_names=()
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
for script in "$root"/app/scripts/*.txt; do
  if ! header_read "$script" 2>"$errors"; then
    problem "$(sed "s#^$root/##" "$errors")"
    continue
  fi
  script_names+=("$(basename "$script" .txt)")
  if [ -n "$header_snapshot_trace" ]; then made_names+=("$header_snapshot_trace"); fi
  made_names+=("${header_pictures[@]}")
done
# A script by its file name or as a table's key ([name]); a picture or trace file by its name.
patterns_of_names=()
for name in "${script_names[@]}"; do
  patterns_of_names+=("(^|[^A-Za-z0-9_])$name\\.txt(\$|[^A-Za-z0-9_])|\\[$name\\]")
done
for name in "${made_names[@]}"; do
  patterns_of_names+=("(^|[^A-Za-z0-9_])${name//./\\.}(\$|[^A-Za-z0-9_])")
done
all_names=$(IFS='|'; echo "${patterns_of_names[*]}")
for file in "${players[@]}"; do
  while IFS= read -r found; do
    if [ -n "$found" ]; then
      problem "$file:${found%%:*}: \"${found#*:}\" names a runner script or what its header makes; read the headers"
    fi
  done < <(grep -nE -- "$all_names" "$root/$file" || true)
done
"$root/scripts/snapshots.sh" --list >/dev/null || problem "scripts/snapshots.sh --list: the snapshot set does not hold together"

# 3. Each kind's facts are found in its own places.
for kind in "${kinds[@]}"; do
  folder=content/kinds/$kind
  for file in README.md data/PuzzleGameInfo.csv; do
    [ -f "$root/$folder/$file" ] || problem "$folder/$file: missing; every kind keeps it in its content folder"
  done
done
for folder in "$root"/content/kinds/*/; do
  [ -d "$folder" ] || continue
  kind=$(basename "$folder")
  [ -d "$root/game/puzzles/$kind" ] || problem "content/kinds/$kind: no kind game/puzzles/$kind"
done
python3 "$root/scripts/bench-table.py" check "$root/bench" "$root/$bench_readme" || problem "bench: facts missing"

if [ $problems -gt 0 ]; then
  echo "check-kind-files: $problems problem(s)" >&2
  exit 1
fi
echo "check-kind-files: ${#kinds[@]} kinds, each in its own files; ${#shared_files[@]} shared files and the shared manifest name none"
