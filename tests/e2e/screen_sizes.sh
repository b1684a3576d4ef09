#!/usr/bin/env bash
# The home, work, story, event and name scenes on a 9:16 phone, a 9:19.5 phone and a 3:4 tablet:
# one script played at each screen size. Every screenshot must have the screen's size and no
# letterbox bars, and the elements held to an edge must be at that edge of the canvas. The
# screenshots a person looked at are kept in sizes/screens/ (see sizes/README.md); --keep
# replaces them with this run's (reduced to 256 colours).
# usage: screen_sizes.sh STARSHOP WORKDIR [--keep]
set -euo pipefail
game=$1 work=$2 keep=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
sizes=(720x1280 1080x2340 1536x2048)
pids=()
for size in "${sizes[@]}"; do
  mkdir -p "$work/$size"
  cp "$here/sizes/screen_sizes.json" "$work/$size/script.json"
  SDL_VIDEODRIVER=dummy "$game" --headless --data-dir "$work/$size/data" --clock-start 1767225600 --seed 20261223 \
    --test-funds --screenshot-size "$size" --script "$work/$size/script.json" >"$work/$size.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "screen_sizes: the script failed at ${sizes[$i]}:"
    tail -3 "$work/${sizes[$i]}.log"
    failed=1
  fi
done
[ "$failed" = 0 ] || exit 1
python3 "$here/sizes/check_layout.py" "$work" "${sizes[@]}"
if [ "$keep" = "--keep" ]; then
  for size in "${sizes[@]}"; do
    for shot in name story home event work; do
      pngtopnm "$work/$size/$shot.png" | pnmquant 256 2>/dev/null | pnmtopng -compression 9 \
        >"$here/sizes/screens/${shot}_$size.png"
    done
  done
fi
