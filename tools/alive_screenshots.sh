#!/usr/bin/env bash
# Makes the pictures of the shop and the first hour in docs/screenshots/ with a headless run of
# tests/e2e/alive_screens.json (also an end-to-end test): a choice, the tutorial's cards, the first
# visit, the home page with the next chapter's card, a busy shop (a guest carried, a coin in the
# air) and the quiet shop of auto work. 360 px wide and 256 colours, so they stay small.
# usage: tools/alive_screenshots.sh [STARSHOP] [OUT_DIR]   (defaults: build/debug/starshop, docs/screenshots)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=${1:-$here/../build/debug/starshop}
out=${2:-$here/../docs/screenshots}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here/../tests/e2e/alive_screens.json" "$work/script.json"
(cd "$work" && "$game" --headless --data-dir "$work/data" --clock-start 1767225600 --seed 20261223 \
  --script "$work/script.json" >/dev/null)
mkdir -p "$out"
for shot in choice tutorial_home first_visit_card tutorial_shop first_visit tutorial_money home busy_shop \
  busy_shop_carry busy_shop_coin quiet_shop; do
  pngtopnm "$work/$shot.png" | pnmscale 0.5 | pnmquant 256 2>/dev/null | pnmtopng -compression 9 >"$out/$shot.png"
  echo "$out/$shot.png: $(stat -c %s "$out/$shot.png") bytes"
done
