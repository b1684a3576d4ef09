#!/usr/bin/env bash
# Installs the build into a fresh prefix and starts the installed game without --content: it must
# load the installed content tree and reach the name scene. usage: installed_game.sh STARSHOP WORKDIR
set -euo pipefail
game=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
prefix="$(realpath "$work")/prefix"
cmake --install "$(dirname "$game")" --prefix "$prefix" >"$work/install.txt"
for f in bin/starshop share/starshop/content/Image/UI/Logo.png share/applications/starshop.desktop \
  share/icons/hicolor/512x512/apps/starshop.png; do
  [ -f "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
grep -q '^Exec=starshop$' "$prefix/share/applications/starshop.desktop"
grep -q '^Icon=starshop$' "$prefix/share/applications/starshop.desktop"
# A PNG whose header says 512 pixels wide, as its folder promises.
head -c 20 "$prefix/share/icons/hicolor/512x512/apps/starshop.png" | od -An -tx1 | tr -d ' \n' |
  grep -q '^89504e470d0a1a0a0000000d4948445200000200' || { echo "icon is not a 512 px wide PNG"; exit 1; }
echo '[{"wait": 6.5}, {"expect": {"scene": "Name"}}, {"quit": true}]' >"$work/script.json"
SDL_VIDEODRIVER=dummy "$prefix/bin/starshop" --headless --data-dir "$work/data" --clock-start 1767225600 \
  --script "$work/script.json"
grep -qF "content: $prefix/share/starshop/content" "$work/data/starshop.log" ||
  { echo "the installed game did not load its installed content:"; grep "content:" "$work/data/starshop.log"; exit 1; }
echo "installed into $prefix and reached the name scene"
