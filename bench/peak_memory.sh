#!/usr/bin/env bash
# Peak memory (resident set, GNU time -v) of the game over the end-to-end play-throughs, headless,
# with the screenshots the scripts take drawn in software: every ending and the all-routes story,
# the gallery tour, the event page's jump and the shop's screens. Prints each run's peak and the
# largest beside the goal.
# usage: bench/peak_memory.sh [BUILD_DIR] [RUNS]   (a release build: build/release)
set -euo pipefail
build=$(cd "${1:-build/release}" && pwd) runs=${2:-3}
here=$(cd "$(dirname "$0")/.." && pwd)
[ -x /usr/bin/time ] || { echo "/usr/bin/time missing (scripts/install-deps.sh installs it)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
goal_mb=100
scripts=(story_all_endings gallery/tour event/event_jump work_screens)
echo "peak resident memory, $runs runs each (load average $(cut -d' ' -f1 /proc/loadavg) on $(nproc) cores):"
worst=0
for s in "${scripts[@]}"; do
  peaks=()
  for i in $(seq "$runs"); do
    /usr/bin/time -v -o "$work/time.txt" "$here/tests/e2e/run.sh" "$build/starshop" "$here/tests/e2e/$s.json" \
      "$work/run" >/dev/null 2>"$work/err.txt" || { echo "$s failed:"; tail -3 "$work/err.txt"; exit 1; }
    peaks+=($(awk '/Maximum resident set size/ {print $NF}' "$work/time.txt"))
  done
  sorted=($(printf '%s\n' "${peaks[@]}" | sort -n))
  median=${sorted[$(( runs / 2 ))]} top=${sorted[$(( runs - 1 ))]}
  [ "$top" -gt "$worst" ] && worst=$top
  awk -v s="$s" -v m="$median" -v t="$top" 'BEGIN { printf "  %-20s median %6.1f MB, largest %6.1f MB\n", s, m * 1.024 / 1000, t * 1.024 / 1000 }'
done
awk -v w="$worst" -v g="$goal_mb" 'BEGIN { printf "largest peak: %.1f MB (10^6 bytes; goal <= %d MB)\n", w * 1.024 / 1000, g }'
