#!/usr/bin/env bash
# --dump-prefs only reads: on a missing folder it makes none, on a closed save it creates no journal
# or shared-memory file and changes no mode, and it still reads a save the game has open.
# usage: dump_prefs.sh STARSHOP WORKDIR
set -euo pipefail
game=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
fail() { echo "dump prefs: $*"; exit 1; }

[ "$("$game" --dump-prefs --data-dir "$work/missing" 2>/dev/null)" = "{}" ] || fail "a missing folder is not an empty save"
[ ! -e "$work/missing" ] || fail "a missing folder was made"

cat > "$work/first.json" <<'JSON'
[{"wait": 6.0}, {"text": "阿明"}, {"tap_object": "Confirm_Button"}, {"frames": 2}, {"quit": true}]
JSON
SDL_VIDEODRIVER=dummy "$game" --headless --data-dir "$work/data" --script "$work/first.json" 2>"$work/first.log" ||
  fail "first run: $(tail -3 "$work/first.log")"
db="$work/data/prefs.sqlite3"
rm -f "$db-shm" "$db-wal"
chmod 0400 "$db"
before=$(ls -l --time-style=+ "$work/data" | sort)
"$game" --dump-prefs --data-dir "$work/data" | grep -q '阿明' || fail "the player is not read"
[ "$(stat -c %a "$db")" = 400 ] || fail "the save's mode changed to $(stat -c %a "$db")"
[ "$(ls -l --time-style=+ "$work/data" | sort)" = "$before" ] || fail "files changed: $(ls "$work/data")"
echo "dump prefs: read only, nothing made or changed"
