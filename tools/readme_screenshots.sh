#!/usr/bin/env bash
# Makes the README's three pictures (home page, shop, story) with a headless run, 360 px wide and
# reduced to 256 colours so they stay small in the repository. The script is also an end-to-end test.
# usage: tools/readme_screenshots.sh [STARSHOP] [OUT_DIR]   (defaults: build/release/starshop, docs)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=${1:-$here/../build/release/starshop}
out=${2:-$here/../docs}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here/../tests/e2e/readme_screenshots.json" "$work/script.json"
(cd "$work" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --data-dir "$work/data" \
  --clock-start 1767225600 --screenshot-size 360x640 --script "$work/script.json" >/dev/null)
mkdir -p "$out"
for shot in home shop story; do
  pngtopnm "$work/$shot.png" | pnmquant 256 2>/dev/null | pnmtopng -compression 9 >"$out/$shot.png"
  echo "$out/$shot.png: $(stat -c %s "$out/$shot.png") bytes"
done
