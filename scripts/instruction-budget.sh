#!/usr/bin/env bash
# Counts instructions with valgrind's callgrind and fails when a count passes its budget, printing every figure:
#   cold start       lumareef_run's cold first start to the aquarium, the whole process (as scripts/bench.sh runs
#                    it, checked to end in the aquarium state)
#   bursting frames  600 frames of a full aquarium (18 fish, 16 decorations) with every fish in quick-move bursts
#   aquarium frame   one frame of the same aquarium with the fish wandering, the mean over 3,600 frames
# The frames come from bench/aquarium_frames, which counts only its frame loops. Instruction counts do not depend
# on the machine's load; they do depend on the compiler and the build type, so the budgets are for the default
# preset's build. bench/README.md says how to update them.
#   bash scripts/instruction-budget.sh [build dir, default build/default]
set -euo pipefail
cd "$(dirname "$0")/.."

# The budgets, in instructions: about 30% above the last measure (bench/README.md). The cold start is well
# under its goal of 250 million; the aquarium frame's budget is its goal, 50,000 (18% above the measure).
cold_start_budget=35000000
bursting_frames_budget=87000000
aquarium_frame_budget=50000

build=${1:-build/default}
quiet_frames=3600
burst_frames=600
for program in "$build/app/lumareef_run" "$build/bench/aquarium_frames"; do
  [ -x "$program" ] || { echo "instruction budget: $program is not built" >&2; exit 1; }
done
command -v valgrind >/dev/null || { echo "instruction budget: valgrind is not installed (scripts/deps.sh)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The instructions of one callgrind dump (its "summary" line, or "totals" for a dump that has no summary).
instructions() {
  awk '/^(summary|totals):/ { print $2; found = 1; exit } END { if (!found) exit 1 }' "$1"
}

# The three runs at once: each is one process, and the wall time is the slowest one's.
mkdir -p "$work/data"
valgrind --tool=callgrind --callgrind-out-file="$work/start.out" \
  "$build/app/lumareef_run" --hide-log --seconds 19.55 --start-time 1767614400 --time-zone UTC0 \
  --data-dir "$work/data" >"$work/start.trace" 2>"$work/start.log" &
pids=($!)
# Counting only inside one frame loop: the game's start and tear-down are left out.
frames() {  # name, the loop's function, quiet frames, bursting frames
  valgrind --tool=callgrind --collect-atstart=no --toggle-collect="$2" --callgrind-out-file="$work/$1.out" \
    "$build/bench/aquarium_frames" "$3" "$4" >"$work/$1.trace" 2>"$work/$1.log"
}
frames quiet lumareef_quiet_frames "$quiet_frames" 0 &
pids+=($!)
frames bursting lumareef_burst_frames 0 "$burst_frames" &
pids+=($!)
failed=0
for i in 0 1 2; do
  name=(start quiet bursting)
  wait "${pids[$i]}" || { echo "instruction budget: the ${name[$i]} run failed"; tail -n 20 "$work/${name[$i]}.log"; failed=1; }
done
[ "$failed" -eq 0 ] || exit 1
grep -q 'end: state 11 ' "$work/start.trace" ||
  { echo "instruction budget: the cold start did not end in the aquarium"; tail -n 5 "$work/start.trace"; exit 1; }
# The aquarium each counted: full, no popup open, and in the bursting run every fish in a burst at its end.
check() {  # name, the line aquarium_frames must print
  grep -qx "$2" "$work/$1.trace" ||
    { echo "instruction budget: not the aquarium meant to be counted ($1): $(cat "$work/$1.trace")"; exit 1; }
}
check quiet 'fish 18 decorations 16 bursting [0-9]* popups 0'
check bursting 'fish 18 decorations 16 bursting 18 popups 0'

cold_start=$(instructions "$work/start.out")
bursting=$(instructions "$work/bursting.out")
per_frame=$(( $(instructions "$work/quiet.out") / quiet_frames ))

over=0
report() {  # name, figure, budget, what
  local verdict=within
  if [ "$2" -gt "$3" ]; then verdict="OVER BUDGET"; over=1; fi
  printf '%-16s %13d instructions, budget %13d: %s (%s)\n' "$1" "$2" "$3" "$verdict" "$4"
}
report "cold start" "$cold_start" "$cold_start_budget" "lumareef_run to the aquarium"
report "bursting frames" "$bursting" "$bursting_frames_budget" "$burst_frames frames, 18 fish in bursts"
report "aquarium frame" "$per_frame" "$aquarium_frame_budget" "18 fish wandering, mean of $quiet_frames frames"
if [ "$over" -ne 0 ]; then
  echo "instruction budget: a count passed its budget (the budgets are at the top of $0)" >&2
  exit 1
fi
