#!/usr/bin/env bash
# The layout check of every page in layout/pages.py (its table of journeys and pages) at 720x1280,
# 1080x2340 and 1536x2048: each journey's script runs at each size, and each page's
# {"check_layout": NAME} step fails on a text that does not fit, a text outside its popping panel,
# overlapping ink (every frame of a pop-in), a touch area under 80 units or ink below its contrast.
# Every fault is logged ("layout PAGE: ..."); they are printed here for each failed run.
# With --shots DIR the same journeys take the screenshots of layout/pages.py's SHOTS instead, at
# 720x1280, and keep them in DIR reduced to 256 colours (docs/screenshots/ is made so).
# usage: layout_check.sh STARSHOP WORKDIR [--shots DIR]
set -euo pipefail
game=$1 work=$2 shots=${4:-}
source "$(dirname "$0")/support/e2e.sh"
rm -rf "$work"
mkdir -p "$work"
sizes=(720x1280 1080x2340 1536x2048)
if [ -n "$shots" ]; then
  python3 "$here/layout/pages.py" --shots "$work/scripts"
  sizes=(720x1280)
else
  python3 "$here/layout/pages.py" "$work/scripts"
fi
runs=() pids=()
for script in "$work"/scripts/*.json; do
  journey=$(basename "$script" .json)
  read -r -a args <"$work/scripts/$journey.args"
  for size in "${sizes[@]}"; do
    run="$journey@$size"
    mkdir -p "$work/$run"
    cp "$script" "$work/$run/script.json"
    (
      # The prelude and the SQL make the save the journey starts from.
      if [ -f "$work/scripts/$journey.prelude" ]; then
        "$game" --headless --data-dir "$work/$run/data" --clock-start 1767222000 --seed 20261223 "${args[@]}" \
          --screenshot-size "$size" --script "$work/scripts/$journey.prelude" >"$work/$run.prelude.log" 2>&1 ||
          { echo "starshop: the prelude failed"; tail -3 "$work/$run.prelude.log"; exit 1; }
      fi
      if [ -f "$work/scripts/$journey.setup" ]; then db="$work/$run/data/prefs.sqlite3" bash "$work/scripts/$journey.setup"; fi
      exec "$game" --headless --data-dir "$work/$run/data" --clock-start 1767225600 --seed 20261223 "${args[@]}" \
        --screenshot-size "$size" --script "$work/$run/script.json"
    ) >"$work/$run.log" 2>&1 &
    runs+=("$run") pids+=($!)
  done
done
failed=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "layout_check: ${runs[$i]} failed:"
    grep -E "layout .*: |starshop: " "$work/${runs[$i]}.log" | tail -40
    failed=1
  fi
done
[ "$failed" = 0 ] || exit 1
if [ -n "$shots" ]; then
  mkdir -p "$shots"
  for png in "$work"/*@720x1280/*.png; do
    pngtopnm "$png" | pnmquant 256 2>/dev/null | pnmtopng -compression 9 >"$shots/$(basename "$png")"
  done
  echo "layout_check: $(ls "$work"/*@720x1280/*.png | wc -l) screenshots kept in $shots"
  exit 0
fi
echo "layout_check: ${#runs[@]} runs, $(cat "$work"/scripts/*.json | grep -c check_layout) pages a size, no faults"
