#!/usr/bin/env bash
# A data directory that cannot be made must stop the game with one clear line and a non-zero exit,
# never a game that plays without saving. usage: bad_data_dir.sh STARSHOP WORKDIR
set -uo pipefail
game=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
touch "$work/file"  # a plain file where a folder would have to be
SDL_VIDEODRIVER=dummy "$game" --headless --data-dir "$work/file/starshop" 2>"$work/err.txt"
rc=$?
[ $rc -ne 0 ] || { echo "exited 0 without a save"; exit 1; }
grep -q "cannot create the data directory" "$work/err.txt" || { echo "no clear line: $(cat "$work/err.txt")"; exit 1; }
echo "bad data dir: exit $rc, said: $(grep starshop: "$work/err.txt" | head -1)"
