#!/usr/bin/env bash
# Process start to the first presented frame in the headless backend: runs the game with a script of
# one frame, repeatedly, and prints the median and worst wall time.
# usage: bench/startup.sh [path/to/starshop] [runs]
set -euo pipefail
game=${1:-build/release/starshop}
runs=${2:-20}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
echo '[{"frames": 1}]' > "$dir/one.json"
times=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --data-dir "$dir/data" --script "$dir/one.json" 2>/dev/null
  end=$(date +%s%N)
  times+=($(( (end - start) / 1000 )))
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
median=$(echo "$sorted" | sed -n "$(( (runs + 1) / 2 ))p")
worst=$(echo "$sorted" | tail -1)
echo "headless start to first frame over $runs runs: median $((median / 1000)) ms, worst $((worst / 1000)) ms"
